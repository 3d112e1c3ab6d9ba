#include "ClassRules.h"

#include <charconv>
#include <map>
#include <set>

namespace sekvar {

namespace {

// The number that `text` has after the last `before` and up to `after`
// (nothing when there is none): the monitor's entries tell a switching's
// rule as "... (reguła 16)".
std::optional<int> numberAfter(std::string_view text, std::string_view before, std::string_view after)
{
    const std::size_t at = text.rfind(before);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(at + before.size());
    if (!rest.ends_with(after))
        return std::nullopt;
    rest.remove_suffix(after.size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || end != rest.data() + rest.size())
        return std::nullopt;
    return number;
}

// The rules asked about in one run, each with whether its answer was right:
// the questions "by which rule" whose right answer is a rule (not "brak").
std::vector<std::pair<int, bool>> rulesAsked(const ExerciseMonitor& monitor)
{
    std::vector<std::pair<int, bool>> asked;
    for (const GivenAnswer& answer : monitor.answers()) {
        if (answer.question.ask == Prediction::Ask::Rule && answer.next)
            asked.emplace_back(answer.next->rule, answer.right);
    }
    return asked;
}

std::set<int> rulesActed(const ExerciseMonitor& monitor)
{
    std::set<int> rules;
    for (const ExerciseEntry& entry : monitor.entries()) {
        if (entry.kind != ExerciseEntry::Kind::Switching)
            continue;
        if (const auto rule = numberAfter(entry.text, "(reguła ", ")"))
            rules.insert(*rule);
    }
    return rules;
}

}  // namespace

std::vector<RuleTally> ruleTallies(const std::vector<GradedSession>& graded)
{
    std::map<int, RuleTally> tallies;
    for (const GradedSession& session : graded) {
        const ExerciseMonitor& monitor = session.grading->monitor();
        for (const auto& [rule, right] : rulesAsked(monitor)) {
            RuleTally& tally = tallies[rule];
            ++tally.asked;
            tally.answered += right ? 1 : 0;
        }
        for (const int rule : rulesActed(monitor)) {
            RuleTally& tally = tallies[rule];
            ++tally.runs;
            tally.runsPassed += monitor.verdict() == Verdict::Passed ? 1 : 0;
        }
    }
    std::vector<RuleTally> list;
    for (auto& [rule, tally] : tallies) {
        tally.rule = rule;
        list.push_back(tally);
    }
    return list;
}

}  // namespace sekvar
