#include "HelpMenu.h"

#include "BacktrackBar.h"
#include "HelpBrowser.h"
#include "Instructor.h"
#include "LiveDiagram.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace sekvar {

namespace {

// The actions of `menu` and of its submenus, in the order they are shown.
void collectActions(const QMenu& menu, QList<QAction*>& into)
{
    for (QAction* action : menu.actions()) {
        if (action->menu())
            collectActions(*action->menu(), into);
        else if (!action->isSeparator() && !into.contains(action))
            into.push_back(action);
    }
}

// A window of text with a close button; links are the caller's to follow.
QDialog* textWindow(QWidget* parent, const QString& name, const QString& title, const QString& html,
                    QTextBrowser** shown)
{
    auto* window = new QDialog(parent);
    window->setObjectName(name);
    window->setWindowTitle(title);
    auto* text = new QTextBrowser;
    text->setObjectName(name + QStringLiteral("Text"));
    text->setAccessibleName(title);
    text->setOpenLinks(false);
    text->setHtml(html);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    layout->addWidget(buttons);
    window->resize(640, 560);
    *shown = text;
    return window;
}

}  // namespace

HelpMenu::HelpMenu(Instructor& instructor, QMainWindow& station)
    : QMenu(tr("Po&moc"), &station)
    , m_instructor(instructor)
    , m_station(station)
{
    setObjectName(QStringLiteral("HelpMenu"));
    QAction* manual = addAction(tr("&Podręcznik"), this, [this] { showManual(); });
    manual->setShortcut(QKeySequence::HelpContents);
    manual->setStatusTip(tr("Otwiera podręcznik (README) dołączony do programu"));
    addAction(tr("&Klawisze"), this, &HelpMenu::showKeys);
    addAction(tr("P&rzewodnik po stanowisku i ćwiczeniach"), this, &HelpMenu::showGuide);
    addSeparator();
    addAction(tr("&O stanowisku"), this, &HelpMenu::showAbout);
}

QList<KeyGroup> HelpMenu::keyGroups() const
{
    const StationActions& time = m_instructor.actions();
    const QList<QAction*> timeActions{time.openStation, time.runFreeze, time.step, time.faster, time.slower};
    QList<QAction*> menus;
    for (const QAction* top : m_station.menuBar()->actions()) {
        if (top->menu())
            collectActions(*top->menu(), menus);
    }
    for (QAction* action : timeActions)
        menus.removeAll(action);
    return {
        {tr("Okno urządzenia"), helpText::deviceKeys()},
        {tr("Czas, w obu oknach"), actionKeys(timeActions)},
        {tr("Menu stanowiska"), actionKeys(menus)},
        {tr("Oś czasu (gdy ma fokus)"), BacktrackBar::keys()},
        {tr("Wykres czasowy (gdy ma fokus; także kółko myszy, przeciąganie i dwuklik)"), LiveDiagram::keys()},
    };
}

HelpBrowser& HelpMenu::showManual(const QString& anchor)
{
    if (!m_browser)
        m_browser = new HelpBrowser(helpFolder(), &m_station);
    m_browser->showSection(anchor);
    m_browser->show();
    m_browser->raise();
    m_browser->activateWindow();
    return *m_browser;
}

void HelpMenu::showKeys()
{
    if (!m_keys) {
        QTextBrowser* text = nullptr;
        m_keys =
            textWindow(&m_station, QStringLiteral("helpKeys"), tr("Klawisze"), helpText::keysHtml(keyGroups()), &text);
    }
    m_keys->show();
    m_keys->raise();
}

// The guide's links name sections of the manual.
void HelpMenu::showGuide()
{
    if (!m_guide) {
        QTextBrowser* text = nullptr;
        m_guide = textWindow(&m_station, QStringLiteral("helpGuide"), tr("Przewodnik po stanowisku i ćwiczeniach"),
                             helpText::guideHtml(), &text);
        connect(text, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            if (link.scheme() == QStringLiteral("readme"))
                showManual(link.path());
        });
    }
    m_guide->show();
    m_guide->raise();
}

void HelpMenu::showAbout()
{
    QMessageBox::about(&m_station, tr("O stanowisku"),
                       tr("Stanowisko instruktora symulatora Sekvar [Q7].\n\n"
                          "Klawisze obu okien zna Pomoc → Klawisze, opis programu Pomoc → Podręcznik."));
}

}  // namespace sekvar
