// How an exercise starts in the station: frozen, its instruction shown and
// the device held, at the speed its file gives (×1 when none), until the
// trainee begins it with "Rozpocznij" or F5 and gives a name, or none; the
// sitting then names the session and the files offered. In an act exercise
// a hint or a breach holds time while it is open; in a predict exercise it
// does not.

#include "station/ExerciseDock.h"
#include "station/ExerciseRun.h"
#include "station/ExerciseStartBar.h"
#include "station/Instructor.h"
#include "station/StationWindow.h"

#include "TestInputs.h"
#include "cli/CommandLine.h"
#include "exercises/BuiltinExercises.h"
#include "tests/support/CaseName.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace sekvar {
namespace {

using test::PrintTo;

const QDateTime kNine(QDate(2027, 1, 3), QTime(9, 5), QTimeZone(3600));  // at +01:00

class ExerciseStart : public testing::Test {
public:
    ExerciseStart() { instructor.openStation(); }

    TForm1 form;
    Instructor instructor{form.simulation(), form, [] { return TickPacer::Nanoseconds(0); }};

    void start(const std::string& body)
    {
        instructor.startExercise(test::trialExercise(body), test::normalOperation(), 500, QStringLiteral("proba"));
        settle();
    }
    void click(const char* name) { form.findChild<QAbstractButton*>(name)->click(); }
    void settle() { QCoreApplication::processEvents(); }
    ExerciseRun& run() { return *instructor.exercise(); }
    ExerciseDock& dock() { return *instructor.station()->findChild<ExerciseDock*>(); }
    ExerciseStartBar& startBar() { return *dock().findChild<ExerciseStartBar*>(); }
    QPushButton* hintButton()
    {
        for (auto* button : dock().findChildren<QPushButton*>())
            if (button->text().startsWith(QStringLiteral("Po&dpowiedź")))
                return button;
        return nullptr;
    }
    // Once the dialog asking for the trainee is open: `act` on it (type a name, accept or cancel).
    // The timer goes with the fixture's window, so one left unfired ends with its test.
    void whenAsked(std::function<void(QInputDialog&)> act)
    {
        QTimer::singleShot(0, &form, [act] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
    }
};

TEST_F(ExerciseStart, WaitsFrozenWithItsInstructionAndTheDeviceHeld)
{
    instructor.clock().setSpeed(5);
    instructor.clock().run();
    start("time 30 s\nhint 10 Przejdź na pracę ręczną.\n");
    EXPECT_FALSE(instructor.clock().running());
    EXPECT_TRUE(run().waiting());
    EXPECT_TRUE(dock().isVisible());
    EXPECT_TRUE(startBar().isVisible());
    bool instructionShown = false;
    for (const QLabel* label : dock().findChildren<QLabel*>())
        instructionShown |= label->isVisible() && label->text() == QStringLiteral("Ćwiczenie próbne.");
    EXPECT_TRUE(instructionShown);

    // Nothing moves: not a step, not a click on the device, not a hint.
    EXPECT_FALSE(instructor.actions().step->isEnabled());
    instructor.clock().step();
    EXPECT_EQ(instructor.clock().ticks(), 500);
    click("Button17");
    EXPECT_TRUE(form.state().AutoMode);
    EXPECT_TRUE(instructor.session().clicks().empty());
    ASSERT_NE(hintButton(), nullptr);
    EXPECT_FALSE(hintButton()->isEnabled());
    EXPECT_FALSE(run().takeHint());
    EXPECT_TRUE(instructor.actions().runFreeze->isEnabled());
}

struct Beginning {
    const char* name;
    void (*press)(ExerciseStart&, Instructor&, ExerciseStartBar&);
    const char* typed;
};

class BeginsOn : public ExerciseStart, public testing::WithParamInterface<Beginning> {};

TEST_P(BeginsOn, AskingWhoSitsIt)
{
    start("time 30 s\nhint 10 Przejdź na pracę ręczną.\n");
    const QString typed = QString::fromUtf8(GetParam().typed);
    whenAsked([typed](QInputDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->accessibleName().isEmpty());
        name->setText(typed);
        dialog.accept();
    });
    GetParam().press(*this, instructor, startBar());
    settle();
    EXPECT_FALSE(run().waiting());
    EXPECT_TRUE(instructor.clock().running());
    EXPECT_FALSE(startBar().isVisible());
    EXPECT_EQ(run().sitting().trainee, typed.trimmed().toStdString());
    EXPECT_EQ(run().sitting().startedAt.size(), std::string("2027-01-03 10:15").size());
    EXPECT_TRUE(hintButton()->isEnabled());
    click("Button17");
    EXPECT_FALSE(form.state().AutoMode) << "the device is the trainee's";
}

INSTANTIATE_TEST_SUITE_P(
    Station, BeginsOn,
    testing::Values(
        Beginning{"TheButton", [](ExerciseStart&, Instructor&, ExerciseStartBar& bar) { bar.beginButton()->click(); },
                  "Jan Kowalski"},
        Beginning{"F5", [](ExerciseStart&, Instructor& i, ExerciseStartBar&) { i.actions().runFreeze->trigger(); },
                  "  Łucja Żółć  "},
        Beginning{"NoName", [](ExerciseStart&, Instructor& i, ExerciseStartBar&) { i.actions().runFreeze->trigger(); },
                  ""}),
    test::caseName);

TEST_F(ExerciseStart, ACancelledNameLeavesItWaiting)
{
    start("time 30 s\n");
    whenAsked([](QInputDialog& dialog) { dialog.reject(); });
    instructor.actions().runFreeze->trigger();
    settle();
    EXPECT_TRUE(run().waiting());
    EXPECT_FALSE(instructor.clock().running());
    EXPECT_TRUE(startBar().isVisible());
}

// The name given is offered again for the next exercise of the same run of the program.
TEST_F(ExerciseStart, OffersTheLastNameForTheNextExercise)
{
    start("time 30 s\n");
    whenAsked([](QInputDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(QStringLiteral("Ola Nowak"));
        dialog.accept();
    });
    startBar().begin();
    start("time 20 s\n");
    QString offered;
    whenAsked([&offered](QInputDialog& dialog) {
        offered = dialog.findChild<QLineEdit*>()->text();
        dialog.accept();
    });
    startBar().begin();
    EXPECT_EQ(offered, QStringLiteral("Ola Nowak"));
    EXPECT_EQ(run().sitting().trainee, "Ola Nowak");
}

// A question due at the very start waits for the trainee too, and is asked once the exercise begins.
TEST_F(ExerciseStart, AQuestionAtTheStartIsAskedOnceBegun)
{
    start("time 30 s\npredict at 0 s breaker 20\n");
    EXPECT_FALSE(run().asking());
    instructor.beginExercise({}, kNine);
    settle();
    EXPECT_TRUE(run().asking());
    EXPECT_FALSE(instructor.clock().running());
    EXPECT_TRUE(form.simulation().inputsHeld());
}

struct Pace {
    const char* name;
    const char* lines;
    int instructorsSpeed;  // an index into kSpeeds, -1 for flat out
    double speed;
};

class RunsAt : public ExerciseStart, public testing::WithParamInterface<Pace> {};

// Whatever speed the instructor left, an exercise runs at its own.
TEST_P(RunsAt, TheExercisesSpeed)
{
    if (GetParam().instructorsSpeed < 0)
        instructor.clock().setFlatOut(true);
    else
        instructor.clock().setSpeed(GetParam().instructorsSpeed);
    start(std::string("time 30 s\n") + GetParam().lines);
    instructor.beginExercise({}, kNine);
    EXPECT_FALSE(instructor.clock().flatOut());
    EXPECT_EQ(kSpeeds.at(static_cast<std::size_t>(instructor.clock().speed())), GetParam().speed);
    instructor.station()->refresh();
    auto* shown = instructor.station()->findChild<QComboBox*>(QStringLiteral("timeSpeed"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->currentIndex(), instructor.clock().speed());
}

INSTANTIATE_TEST_SUITE_P(Station, RunsAt,
                         testing::Values(Pace{"OnesOwnAfterFive", "", 5, 1}, Pace{"OnesOwnAfterFlatOut", "", -1, 1},
                                         Pace{"GivenAfterSlow", "speed 2\n", 1, 2},
                                         Pace{"GivenAfterFlatOut", "speed 0.5\n", -1, 0.5}),
                         test::caseName);

struct Reading {
    const char* name;
    const char* lines;
    bool (*open)(ExerciseStart&);  // opens the message; false when it cannot
    bool holds;
};

class AMessage : public ExerciseStart, public testing::WithParamInterface<Reading> {
protected:
    // The message open: whether time ran and whether it held the device; then it is closed.
    void readAndClose()
    {
        for (auto* box : dock().findChildren<QMessageBox*>()) {
            if (!box->isVisible())
                continue;
            ranWhileOpen = instructor.clock().running();
            modal = box->windowModality() == Qt::ApplicationModal;
            seen = true;
            box->button(QMessageBox::Ok)->click();
        }
    }
    bool seen = false, ranWhileOpen = false, modal = false;
};

// In an act exercise time stands still while the message is open and goes
// on once it is closed; in a predict exercise it goes on all along.
TEST_P(AMessage, HoldsTimeWhileOpenOnlyInAnActExercise)
{
    start(std::string("time 30 s\nhint 10 Przejdź na pracę ręczną.\nlimit joined 10\n") + GetParam().lines);
    instructor.beginExercise({}, kNine);
    ASSERT_TRUE(instructor.clock().running());
    QTimer::singleShot(0, [this] { readAndClose(); });  // a message shown with exec() is read from within
    ASSERT_TRUE(GetParam().open(*this));
    settle();
    readAndClose();  // one shown without
    ASSERT_TRUE(seen);
    EXPECT_EQ(ranWhileOpen, !GetParam().holds);
    EXPECT_TRUE(modal || !GetParam().holds) << "a message that holds time holds the device too";
    EXPECT_TRUE(instructor.clock().running());
}

bool takeHint(ExerciseStart& test)
{
    QPushButton* hint = test.hintButton();
    if (!hint)
        return false;
    hint->click();
    return true;
}

bool joinSupplies(ExerciseStart& test)
{
    test.click("Button17");  // manual operation
    test.click("Button7");   // W4 closed: U1 and U2 joined
    return true;
}

INSTANTIATE_TEST_SUITE_P(Station, AMessage,
                         testing::Values(Reading{"HintInAnAct", "", takeHint, true},
                                         Reading{"HintInAPredict", "predict at 20 s breaker 10\n", takeHint, false},
                                         Reading{"BreachInAnAct", "", joinSupplies, true},
                                         Reading{"BreachInAPredict", "predict at 20 s breaker 10\n", joinSupplies,
                                                 false}),
                         test::caseName);

struct Named {
    const char* name;
    const char* trainee;
    const char* stem;
    const char* heading;  // the session's comment lines after its first
};

class TheSitting : public ExerciseStart, public testing::WithParamInterface<Named> {};

TEST_P(TheSitting, NamesTheSessionAndTheFilesOffered)
{
    start("time 30 s\n");
    instructor.beginExercise(QString::fromUtf8(GetParam().trainee), kNine);
    const Sitting expected{
        GetParam().trainee, "2027-01-03 09:05", "proba", "Próba", std::string(cli::programVersion()), {}, "+01:00"};
    EXPECT_EQ(run().sitting(), expected);
    for (const char* suffix : {".pdf", ".html", ".txt"})
        EXPECT_EQ(run().fileName(QString::fromLatin1(suffix)), QString::fromUtf8(GetParam().stem) + suffix);

    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("sesja.txt")).toStdString();
    ASSERT_FALSE(instructor.saveSession(path));
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string session = text.str();
    const std::size_t first = session.find('\n') + 1;
    const std::string heading = std::string(GetParam().heading) + "# program: sekvar-simulator "
                                + std::string(cli::programVersion()) + "\nstart ";
    EXPECT_EQ(session.substr(first, heading.size()), heading) << session;
}

INSTANTIATE_TEST_SUITE_P(
    Station, TheSitting,
    testing::Values(
        Named{"Named", "Jan Kowalski", "jan-kowalski-proba-2027-01-03-0905",
              "# uczeń: Jan Kowalski\n# ćwiczenie: proba \"Próba\"\n# rozpoczęte: 2027-01-03 09:05 +01:00\n"},
        Named{"Unnamed", "", "proba-2027-01-03-0905",
              "# ćwiczenie: proba \"Próba\"\n# rozpoczęte: 2027-01-03 09:05 +01:00\n"},
        Named{"PolishAndSlashes", "Żaneta/Łoś", "zaneta-los-proba-2027-01-03-0905",
              "# uczeń: Żaneta/Łoś\n# ćwiczenie: proba \"Próba\"\n# rozpoczęte: 2027-01-03 09:05 +01:00\n"}),
    test::caseName);

// A built-in exercise from the station's menu is named as its file is, without ".txt".
TEST_F(ExerciseStart, ABuiltInIsNamedAsItsFile)
{
    auto* menu = instructor.station()->menuBar()->findChild<QMenu*>(QStringLiteral("ExercisesMenu"));
    ASSERT_NE(menu, nullptr);
    menu->actions().front()->trigger();
    ASSERT_NE(instructor.exercise(), nullptr);
    EXPECT_EQ(run().sitting().exerciseName, builtinExercises().front().name);
    EXPECT_TRUE(run().waiting());
}

// It comes with the run of its model solution, played before it starts, to
// its time limit, for the review to show beside the trainee's.
TEST_F(ExerciseStart, ABuiltInComesWithItsModelsRun)
{
    auto* menu = instructor.station()->menuBar()->findChild<QMenu*>(QStringLiteral("ExercisesMenu"));
    ASSERT_NE(menu, nullptr);
    menu->actions().front()->trigger();
    ASSERT_NE(instructor.exercise(), nullptr);
    ASSERT_NE(run().model(), nullptr);
    EXPECT_EQ(run().model()->run.lastTick, run().monitor().exercise().timeLimit);
    EXPECT_FALSE(run().model()->actions.empty());  // praca-reczna: the model switches by hand
}

}  // namespace
}  // namespace sekvar
