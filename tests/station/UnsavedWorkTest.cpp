// No work is lost without a question: each step that would lose the session
// or an exercise's review asks first, and the answer decides whether it is
// saved and whether the step goes on; breaking an exercise off asks to be
// sure and ends it with its review so far.

#include "station/UnsavedWork.h"
#include "station/BacktrackBar.h"
#include "station/ExerciseDock.h"
#include "station/ExerciseRun.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"

#include "TestInputs.h"
#include "session/ReadyStates.h"
#include "session/StateFile.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sekvar {
namespace {

using Step = UnsavedWork::Step;
using Answer = UnsavedWork::Answer;

// Answers every question with `answer` and saves into `folder`, or nowhere
// when it is empty (the file dialog cancelled); it notes what it was asked.
class GivenAnswers : public UnsavedWork::Dialogs {
public:
    Answer answer = Answer::Cancel;
    QString folder;
    std::vector<UnsavedWork::Question> asked;
    int warnings = 0;

    Answer ask(QWidget*, const UnsavedWork::Question& question) override
    {
        asked.push_back(question);
        return answer;
    }
    QString savePath(QWidget*, const QString&, const QString& name, const QString&) override
    {
        return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
    }
    void warn(QWidget*, const QString&, const QString&) override { ++warnings; }
};

SavedState normalOperation() { return *readStateFileText(readyState("praca-normalna")->text); }

class Station : public testing::Test {
public:
    TickPacer::Nanoseconds now = 0;
    TForm1 form;
    Instructor instructor{form.simulation(), form, [this] { return now; }};
    GivenAnswers* dialogs = nullptr;
    QTemporaryDir dir;
    bool closed = false;  // the device window closed

    void SetUp() override
    {
        auto given = std::make_unique<GivenAnswers>();
        dialogs = given.get();
        instructor.unsaved().setDialogs(std::move(given));
    }
    void click(const char* name) { form.findChild<QAbstractButton*>(name)->click(); }
    void step(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            instructor.clock().step();
    }
    void settle() { QCoreApplication::processEvents(); }
    // An exercise that Button17 (manual operation) ends passed, under way in the station.
    void startExercise()
    {
        instructor.openStation();
        const SavedState ready = normalOperation();
        instructor.startExercise(test::trialExercise("time 30 s\ngoal mode manual\n"), ready.state, ready.tick);
        instructor.beginExercise(QString(), QDateTime(QDate(2027, 1, 3), QTime(10, 15)));
        instructor.clock().freeze();
        settle();
    }
    void endExercise()
    {
        click("Button17");
        settle();
    }
    ExerciseDock* dock() const { return instructor.station()->findChild<ExerciseDock*>(); }
    QPushButton* dockButton(const QString& text) const
    {
        for (QPushButton* button : dock()->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    QAction* exerciseAction(const QString& text) const
    {
        auto* menu = instructor.station()->findChild<QMenu*>(QStringLiteral("ExercisesMenu"));
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }
    bool saved(const char* name) const { return QFile::exists(dir.filePath(QString::fromLatin1(name))); }
};

// A step that would lose work: how it is brought about, taken, and whether it went on.
struct Situation {
    const char* name;
    Step step;
    std::function<void(Station&)> before;
    std::function<void(Station&)> take;
    std::function<bool(Station&)> wentOn;
    std::vector<const char*> files;  // what Save saves
};

// How the question is answered, and what comes of it.
struct AnswerCase {
    const char* name;
    Answer answer;
    enum class Save { Into, Cancelled, Failing } save = Save::Into;
    bool goesOn;
    bool saves;
};

const Situation kSituations[] = {
    {"ClosingTheDeviceWindow",
     Step::Quit,
     [](Station& s) { s.click("Button12"); },
     [](Station& s) { s.closed = s.form.close(); },
     [](Station& s) { return s.closed; },
     {"sesja.txt"}},
    {"ContinueFromHere",
     Step::ContinueFromHere,
     [](Station& s) {
         s.instructor.openStation();
         s.step(10);
         s.click("Button12");
         s.step(10);
         s.instructor.rewind(5);
     },
     [](Station& s) { s.instructor.station()->findChild<BacktrackBar*>()->continueAction()->trigger(); },
     [](Station& s) { return !s.instructor.rewoundTo(); },
     {"sesja.txt"}},
    {"StartingAnExerciseOverItsReview",
     Step::StartExercise,
     [](Station& s) {
         s.startExercise();
         s.endExercise();
     },
     [](Station& s) { s.instructor.station()->findChild<QMenu*>("ExercisesMenu")->actions().front()->trigger(); },
     [](Station& s) { return !s.instructor.exercise()->monitor().over(); },
     {"2027-01-03-1015.txt", "2027-01-03-1015.pdf"}},
    {"LoadingAReadyState",
     Step::LoadState,
     [](Station& s) {
         s.instructor.openStation();
         s.click("Button12");
     },
     [](Station& s) { s.instructor.station()->findChild<QMenu*>("ReadyStatesMenu")->actions().front()->trigger(); },
     [](Station& s) { return s.instructor.log().entries().front().kind == TimelineKind::Loaded; },
     {"sesja.txt"}},
    {"ClosingAnExerciseOver",
     Step::CloseExercise,
     [](Station& s) {
         s.startExercise();
         s.endExercise();
     },
     [](Station& s) { s.dockButton(ExerciseDock::tr("&Zamknij ćwiczenie"))->click(); },
     [](Station& s) { return s.instructor.exercise() == nullptr; },
     {"2027-01-03-1015.pdf"}},
};

const AnswerCase kAnswers[] = {
    {"Save", Answer::Save, AnswerCase::Save::Into, true, true},
    {"SaveWithTheFileDialogCancelled", Answer::Save, AnswerCase::Save::Cancelled, false, false},
    {"SaveThatFails", Answer::Save, AnswerCase::Save::Failing, false, false},
    {"Discard", Answer::Discard, AnswerCase::Save::Into, true, false},
    {"Cancel", Answer::Cancel, AnswerCase::Save::Into, false, false},
};

class EveryQuestion : public Station, public testing::WithParamInterface<std::tuple<Situation, AnswerCase>> {};

TEST_P(EveryQuestion, TheAnswerDecidesWhatIsSavedAndWhetherTheStepGoesOn)
{
    const auto& [situation, answer] = GetParam();
    situation.before(*this);
    dialogs->answer = answer.answer;
    dialogs->folder = answer.save == AnswerCase::Save::Cancelled ? QString()
                      : answer.save == AnswerCase::Save::Failing ? dir.filePath(QStringLiteral("missing"))
                                                                 : dir.path();
    situation.take(*this);
    settle();
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked.front().step, situation.step);
    EXPECT_EQ(situation.wentOn(*this), answer.goesOn);
    for (const char* file : situation.files)
        EXPECT_EQ(saved(file), answer.saves) << file;
    EXPECT_EQ(dialogs->warnings, answer.save == AnswerCase::Save::Failing ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Station, EveryQuestion,
                         testing::Combine(testing::ValuesIn(kSituations), testing::ValuesIn(kAnswers)),
                         [](const testing::TestParamInfo<std::tuple<Situation, AnswerCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// What is unsaved: an input since the session started or was saved; nothing else asks.
struct UnsavedCase {
    const char* name;
    std::function<void(Station&)> act;
    bool asked;
};

const UnsavedCase kUnsaved[] = {
    {"NothingDone", [](Station& s) { s.step(30); }, false},
    {"AClick", [](Station& s) { s.click("Button12"); }, true},
    {"AClickThenSaved",
     [](Station& s) {
         s.click("Button12");
         s.step(5);
         ASSERT_TRUE(s.instructor.unsaved().saveSession(nullptr));
         s.step(5);  // time alone adds no input
     },
     false},
    {"SavedThenAClick",
     [](Station& s) {
         s.click("Button12");
         ASSERT_TRUE(s.instructor.unsaved().saveSession(nullptr));
         s.click("Button11");
     },
     true},
    {"AScheduledFaultActed",
     [](Station& s) {
         s.instructor.scheduleFault({FaultKind::Loss, 2, 3});
         s.step(5);
     },
     true},
    {"AStateLoadedAfterClicks",
     [](Station& s) {
         s.click("Button12");
         const SavedState ready = normalOperation();
         s.instructor.loadState(ready.state, ready.tick, QStringLiteral("Praca normalna"));
     },
     false},
    // Cut back before the saved inputs, the session holds only saved ones; a new click is not saved anywhere.
    {"ContinuedBeforeTheSavedClicksThenAClick",
     [](Station& s) {
         s.step(5);
         s.click("Button12");
         s.step(5);
         ASSERT_TRUE(s.instructor.unsaved().saveSession(nullptr));
         s.instructor.rewind(2);
         s.instructor.continueFromHere();
         s.click("Button14");
     },
     true},
};

class WhatIsUnsaved : public Station, public testing::WithParamInterface<UnsavedCase> {};

TEST_P(WhatIsUnsaved, ClosingTheDeviceWindowAsksOnlyThen)
{
    dialogs->folder = dir.path();
    dialogs->answer = Answer::Cancel;
    GetParam().act(*this);
    const bool closed = form.close();
    EXPECT_EQ(dialogs->asked.size(), GetParam().asked ? 1u : 0u);
    EXPECT_EQ(closed, !GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(Station, WhatIsUnsaved, testing::ValuesIn(kUnsaved), test::caseName);

// Forgetting only ticks after the tick shown loses no input: nothing is asked.
TEST_F(Station, ContinuingFromAfterTheLastClickAsksNothing)
{
    instructor.openStation();
    click("Button12");
    step(20);
    instructor.rewind(10);
    instructor.station()->findChild<BacktrackBar*>()->continueAction()->trigger();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_FALSE(instructor.rewoundTo());
}

TEST_F(Station, ASavedReviewIsClosedWithoutAQuestion)
{
    startExercise();
    endExercise();
    ASSERT_FALSE(dock()->saveHtml(dir.filePath(QStringLiteral("ocena.html"))));
    dockButton(ExerciseDock::tr("&Zamknij ćwiczenie"))->click();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(instructor.exercise(), nullptr);
}

// Breaking off is asked to be sure; yes ends the exercise with the review
// of the run so far, read as "przerwane" with the score it had.
TEST_F(Station, BreakingOffAsksAndShowsTheReviewSoFar)
{
    startExercise();
    step(12);
    auto* breakOff = dockButton(ExerciseDock::tr("&Przerwij ćwiczenie"));
    dialogs->answer = Answer::Cancel;
    breakOff->click();
    settle();
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked.front().step, Step::BreakOff);
    EXPECT_FALSE(instructor.exercise()->monitor().over());

    dialogs->answer = Answer::Discard;
    exerciseAction(StationWindow::tr("&Przerwij ćwiczenie"))->trigger();
    settle();
    ASSERT_EQ(dialogs->asked.size(), 2u);
    const ExerciseMonitor& monitor = instructor.exercise()->monitor();
    EXPECT_EQ(monitor.verdict(), Verdict::BrokenOff);
    EXPECT_EQ(monitor.score(), 100);
    ASSERT_FALSE(monitor.entries().empty());
    EXPECT_EQ(monitor.entries().back().kind, ExerciseEntry::Kind::End);
    EXPECT_EQ(monitor.entries().back().tick, 12);
    EXPECT_EQ(dock()->findChild<QStackedWidget*>()->currentIndex(), 1);
    const QString review = dock()->findChild<QTextBrowser*>()->toPlainText();
    EXPECT_TRUE(review.contains(QStringLiteral("przerwane, 100 z 100"))) << review.toStdString();
    EXPECT_TRUE(review.contains(QStringLiteral("ćwiczenie przerwane: 1,2 s, takt 12"))) << review.toStdString();
    EXPECT_FALSE(exerciseAction(StationWindow::tr("&Przerwij ćwiczenie"))->isEnabled());
    const long long ticks = instructor.clock().ticks();
    step(3);
    EXPECT_EQ(instructor.clock().ticks(), ticks);  // time stops with the exercise
    EXPECT_TRUE(instructor.unsaved().reviewUnsaved());
}

}  // namespace
}  // namespace sekvar
