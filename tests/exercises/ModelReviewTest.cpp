// What the review shows beside the trainee's run: a wrong prediction about a
// breaker or a delay marked on the run's diagram where the trainee put the
// switching, beside the one that came; and, for a built-in exercise, the
// model solution's run side by side with the trainee's, their first
// parting, and both runs on one diagram with the differences marked.

#include "exercises/Review.h"
#include "exercises/ReviewDiagrams.h"

#include "diagram/SvgPainter.h"
#include "exercises/ExerciseReader.h"
#include "grading/ExerciseGrading.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace sekvar {
namespace {

using diagram::Highlight;
using diagram::PredictedSwitching;
using diagram::SwitchingAt;
using test::PrintTo;

std::unique_ptr<SessionGrading> graded(const ExerciseToGrade& exercise, const std::string& session)
{
    auto result = gradedSession(exercise, session);
    if (const auto* refusal = result.refusal()) {
        ADD_FAILURE() << refusal->text();
        return nullptr;
    }
    return *std::move(result);
}

// U2 lost at 1 s (after tick 10): the automat opens W2 600 ms later, in tick 16.
ExerciseToGrade questionsAtTheLoss()
{
    auto read = readExercise("sekvar-exercise 1\ntitle Próba\ninstruction Zanik U2.\nstart ready praca-normalna\n"
                             "time 3 s\nfault loss U2 at 1 s\npredict at 1 s breaker 20\npredict at 1 s ms 0 20\n");
    Exercise exercise = *std::move(read);
    auto start = readExerciseStart(exercise.start, "");
    return {std::move(exercise), *std::move(start)};
}

const Highlight* highlightOf(const diagram::TimingDiagram& d, const std::string& kind)
{
    const auto found =
        std::find_if(d.highlights.begin(), d.highlights.end(), [&](const Highlight& h) { return h.kind == kind; });
    return found == d.highlights.end() ? nullptr : &*found;
}

struct PredictionCase {
    const char* name;
    const char* answers;  // to the breaker, then the ms
    std::vector<PredictedSwitching> predicted;
    const char* svg;  // what the SVG of the diagram holds, or nothing
};

class PredictedSwitchingMark : public testing::TestWithParam<PredictionCase> {};

TEST_P(PredictedSwitchingMark, StandsWhereTheTraineePutTheSwitchingBesideTheOneThatCame)
{
    const auto grading = graded(questionsAtTheLoss(), std::string("tick 10\nclick Button14\n") + GetParam().answers);
    ASSERT_TRUE(grading);
    EXPECT_EQ(predictedSwitchings(grading->monitor()), GetParam().predicted);

    const auto parts = reviewDiagrams(grading->monitor(), grading->recorder(), nullptr);
    ASSERT_EQ(parts.size(), 1u);
    const Highlight* mark = highlightOf(parts[0], "predicted");
    ASSERT_EQ(mark != nullptr, !GetParam().predicted.empty());
    if (!mark)
        return;
    const PredictedSwitching& p = GetParam().predicted.front();
    EXPECT_EQ(mark->about, "W" + std::to_string(p.predicted.breaker));
    // The gap's label stands inside the diagram, whichever side of the marks it takes
    // (its width taken generously, 0.6 of its size a byte).
    for (const diagram::Label& label : mark->labels) {
        const double width = 0.6 * label.size * static_cast<double>(label.text.size());
        const double left = label.anchor == diagram::Anchor::End ? label.at.x - width : label.at.x;
        EXPECT_GE(left, 0) << label.text;
        EXPECT_LE(left + width, parts[0].width) << label.text;
    }
    // The P stands on the predicted breaker's row, at the predicted tick: a
    // tick from the rule's mark for each tick the trainee was out.
    const auto& rows = parts[0].rows;
    const auto breakerRow = [&](int j) -> const diagram::BreakerRow& {
        return std::get<diagram::BreakerRow>(rows[static_cast<std::size_t>(3 * kSupplies + j - 1)]);
    };
    const diagram::RuleMark& came = breakerRow(p.came->breaker).marks.front();
    const auto& marks = parts[0].axis.marks;
    const double tickWidth =
        (marks[1].grid.from.x - marks[0].grid.from.x) / static_cast<double>(marks[1].tick - marks[0].tick);
    EXPECT_DOUBLE_EQ(mark->lines.front().from.x,
                     came.stem.from.x + static_cast<double>(p.predicted.tick - p.came->tick) * tickWidth);
    EXPECT_DOUBLE_EQ(mark->lines.front().to.y, breakerRow(p.predicted.breaker).baseline.from.y);
    EXPECT_NE(diagram::timingDiagramSvg(parts[0]).find(GetParam().svg), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Review, PredictedSwitchingMark,
    testing::Values(
        PredictionCase{"Right", "answer W2\nanswer 600\n", {}, ""},
        PredictionCase{"WrongBreaker",
                       "answer W1\nanswer 600\n",
                       {{10, {1, 16}, SwitchingAt{2, 16}}},
                       "<g class=\"predicted\" data-from=\"16\" data-to=\"16\" data-about=\"W1\">"},
        PredictionCase{"WrongDelay", "answer W2\nanswer 900\n", {{10, {2, 19}, SwitchingAt{2, 16}}}, "+300 ms"},
        // Both wrong, the time to the nearest tick: 340 ms is 3 ticks.
        PredictionCase{"BothWrong",
                       "answer W3\nanswer 340\n",
                       {{10, {3, 13}, SwitchingAt{2, 16}}},
                       "data-from=\"13\" data-to=\"16\" data-about=\"W3\""},
        // Later than the run's end (3 s): the axis runs on to it.
        PredictionCase{"LaterThanTheRun", "answer W2\nanswer 3000\n", {{10, {2, 40}, SwitchingAt{2, 16}}}, "+2400 ms"},
        // "Nothing will switch" puts no switching anywhere.
        PredictionCase{"Nothing", "answer brak\nanswer 900\n", {}, ""},
        // A question left open foresaw nothing: the one answered wrongly still makes the mark.
        PredictionCase{
            "TimeLeftOpen", "answer W1\ntick 1\n", {{10, {1, 16}, SwitchingAt{2, 16}}}, "data-about=\"W1\""}),
    test::caseName);

// ---- The model solution ----

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Hand operation: the trainee closes W4 where the model closes W5, and W5 too late.
class ModelReview : public testing::Test {
protected:
    void SetUp() override
    {
        auto read = exerciseToGrade("praca-reczna");
        ASSERT_TRUE(read) << read.refusal()->text();
        exercise = *std::move(read);
        ASSERT_TRUE(exercise.model);
        grading = graded(exercise, fileText(SEKVAR_SESSIONS "/praca-reczna.fail.in"));
        ASSERT_TRUE(grading);
        comparison = compareRuns(grading->monitor(), grading->recorder(), *exercise.model);
    }

    ExerciseToGrade exercise;
    std::unique_ptr<SessionGrading> grading;
    RunComparison comparison;
};

TEST_F(ModelReview, ListsBothRunsSideBySideAndTheirFirstParting)
{
    const std::string text = reviewText(grading->monitor(), Sitting{}, &comparison);
    for (const char* said : {
             "Przebieg ucznia i rozwiązanie wzorcowe:\n"
             "  czas   takt     uczeń                             wzorzec\n"
             "  1 s    takt 10  klik \"Blokada SZR. Praca ręczna\"  klik \"Blokada SZR. Praca ręczna\"\n",
             "  6,2 s  takt 62  klik \"Zał. W4\"                    klik \"Zał. W5\"  ← różnica\n"
             "  8,2 s  takt 82  klik \"Zał. W5\"                    —  ← różnica\n",
             "Pierwsza rozbieżność:\n"
             "  6,2 s  takt 62  W4: u ucznia zamknięty, we wzorcu otwarty; W5: u ucznia otwarty, we wzorcu zamknięty\n"
             "      dlaczego: uczeń: klik \"Zał. W4\", we wzorcu nie; wzorzec: klik \"Zał. W5\", uczeń nie\n",
         })
        EXPECT_NE(text.find(said), std::string::npos) << said << "\nnot in\n" << text;
    // Told after the review's own sections, the HTML page the same.
    EXPECT_LT(text.find("Zakończenie:"), text.find("Przebieg ucznia i rozwiązanie wzorcowe:"));
    const std::string html = reviewHtml(grading->monitor(), Sitting{}, {}, &comparison);
    EXPECT_NE(html.find("<tr><th>czas</th><th>takt</th><th>uczeń</th><th>wzorzec</th></tr>"), std::string::npos);
    EXPECT_NE(html.find("<td>klik &quot;Zał. W5&quot;</td><td>← różnica</td>"), std::string::npos);
}

TEST_F(ModelReview, DrawsBothRunsAfterTheTraineesWithTheDifferencesMarked)
{
    const auto own = reviewDiagrams(grading->monitor(), grading->recorder(), nullptr);
    const auto all = reviewDiagrams(grading->monitor(), grading->recorder(), &comparison);
    ASSERT_EQ(all.size(), 2 * own.size());
    const diagram::TimingDiagram& both = all.back();
    EXPECT_EQ(both.title.text.rfind("Uczeń na tle wzorca", 0), 0u) << both.title.text;
    // A trainee's row over the model's for each of 5 breakers, 3 supplies, 3 sections and the mode.
    ASSERT_EQ(both.rows.size(), 2u * 12);
    EXPECT_EQ(std::get<diagram::BreakerRow>(both.rows[6]).name.text, "W4 — uczeń");
    EXPECT_EQ(std::get<diagram::BreakerRow>(both.rows[7]).name.text, "W4 — wzorzec");

    const Highlight* parting = highlightOf(both, "parting");
    ASSERT_TRUE(parting);
    EXPECT_EQ(parting->from, 62);
    std::vector<std::string> differing;
    for (const Highlight& h : both.highlights) {
        if (h.kind == "difference")
            differing.push_back(h.about + " " + std::to_string(h.from) + "–" + std::to_string(h.to));
    }
    // W4 closed only by the trainee; W5 closed by the model 20 ticks earlier.
    EXPECT_EQ(differing,
              (std::vector<std::string>{"W4 62–" + std::to_string(grading->monitor().ticks() + 1), "W5 62–82"}));
    const std::string svg = diagram::timingDiagramSvg(both);
    EXPECT_NE(svg.find("<g class=\"parting\" data-from=\"62\" data-to=\"62\">"), std::string::npos);
    EXPECT_NE(svg.find("<g class=\"difference\" data-from=\"62\" data-to=\"82\" data-about=\"W5\">"),
              std::string::npos);
}

}  // namespace
}  // namespace sekvar
