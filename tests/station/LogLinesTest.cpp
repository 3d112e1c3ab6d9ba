// What the station's log says of what the instructor's side did: a fault's
// switching as the fault, a replay's start and end, a state loaded and
// "Kontynuuj stąd", each with its line; the log saved for --save-log stays
// the run's timeline, as sekvar-trace prints it.

#include "station/EventLogDock.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"

#include "TestInputs.h"
#include "events/TimelineExport.h"
#include "scenario/ScenarioScript.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace sekvar {
namespace {

using test::script;

// The device window with the instructor, time frozen on the test's clock.
class Log : public testing::Test {
public:
    TickPacer::Nanoseconds now = 0;
    TForm1 form;
    Instructor instructor{form.simulation(), form, [this] { return now; }};

    void click(const char* name) { form.findChild<QAbstractButton*>(name)->click(); }
    void step(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            instructor.clock().step();
    }
    // All supplies on, automatic operation.
    void normalOperation()
    {
        for (const char* name : {"Button11", "Button13", "Button15", "Button18"})
            click(name);
    }
};

struct LineCase {
    const char* name;
    std::function<void(Log&)> act;
    TimelineKind kind;
    long long tick;
    const char* text;  // the last line of its kind
};

const LineCase kLines[] = {
    {"ScheduledLoss",
     [](Log& log) {
         log.normalOperation();
         log.instructor.scheduleFault({FaultKind::Loss, 2, 3});
         log.step(5);
     },
     TimelineKind::Fault, 3, "zakłócenie: zanik U2"},
    {"ScheduledReturn",
     [](Log& log) {
         log.instructor.scheduleFault({FaultKind::Return, 3, 2});
         log.step(3);
     },
     TimelineKind::Fault, 2, "zakłócenie: powrót U3"},
    {"ExercisesFault",
     [](Log& log) {
         log.normalOperation();
         log.instructor.startExercise(test::trialExercise("time 30 s\nfault loss U1 at 1 s\n"), log.form.state(), 40);
         log.instructor.beginExercise(QString(), QDateTime(QDate(2027, 1, 3), QTime(10, 15)));
         log.instructor.clock().freeze();
         log.step(11);
     },
     TimelineKind::Fault, 50, "zakłócenie: zanik U1"},
    // The operator's own click on the same button stays a click.
    {"OperatorsClickOnASupply",
     [](Log& log) {
         log.normalOperation();
         log.instructor.scheduleFault({FaultKind::Loss, 2, 3});
         log.step(1);
         log.click("Button14");
     },
     TimelineKind::Click, 1, "klik \"Wył. U2\" (Button14)"},
    {"ReplayStarted", [](Log& log) { log.instructor.play(script("tick 3\n"), QStringLiteral("próba.in")); },
     TimelineKind::Replay, 0, "odtwarzanie scenariusza: próba.in"},
    {"ReplayFinished",
     [](Log& log) {
         log.step(2);
         log.instructor.play(script("click Button11\ntick 3\n"), QStringLiteral("próba.in"));
         log.step(3);
     },
     TimelineKind::Replay, 5, "koniec odtwarzania"},
    {"ReplayStoppedAtAHiddenControl",
     [](Log& log) {
         log.instructor.play(script("click Button18\ntick\nclick Button8\ntick 5\n"));
         log.step(2);
     },
     TimelineKind::Replay, 1, "odtwarzanie zatrzymane: line 3: control \"Button8\" is hidden"},
    {"StateLoaded",
     [](Log& log) {
         log.step(4);
         log.instructor.loadState(log.form.state(), 100, QStringLiteral("noc.json"));
     },
     TimelineKind::Loaded, 100, "wczytano stan: noc.json"},
    {"ContinueFromHere",
     [](Log& log) {
         log.click("Button11");
         log.step(20);
         log.instructor.rewind(8);
         log.instructor.continueFromHere();
     },
     TimelineKind::Continued, 8, "kontynuacja stąd, dalszy przebieg zapomniany"},
    {"ContinueFromHereDuringAReplay",
     [](Log& log) {
         log.instructor.play(script("tick 10\nclick Button11\ntick 5\n"));
         log.step(6);
         log.instructor.rewind(3);
         log.instructor.continueFromHere();
     },
     TimelineKind::Continued, 3, "kontynuacja stąd, dalszy przebieg zapomniany, odtwarzanie zatrzymane"},
};

class LogLine : public Log, public testing::WithParamInterface<LineCase> {};

TEST_P(LogLine, TellsWhatHappened)
{
    GetParam().act(*this);
    const auto& entries = instructor.log().entries();
    const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                   [](const TimelineEntry& entry) { return entry.kind == GetParam().kind; });
    ASSERT_NE(last, entries.rend()) << timelineText(entries);
    EXPECT_EQ(last->tick, GetParam().tick);
    EXPECT_EQ(last->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Station, LogLine, testing::ValuesIn(kLines), test::caseName);

// A replay given up for another scenario says where it stopped before the next one starts.
TEST_F(Log, AReplayCutShortByAnotherSaysSo)
{
    instructor.play(script("tick 10\nclick Button11\ntick 5\n"), QStringLiteral("a.in"));
    step(3);
    instructor.play(script("tick 2\n"), QStringLiteral("b.in"));
    std::vector<std::string> replays;
    for (const TimelineEntry& entry : instructor.log().entries())
        if (entry.kind == TimelineKind::Replay)
            replays.push_back(std::to_string(entry.tick) + " " + entry.text);
    EXPECT_EQ(replays, (std::vector<std::string>{"0 odtwarzanie scenariusza: a.in",
                                                 "3 odtwarzanie zatrzymane: otwarto inny scenariusz",
                                                 "3 odtwarzanie scenariusza: b.in"}));
}

// The station shows and saves its own lines; the run's timeline, which
// --save-log writes, leaves them out and stays what sekvar-trace prints.
TEST_F(Log, TheStationsOwnLinesAreShownButNotInTheRunsTimeline)
{
    instructor.openStation();
    instructor.play(script("click Button11\ntick 3\n"), QStringLiteral("próba.in"));
    step(3);
    instructor.rewind(1);
    instructor.continueFromHere();
    const std::string timeline = instructor.logText();
    EXPECT_EQ(timeline.find("odtwarzanie"), std::string::npos) << timeline;
    EXPECT_EQ(timeline.find("kontynuacja"), std::string::npos) << timeline;
    EXPECT_NE(timeline.find("klik \"Zał. U1\" (Button11)"), std::string::npos) << timeline;

    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("log.txt"));
    const QString csv = dir.filePath(QStringLiteral("log.csv"));
    auto* dock = instructor.station()->findChild<EventLogDock*>();
    ASSERT_FALSE(dock->saveTo(text, false));
    ASSERT_FALSE(dock->saveTo(csv, true));
    QFile textFile(text);
    QFile csvFile(csv);
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(textFile.readAll());
    const QString records = QString::fromUtf8(csvFile.readAll());
    EXPECT_TRUE(saved.contains(QStringLiteral("odtwarzanie scenariusza: próba.in"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("kontynuacja stąd"))) << saved.toStdString();
    EXPECT_TRUE(records.contains(QStringLiteral("0,0,odtwarzanie,,,odtwarzanie scenariusza: próba.in")))
        << records.toStdString();
    EXPECT_TRUE(records.contains(QStringLiteral("1,100,kontynuacja,,,"))) << records.toStdString();
}

}  // namespace
}  // namespace sekvar
