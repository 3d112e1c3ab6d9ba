// Ćwiczenia → Wyniki grupy…: a class folder graded and shown as the table
// of trainees and exercises, the sessions not graded listed with why, and
// each review opened from its cell by Enter; and a session the station
// saves from an exercise file grades in a class by the file it names.

#include "station/ClassResultsDialog.h"
#include "station/Instructor.h"

#include "exercises/ExerciseReader.h"
#include "grading/ClassGrading.h"
#include "window/TForm1.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace sekvar {
namespace {

const QString kGroup = QStringLiteral(SEKVAR_CLASS_FOLDER);

QString cellText(QTableView* table, int row, int column, int role = Qt::DisplayRole)
{
    return table->model()->index(row, column).data(role).toString();
}

TEST(ClassResults, ShowsTheBestScoreOfEachTraineeInEachExercise)
{
    ClassResultsDialog dialog;
    dialog.load(kGroup);
    QTableView* table = dialog.table();
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("Kowalski, Jan \"Kuba\""));
    EXPECT_EQ(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("Łucja Żółć"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("zanik-u2"));
    EXPECT_EQ(cellText(table, 0, 2), QStringLiteral("100 (podejścia: 2)"));
    EXPECT_EQ(cellText(table, 1, 1), QStringLiteral("15 (podejścia: 1)"));
    EXPECT_EQ(cellText(table, 0, 0), QStringLiteral("—"));
    EXPECT_EQ(cellText(table, 1, 1, Qt::AccessibleTextRole),
              QStringLiteral("Łucja Żółć, zanik-u1: najlepszy wynik 15 z 100, niezaliczone, podejścia: 1; "
                             "Enter otwiera ocenę"));
    EXPECT_FALSE(table->accessibleName().isEmpty());
    EXPECT_FALSE(dialog.ungraded()->accessibleName().isEmpty());
}

TEST(ClassResults, ListsTheSessionsNotGradedWithWhy)
{
    ClassResultsDialog dialog;
    dialog.load(kGroup);
    QListWidget* ungraded = dialog.ungraded();
    ASSERT_EQ(ungraded->count(), 3);
    EXPECT_EQ(ungraded->item(1)->text(),
              QStringLiteral("\"nowak-zly-wiersz.txt\": line 8: unknown control \"Button99\""));
    // A session naming no exercise: what the instructor can do, not the grader's option.
    EXPECT_TRUE(ungraded->item(2)->text().startsWith(
        QStringLiteral("\"stara-sesja.txt\": sesja nie wskazuje ćwiczenia, które da się tu odnaleźć")));
    EXPECT_TRUE(dialog.findChild<QLabel*>()->text().contains(QStringLiteral("ocenione: 5, nieocenione: 3")));

    dialog.load(kGroup + QStringLiteral("/brak"));
    EXPECT_EQ(ungraded->count(), 0);
    EXPECT_EQ(dialog.table()->model()->rowCount(), 0);
    EXPECT_TRUE(dialog.findChild<QLabel*>()->text().startsWith(QStringLiteral("Nie oceniono: cannot read the folder")));
}

TEST(ClassResults, OpensTheReviewOfACellWithEnter)
{
    ClassResultsDialog dialog;
    dialog.load(kGroup);
    dialog.show();
    QTableView* table = dialog.table();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 2));
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter pressed a button of the window too";
    const auto windows = dialog.findChildren<QDialog*>();
    ASSERT_EQ(windows.size(), 1);
    auto* review = windows.front()->findChild<QTextBrowser*>();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->toPlainText().contains(QStringLiteral("zaliczone, 100 z 100 punktów")))
        << review->toPlainText().toStdString();
    EXPECT_TRUE(review->toPlainText().contains(QStringLiteral("Kowalski, Jan \"Kuba\"")));
    // The same review asked again (a double click is a click and an
    // activation) is the window open already; a cell not sat has none.
    EXPECT_EQ(dialog.openReview(table->model()->index(0, 2)), windows.front());
    EXPECT_EQ(dialog.findChildren<QDialog*>().size(), 1);
    EXPECT_EQ(dialog.openReview(table->model()->index(0, 0)), nullptr);
}

TEST(ClassResults, GradeASessionSavedFromAnExerciseFileByTheFileItNames)
{
    QTemporaryDir folder;
    const QString exerciseFile = folder.filePath(QStringLiteral("moje-cwiczenie.txt"));
    ASSERT_TRUE(QFile::copy(kGroup + QStringLiteral("/moje-cwiczenie.txt"), exerciseFile));
    auto read = readHashedExerciseFile(exerciseFile.toStdString());
    ASSERT_TRUE(read) << read.refusal()->text();
    const HashedExercise& hashed = *read;
    const auto start = readExerciseStart(hashed.exercise.start, exerciseFile.toStdString());
    ASSERT_TRUE(start) << start.refusal()->text();
    const SavedState& saved = *start;

    TForm1 form;
    Instructor instructor{form.simulation(), form, [] { return TickPacer::Nanoseconds(0); }};
    instructor.startExercise(hashed.exercise, saved.state, saved.tick, QStringLiteral("moje-cwiczenie"),
                             {"moje-cwiczenie.txt", hashed.sha256});
    instructor.beginExercise(QStringLiteral("Ola"), QDateTime(QDate(2027, 1, 5), QTime(8, 30)));
    ASSERT_FALSE(instructor.saveSession(folder.filePath(QStringLiteral("ola.txt")).toStdString()));

    auto grades = gradeClass({folder.path().toStdString()});
    ASSERT_TRUE(grades) << grades.refusal()->text();
    const ClassGrades& graded = *grades;
    ASSERT_EQ(graded.ungraded.size(), 0u) << graded.ungraded.front().reason;
    ASSERT_EQ(graded.graded.size(), 1u);
    const Sitting& sitting = graded.graded.front().sitting;
    EXPECT_EQ(sitting.trainee, "Ola");
    EXPECT_EQ(sitting.startedAt, "2027-01-05 08:30");
    EXPECT_EQ(sitting.exerciseFile, (ExerciseFileId{"moje-cwiczenie.txt", hashed.sha256}));

    // Another text under the file's name is not the exercise the session was sat with.
    QFile changed(exerciseFile);
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("# zmienione\n");
    changed.close();
    auto again = gradeClass({folder.path().toStdString()});
    ASSERT_TRUE(again) << again.refusal()->text();
    ASSERT_EQ(again->ungraded.size(), 1u);
    EXPECT_TRUE(again->ungraded.front().reason.ends_with("its SHA-256 differs"));
}

}  // namespace
}  // namespace sekvar
