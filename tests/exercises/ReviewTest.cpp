// The review of an exercise, from a run of a built-in exercise on the
// simulation that starts well into the event stream, as one started in the
// station does: the monitor and the diagram's recorder listen from the
// exercise's start, and the review's list and its diagram must both count
// from there.

#include "exercises/Review.h"
#include "diagram/ReviewDiagram.h"
#include "diagram/SvgPainter.h"
#include "exercises/AnswerReason.h"
#include "exercises/ReviewSections.h"
#include "grading/ExerciseGrading.h"
#include "simulation/Simulation.h"
#include "tests/automation/PreparedState.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;

// The exercise starts this many ticks into the event stream.
constexpr long long kStreamStart = 1000;

const Sitting kSitting{"Anna Nowak", "2027-01-03 10:15", "zanik-u1", "Zanik U1", "1.0"};

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The lines of one section of the review's text: from its heading to the blank line after it.
std::vector<std::string> sectionOf(const std::string& text, const std::string& heading)
{
    std::vector<std::string> section;
    bool in = false;
    for (const std::string& line : linesOf(text)) {
        if (line == heading + ":")
            in = true;
        else if (in && line.empty())
            break;
        else if (in)
            section.push_back(line);
    }
    return section;
}

// zanik-u1 played as the station plays it: U1 lost at tick 50 (the fault's
// click), the questions asked then and after W1 opens, answered as given.
class ReviewedRun : public testing::Test {
protected:
    void SetUp() override
    {
        auto read = exerciseToGrade("zanik-u1");
        ASSERT_TRUE(read);
        const ExerciseToGrade& exercise = *read;
        m_simulation.loadState(exercise.start.state, kStreamStart);
        m_monitor.emplace(exercise.exercise, kStreamStart, m_simulation.state());
        m_recorder.emplace(m_simulation.state(), kStreamStart);
        m_heard = {m_simulation.events().subscribe(*m_monitor), m_simulation.events().subscribe(*m_recorder)};
    }

    void tick(int count)
    {
        for (int i = 0; i < count; ++i)
            m_simulation.tick();
    }
    void click(const std::string& control) { ASSERT_EQ(m_simulation.click(control), std::nullopt) << control; }
    void answer(const std::string& text) { ASSERT_TRUE(m_monitor->answer(text).has_value()) << text; }

    // The run to its goal, answering `answers` (the first three at tick 50, the last two at 57).
    void play(const std::vector<std::string>& answers)
    {
        tick(50);
        click("Button12");  // the fault: U1 lost
        for (std::size_t i = 0; i < 3; ++i)
            answer(answers[i]);
        tick(7);
        for (std::size_t i = 3; i < 5; ++i)
            answer(answers[i]);
        tick(2);
        ASSERT_TRUE(m_monitor->over());
    }

    std::string text() const { return reviewText(*m_monitor, kSitting); }

    Simulation m_simulation;
    std::optional<ExerciseMonitor> m_monitor;
    std::optional<DiagramRecorder> m_recorder;
    std::array<EventStream::Subscription, 2> m_heard;
};

TEST_F(ReviewedRun, CountsTheListAndTheDiagramFromTheExercisesStart)
{
    play({"W1", "19", "700", "W4", "200"});
    EXPECT_EQ(sectionOf(text(), "Przebieg"),
              (std::vector<std::string>{"  5 s  takt 50  zakłócenie: zanik U1",
                                        "  5,7 s  takt 57  automat: otwarcie W1 (reguła 19)",
                                        "  5,9 s  takt 59  automat: zamknięcie W4 (reguła 15)"}));
    EXPECT_NE(text().find("Zakończenie: cel osiągnięty: 5,9 s, takt 59"), std::string::npos);

    const diagram::RunFrom run = diagram::runFrom(*m_recorder, m_monitor->startTick());
    EXPECT_EQ(run.lastTick, 59);
    ASSERT_EQ(run.switchings.size(), 2u);
    EXPECT_EQ(run.switchings[0].tick, 57);
    EXPECT_EQ(run.switchings[0].rule, 19);
    EXPECT_EQ(run.switchings[1].tick, 59);
    EXPECT_EQ(run.changes.front().tick, 0);
    const std::vector<diagram::TimingDiagram> parts = diagram::reviewDiagramParts(run);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].title.text, "Wykres czasowy: 0 s – 6 s, takty 0–60");
    EXPECT_EQ(parts[0].axis.marks.front().tick, 0);
    EXPECT_EQ(parts[0].axis.marks.back().tick, 60);
}

// A run longer than a part is cut into parts of equal ticks, the last
// reaching past the run's end, each titled with its ticks.
TEST_F(ReviewedRun, CutsALongRunsDiagramByTime)
{
    play({"W1", "19", "700", "W4", "200"});
    const diagram::RunFrom run = diagram::runFrom(*m_recorder, m_monitor->startTick());
    const std::vector<diagram::TimingDiagram> parts = diagram::reviewDiagramParts(run, 25);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].title.text, "Wykres czasowy, część 1 z 3: 0 s – 2,5 s, takty 0–25");
    EXPECT_EQ(parts[2].title.text, "Wykres czasowy, część 3 z 3: 5 s – 7,5 s, takty 50–75");
    for (const diagram::TimingDiagram& part : parts)
        EXPECT_EQ(part.width, diagram::ReviewDiagramLayout::kWidth);
}

TEST_F(ReviewedRun, TellsWhyTheRightAnswerIsRight)
{
    play({"W4", "19", "1000", "W4", "300"});
    const std::vector<std::string> answers = sectionOf(text(), "Odpowiedzi");
    const std::vector<std::string> expected = {
        "  5 s  takt 50  pytanie: który wyłącznik przełączy automat; odpowiedź W4; poprawna W1  −20 pkt  ← błąd",
        "      dlaczego: reguła 19: otwarcie W1 - brak U1, U2 i U3 obecne, W4 i W5 otwarte; warunek spełniony po "
        "500 ms (wykrycie zmian napięć), od tego taktu licznik otwarć liczy 3 takty do zwłoki otwarcia 300 ms; "
        "razem 700 ms (7 taktów) od pytania",
        "  5 s  takt 50  pytanie: która reguła zadziała; odpowiedź 19; poprawna 19",
        "  5 s  takt 50  pytanie: za ile ms automat przełączy wyłącznik; odpowiedź 1000; poprawna 700 (±100 ms)  "
        "−20 pkt  ← błąd",
        "      dlaczego: reguła 19: otwarcie W1 - brak U1, U2 i U3 obecne, W4 i W5 otwarte; warunek spełniony po "
        "500 ms (wykrycie zmian napięć), od tego taktu licznik otwarć liczy 3 takty do zwłoki otwarcia 300 ms; "
        "razem 700 ms (7 taktów) od pytania",
        "  5,7 s  takt 57  pytanie: który wyłącznik przełączy automat; odpowiedź W4; poprawna W4",
        "  5,7 s  takt 57  pytanie: za ile ms automat przełączy wyłącznik; odpowiedź 300; poprawna 200  −15 pkt  ← "
        "błąd",
        "      dlaczego: reguła 15: zamknięcie W4 - brak U1, U2 obecne, W2 zamknięty, W1 i W5 otwarte; warunek "
        "spełniony już w chwili pytania, potem licznik zamknięć liczy 2 takty do zwłoki zamknięcia 200 ms; razem "
        "200 ms (2 takty) od pytania",
    };
    EXPECT_EQ(answers, expected);
}

// Trainee-facing text names a control by its caption only.
TEST_F(ReviewedRun, NamesNoControlButByItsCaption)
{
    tick(10);
    click("Button17");  // manual operation
    tick(5);
    const std::vector<std::string> run = sectionOf(text(), "Przebieg");
    ASSERT_EQ(run.size(), 1u) << text();
    EXPECT_EQ(run[0], "  1 s  takt 10  klik \"Blokada SZR. Praca ręczna\"");
    EXPECT_EQ(text().find("Button"), std::string::npos) << text();
    EXPECT_EQ(reviewHtml(*m_monitor, kSitting).find("Button"), std::string::npos);
}

// The tags of an HTML page in order, each opened one closed in turn (a
// void element written "<br/>"); the first that is not, or nothing.
std::optional<std::string> unbalancedTag(const std::string& html)
{
    static const std::regex tag(R"(<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*?(/?)>)");
    std::vector<std::string> open;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[3] == "/")
            continue;
        if (m[1] == "/") {
            if (open.empty() || open.back() != m[2])
                return m.str();
            open.pop_back();
        } else {
            open.push_back(m[2]);
        }
    }
    if (!open.empty())
        return "<" + open.back() + "> never closed";
    return std::nullopt;
}

TEST_F(ReviewedRun, WritesAWellFormedHtmlPageWithTheDiagramsPartsInIt)
{
    play({"W4", "19", "1000", "W4", "300"});
    std::vector<std::string> svgs;
    for (const diagram::TimingDiagram& part :
         diagram::reviewDiagramParts(diagram::runFrom(*m_recorder, m_monitor->startTick()), 25))
        svgs.push_back(diagram::timingDiagramSvg(part));
    ASSERT_TRUE(svgs[0].starts_with("<?xml"));
    const std::string html = reviewHtml(*m_monitor, kSitting, svgs);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"pl\">")) << html.substr(0, 40);
    EXPECT_EQ(html.find("<?xml"), std::string::npos);
    EXPECT_EQ(unbalancedTag(html), std::nullopt);
    std::size_t diagrams = 0;
    for (std::size_t at = html.find("<svg "); at != std::string::npos; at = html.find("<svg ", at + 1))
        ++diagrams;
    EXPECT_EQ(diagrams, 3u);
    EXPECT_NE(html.find("<title>Ocena ćwiczenia: Zanik U1: przewidywanie przełączenia</title>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>Uczeń</th><td>Anna Nowak</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<br/><i class=\"why\">dlaczego: reguła 19: otwarcie W1"), std::string::npos);
}

// The heading tells what is known of the sitting and leaves out the rest.
TEST(ReviewHeading, TellsWhatIsKnownOfTheSitting)
{
    const auto lines = [](const Sitting& sitting) {
        std::vector<std::string> told;
        for (const review::Row& row : review::sittingSection(sitting).rows)
            told.push_back(row.cells[0] + ": " + row.cells[1]);
        return told;
    };
    EXPECT_EQ(lines(Sitting{"Anna <Nowak>", "2027-01-03 10:15", "zanik-u1", "Zanik U1", "1.0"}),
              (std::vector<std::string>{"Uczeń: Anna <Nowak>", "Data: 2027-01-03 10:15",
                                        "Ćwiczenie: zanik-u1 — Zanik U1", "Program: sekvar-simulator 1.0"}));
    EXPECT_EQ(lines(Sitting{"", "", "zanik-u1", "Zanik U1", "1.0"}),
              (std::vector<std::string>{"Ćwiczenie: zanik-u1 — Zanik U1", "Program: sekvar-simulator 1.0"}));
    EXPECT_EQ(lines(Sitting{"", "", "", "Zanik U1", ""}), (std::vector<std::string>{"Ćwiczenie: Zanik U1"}));
}

struct TimeCase {
    const char* name;
    long long tick;
    const char* text;
};

constexpr TimeCase kTimeCases[] = {
    {"start", 0, "0 s"},
    {"whole_seconds", 50, "5 s"},
    {"tenths", 57, "5,7 s"},
    {"minutes", 1205, "2 min 0,5 s"},
    {"hours", 36615, "1 h 1 min 1,5 s"},
};

class ReviewTime : public testing::TestWithParam<TimeCase> {};

TEST_P(ReviewTime, TellsTheTimeSinceTheExercisesStart)
{
    EXPECT_EQ(review::timeText(GetParam().tick), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Review, ReviewTime, testing::ValuesIn(kTimeCases), test::caseName);

// Why nothing will switch, by what holds the automat back.
struct NothingCase {
    const char* name;
    SimulatorState state;
    const char* reason;
};

SimulatorState blocked()
{
    SimulatorState s = test::prepared("011", "123");
    s.InternalBlock = true;
    return s;
}

const NothingCase kNothingCases[] = {
    {"manual", test::prepared("011", "123", false), "automat nic nie przełączy: praca ręczna"},
    {"internal_block", blocked(), "automat nic nie przełączy: blokada wewnętrzna"},
    {"settled", test::prepared("111", "123"),
     "automat nic nie przełączy: warunek żadnej reguły nie zostanie spełniony"},
};

class NothingSwitches : public testing::TestWithParam<NothingCase> {};

TEST_P(NothingSwitches, SaysWhy) { EXPECT_EQ(answerReason(GetParam().state), GetParam().reason); }

INSTANTIATE_TEST_SUITE_P(AnswerReason, NothingSwitches, testing::ValuesIn(kNothingCases), test::caseName);

}  // namespace
}  // namespace sekvar
