// An exercise in the station: it starts from its state with its faults, tells
// a breach at once, holds time at a question until it is answered and then
// lets it run, ends at its goal with the review shown and saved, and leaves a
// session with the trainee's hints and answers for grading.

#include "station/BacktrackBar.h"
#include "station/ExerciseDock.h"
#include "station/ExerciseRun.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"

#include "TestInputs.h"
#include "cli/CommandLine.h"
#include "exercises/ExerciseReader.h"
#include "grading/ExerciseGrading.h"
#include "session/StateFile.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace sekvar {
namespace {

class ExerciseInStation : public testing::Test {
protected:
    TickPacer::Nanoseconds now = 0;
    TForm1 form;
    Instructor instructor{form.simulation(), form, [this] { return now; }};

    void start(const std::string& body, long long tick = 500)
    {
        instructor.startExercise(test::trialExercise(body), test::normalOperation(), tick, QStringLiteral("proba"));
        instructor.beginExercise(QStringLiteral("Jan Kowalski"), QDateTime(QDate(2027, 1, 3), QTime(10, 15)));
        instructor.clock().freeze();  // the test steps time itself
    }
    void click(const char* name) { form.findChild<QAbstractButton*>(name)->click(); }
    void settle() { QCoreApplication::processEvents(); }
    ExerciseRun& run() { return *instructor.exercise(); }

    // The session saved from the station, in the scenario language.
    std::string savedSession()
    {
        QTemporaryDir dir;
        const std::string saved = dir.filePath(QStringLiteral("sesja.txt")).toStdString();
        EXPECT_FALSE(instructor.saveSession(saved));
        std::ifstream in(saved);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The saved session graded without a window gives what the station gave.
    void expectGradedTheSame(const std::string& body)
    {
        SessionGrading grading(ExerciseToGrade{test::trialExercise(body), SavedState{test::normalOperation(), 500}});
        std::istringstream session(savedSession());
        for (std::string line; std::getline(session, line) && !grading.monitor().over();)
            ASSERT_FALSE(grading.play(line)) << line;
        ASSERT_FALSE(grading.playToTheEnd());
        EXPECT_EQ(grading.monitor().entries(), run().monitor().entries());
        EXPECT_EQ(grading.monitor().score(), run().monitor().score());
        EXPECT_EQ(grading.monitor().verdict(), run().monitor().verdict());
    }
};

TEST_F(ExerciseInStation, StartsFromItsStateWithItsFaultsAndASessionOfItsOwn)
{
    click("Button12");  // before the exercise: not in its session
    start("time 30 s\nfault loss U2 at 1 s\n");
    EXPECT_EQ(form.state(), test::normalOperation());
    EXPECT_EQ(instructor.clock().ticks(), 500);
    EXPECT_TRUE(instructor.session().clicks().empty());
    ASSERT_EQ(instructor.faults().pending().size(), 1u);
    EXPECT_EQ(instructor.faults().pending().front().fault.tick, 510);
    for (int i = 0; i < 11; ++i)
        instructor.clock().step();
    EXPECT_FALSE(form.state().SupplyOn[2]);
    ASSERT_FALSE(run().monitor().entries().empty());
    EXPECT_EQ(run().monitor().entries().front().kind, ExerciseEntry::Kind::Fault);
}

TEST_F(ExerciseInStation, ABreachIsToldAtOnce)
{
    start("time 30 s\nlimit joined 40\n");
    QSignalSpy breached(&run(), &ExerciseRun::breached);
    click("Button17");  // manual operation
    click("Button7");   // W4 closed: U1 and U2 joined
    settle();
    ASSERT_EQ(breached.count(), 1);
    EXPECT_NE(breached.front().front().toString().indexOf(QStringLiteral("U1")), -1);
    EXPECT_EQ(run().monitor().score(), 60);
}

TEST_F(ExerciseInStation, TimeStandsAtAQuestionUntilItIsAnsweredAndThenRuns)
{
    start("time 30 s\nfault loss U2 at 1 s\npredict at 2 s breaker 20\npredict at 2 s rule 20\n");
    QSignalSpy asked(&run(), &ExerciseRun::questionAsked);
    for (int i = 0; i < 25; ++i)
        instructor.clock().step();
    settle();
    EXPECT_EQ(instructor.clock().ticks(), 520);
    EXPECT_EQ(asked.count(), 1);
    const std::string wrong = run().monitor().rightAnswer() == "W1" ? "W2" : "W1";
    EXPECT_EQ(instructor.answerQuestion(QString::fromStdString(wrong)), std::optional<bool>(false));
    // The second question of the moment is asked at once, time still held.
    instructor.clock().step();
    settle();
    EXPECT_EQ(instructor.clock().ticks(), 520);
    EXPECT_EQ(asked.count(), 2);
    const std::string right = run().monitor().rightAnswer();
    EXPECT_EQ(instructor.answerQuestion(QString::fromStdString(right)), std::optional<bool>(true));
    EXPECT_TRUE(instructor.clock().running());
    EXPECT_EQ(run().monitor().score(), 80);
}

// While a question waits the device takes no input, whether a breaker, the
// mode, a key of the panel or a page, and time's actions stand disabled;
// after the last answer of the moment all of it works again.
TEST_F(ExerciseInStation, TheDeviceAndTimeWaitForTheAnswer)
{
    instructor.openStation();
    start("time 30 s\nfault loss U2 at 1 s\npredict at 1 s breaker 20\npredict at 1 s rule 20\n");
    for (int i = 0; i < 11; ++i)
        instructor.clock().step();
    settle();
    ASSERT_TRUE(run().asking());
    const SimulatorState asked = form.state();
    const int page = form.simulation().page();
    const std::size_t clicks = instructor.session().clicks().size();  // the fault's
    for (const char* control : {"Button17", "Button8", "BitBtn2", "BitBtn1", "SpeedButton3"})
        click(control);
    EXPECT_EQ(form.state(), asked);
    EXPECT_EQ(form.simulation().page(), page);
    EXPECT_EQ(instructor.session().clicks().size(), clicks);
    const StationActions& time = instructor.actions();
    for (QAction* action : {time.runFreeze, time.step, time.faster, time.slower})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    auto* speed = instructor.station()->findChild<QComboBox*>(QStringLiteral("timeSpeed"));
    ASSERT_NE(speed, nullptr);
    EXPECT_FALSE(speed->isEnabled());

    instructor.answerQuestion(QString::fromStdString(run().monitor().rightAnswer()));
    EXPECT_TRUE(run().asking()) << "the second question of the moment";
    EXPECT_FALSE(time.runFreeze->isEnabled());
    instructor.answerQuestion(QString::fromStdString(run().monitor().rightAnswer()));
    settle();
    EXPECT_FALSE(run().asking());
    EXPECT_TRUE(time.runFreeze->isEnabled());
    EXPECT_TRUE(time.faster->isEnabled());
    EXPECT_TRUE(speed->isEnabled());
    click("Button17");
    EXPECT_FALSE(form.state().AutoMode);
}

// The time limit ends the run with its tick: a fault due then acts no more.
TEST_F(ExerciseInStation, NothingActsAfterTheEnd)
{
    start("time 2 s\nfault loss U2 at 2 s\n");
    for (int i = 0; i < 25; ++i)
        instructor.clock().step();
    settle();
    EXPECT_TRUE(run().monitor().over());
    EXPECT_EQ(instructor.clock().ticks(), 520);
    EXPECT_TRUE(form.state().SupplyOn[1]);
    EXPECT_TRUE(instructor.session().clicks().empty());
}

// Every control a trainee reaches with Tab in the dock, the question's
// answer among them, is named to a screen reader.
TEST_F(ExerciseInStation, TheDocksControlsAreNamed)
{
    instructor.openStation();
    start("time 30 s\nhint 10 Przejdź na pracę ręczną.\npredict at 1 s breaker 20\n");
    for (int i = 0; i < 11; ++i)
        instructor.clock().step();
    settle();
    auto* dock = instructor.station()->findChild<ExerciseDock*>();
    ASSERT_NE(dock, nullptr);
    int named = 0;
    for (QWidget* widget : dock->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(dock) || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << widget->metaObject()->className();
        ++named;
    }
    EXPECT_GE(named, 4);  // the answer, its button, the hint, giving up
}

TEST_F(ExerciseInStation, TheSessionHoldsTheHintsAndAnswersForGrading)
{
    start("time 30 s\nhint 10 Przejdź na pracę ręczną.\npredict at 1 s breaker 20\n");
    for (int i = 0; i < 11; ++i)
        instructor.clock().step();
    settle();
    EXPECT_TRUE(run().takeHint());
    EXPECT_TRUE(instructor.answerQuestion(QStringLiteral("brak")));
    const std::string session = instructor.session().scenario();
    EXPECT_NE(session.find("\nhint\n"), std::string::npos) << session;
    EXPECT_NE(session.find("\nanswer brak\n"), std::string::npos) << session;
}

// What the trainee did in the station, saved as a session with its heading,
// is graded the same without a window: the same entries at the same ticks,
// the same score.
TEST_F(ExerciseInStation, ItsSavedSessionGradesTheSameWithoutAWindow)
{
    const std::string body =
        "time 20 s\nfault dip U2 at 1 s for 2 s\nlimit joined 30\nlimit hand W5 10\n"
        "hint 5 Patrz na W2.\npredict at 2 s breaker 20\ngoal mode manual\ngoal breaker W5 closed\n";
    start(body);
    for (int i = 0; i < 21; ++i)
        instructor.clock().step();
    settle();
    run().takeHint();
    instructor.answerQuestion(QStringLiteral("W4"));
    instructor.clock().freeze();
    click("Button17");
    instructor.clock().step();
    click("Button9");
    for (int i = 0; i < 3 && !run().monitor().over(); ++i)
        instructor.clock().step();
    ASSERT_TRUE(run().monitor().over());
    ASSERT_GE(run().monitor().entries().size(), 6u);  // the fault, hint, answer, click, breaches, goal
    expectGradedTheSame(body);
}

// A fault due at the exercise's start acts as the trainee begins, before the
// first tick and before the question of that moment: the saved session
// clicks it right after its start, and grades the same without a window.
TEST_F(ExerciseInStation, AFaultAtTheStartActsAsItBeginsAndGradesTheSame)
{
    const std::string body = "time 10 s\nfault dip U2 at 0 s for 2 s\nlimit joined 30\npredict at 0 s breaker 20\n";
    instructor.startExercise(test::trialExercise(body), test::normalOperation(), 500, QStringLiteral("proba"));
    EXPECT_TRUE(form.state().SupplyOn[2]) << "nothing acts before the trainee begins";
    instructor.beginExercise(QStringLiteral("Jan Kowalski"), QDateTime(QDate(2027, 1, 3), QTime(10, 15)));
    EXPECT_FALSE(form.state().SupplyOn[2]);
    EXPECT_EQ(instructor.clock().ticks(), 500);
    ASSERT_TRUE(run().asking());
    ASSERT_EQ(run().monitor().entries().size(), 1u);
    EXPECT_EQ(run().monitor().entries().front(), (ExerciseEntry{ExerciseEntry::Kind::Fault, 0, "zanik U2"}));

    instructor.answerQuestion(QString::fromStdString(run().monitor().rightAnswer()));
    instructor.clock().freeze();
    for (int i = 0; i < 100 && !run().monitor().over(); ++i)
        instructor.clock().step();
    ASSERT_TRUE(run().monitor().over());
    const std::string session = savedSession();
    const std::size_t start = session.find("\nstart ");
    ASSERT_NE(start, std::string::npos) << session;
    const std::size_t next = session.find('\n', start + 1) + 1;
    EXPECT_EQ(session.substr(next, session.find("\nanswer", next) - next), "# \"Wył. U2\"\nclick Button14") << session;
    expectGradedTheSame(body);
}

TEST_F(ExerciseInStation, EndsAtItsGoalWithTheReviewShownAndSaved)
{
    instructor.openStation();
    start("time 30 s\ngoal mode manual\n");
    auto* bar = instructor.station()->findChild<BacktrackBar*>();
    instructor.station()->refresh();
    EXPECT_FALSE(bar->isEnabled());  // an exercise is not taken back
    QSignalSpy ended(&run(), &ExerciseRun::ended);
    instructor.clock().step();
    click("Button17");
    settle();
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(run().monitor().verdict(), Verdict::Passed);
    instructor.clock().step();
    EXPECT_EQ(instructor.clock().ticks(), 501);  // time stops with the exercise

    auto* dock = instructor.station()->findChild<ExerciseDock*>();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->findChild<QStackedWidget*>()->currentIndex(), 1);
    EXPECT_TRUE(dock->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("Próba")));

    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("ocena.html"));
    const QString pdf = dir.filePath(QStringLiteral("ocena.pdf"));
    EXPECT_FALSE(dock->saveHtml(html));
    EXPECT_FALSE(dock->savePdf(pdf));
    QFile htmlFile(html);
    ASSERT_TRUE(htmlFile.open(QIODevice::ReadOnly));
    const QByteArray page = htmlFile.readAll();
    EXPECT_TRUE(page.contains("<svg")) << "the timing diagram";
    EXPECT_TRUE(page.contains("Próba"));
    // The exercise started at tick 500 of the run: the list and the diagram count from there.
    EXPECT_TRUE(page.contains("<td>0,1 s</td><td>takt 1</td><td>klik")) << page.toStdString();
    EXPECT_TRUE(page.contains("takty 0–2")) << "the diagram's ticks";
    EXPECT_FALSE(page.contains("takt 50"));
    EXPECT_FALSE(page.contains("<?xml"));
    const std::string program = "<tr><th>Program</th><td>sekvar-simulator " + std::string(cli::programVersion());
    EXPECT_TRUE(page.contains((program + "</td></tr>").c_str()));
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.read(5).startsWith("%PDF"));

    instructor.closeExercise();
    EXPECT_EQ(instructor.exercise(), nullptr);
    instructor.clock().step();
    EXPECT_EQ(instructor.clock().ticks(), 502);  // time is the instructor's again
}

}  // namespace
}  // namespace sekvar
