#include "ClassResultsDialog.h"

#include "ClassResultsModel.h"
#include "ReviewDocument.h"
#include "cli/Quote.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace sekvar {

ClassResultsDialog::ClassResultsDialog(QWidget* parent)
    : QDialog(parent)
    , m_model(new ClassResultsModel(this))
    , m_summary(new QLabel)
    , m_table(new QTableView)
    , m_ungraded(new QListWidget)
{
    setWindowTitle(tr("Wyniki grupy"));
    resize(820, 560);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_table->setModel(m_model);
    m_table->setAccessibleName(tr("Wyniki: uczniowie i ćwiczenia"));
    m_table->setAccessibleDescription(tr("Najlepszy wynik ucznia w ćwiczeniu; Enter lub kliknięcie otwiera ocenę"));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ungraded->setAccessibleName(tr("Sesje nieocenione"));
    m_ungraded->setWordWrap(true);  // a reason is read whole, without scrolling sideways
    auto* ungradedLabel = new QLabel(tr("Sesje &nieocenione:"));
    ungradedLabel->setBuddy(m_ungraded);
    auto* tableLabel = new QLabel(tr("&Uczniowie i ćwiczenia:"));
    tableLabel->setBuddy(m_table);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Enter in the table opens a review: no button of the window is to take it.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    QPushButton* choose = buttons->addButton(tr("&Wybierz folder…"), QDialogButtonBox::ActionRole);
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &ClassResultsDialog::chooseFolder);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table, &QTableView::activated, this, &ClassResultsDialog::openReview);
    connect(m_table, &QTableView::clicked, this, &ClassResultsDialog::openReview);

    auto* box = new QVBoxLayout(this);
    box->addWidget(m_summary);
    box->addWidget(tableLabel);
    box->addWidget(m_table, 3);
    box->addWidget(ungradedLabel);
    box->addWidget(m_ungraded, 1);
    box->addWidget(buttons);
}

ClassResultsDialog::~ClassResultsDialog() = default;

// The reviews shown are of grades about to go: their windows go with them.
void ClassResultsDialog::closeReviews()
{
    for (auto& [session, window] : m_reviews) {
        if (window)
            window->close();
    }
    m_reviews.clear();
}

bool ClassResultsDialog::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Folder sesji grupy"));
    if (folder.isEmpty())
        return false;
    load(folder);
    return true;
}

void ClassResultsDialog::load(const QString& folder)
{
    auto graded = gradeClass({folder.toStdString()});
    closeReviews();
    m_ungraded->clear();
    if (const auto* refusal = graded.refusal()) {
        m_model->show({});
        m_summary->setText(tr("Nie oceniono: %1").arg(QString::fromStdString(refusal->text())));
        return;
    }
    m_model->show(*std::move(graded));
    const ClassGrades& grades = m_model->grades();
    for (const UngradedSession& session : grades.ungraded) {
        const QString file = QString::fromStdString(cli::quotePath(session.file));
        // The grader's own advice is an option of sekvar-trace, which the window has not.
        m_ungraded->addItem(session.exerciseUnknown
                                ? tr("%1: sesja nie wskazuje ćwiczenia, które da się tu odnaleźć (wbudowanego ani "
                                     "pliku ćwiczenia w tym folderze); oceń ją poleceniem sekvar-trace --exercise")
                                      .arg(file)
                                : file + QStringLiteral(": ") + QString::fromStdString(session.reason));
    }
    m_summary->setText(tr("Folder %1: sesje ocenione: %2, nieocenione: %3.")
                           .arg(QString::fromStdString(cli::quotePath(folder.toStdString())))
                           .arg(grades.graded.size())
                           .arg(grades.ungraded.size()));
    if (m_model->rowCount() > 0 && m_model->columnCount() > 0)
        m_table->setCurrentIndex(m_model->index(0, 0));
}

QDialog* ClassResultsDialog::openReview(const QModelIndex& index)
{
    const GradedSession* session = m_model->bestAt(index);
    if (!session)
        return nullptr;
    if (QDialog* open = m_reviews[session]) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new QDialog(this);
    m_reviews[session] = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("Ocena: %1").arg(QString::fromStdString(session->file)));
    window->resize(760, 640);
    auto* review = new QTextBrowser;
    review->setAccessibleName(tr("Ocena ćwiczenia"));
    review->setHtml(reviewForScreen(*review->document(), {session->grading->monitor(), session->grading->recorder(),
                                                          session->sitting, session->modelRun()}));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Enter in the table opens a review: no button of the window is to take it.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    auto* box = new QVBoxLayout(window);
    box->addWidget(review);
    box->addWidget(buttons);
    window->show();
    review->setFocus(Qt::OtherFocusReason);
    return window;
}

}  // namespace sekvar
