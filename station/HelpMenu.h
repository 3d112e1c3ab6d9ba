#pragma once

#include "HelpTexts.h"

#include <QMenu>

class QMainWindow;

namespace sekvar {

class HelpBrowser;
class Instructor;

// The station's menu "Pomoc": the manual (the README shipped with the
// program, HelpBrowser), the keys of both windows, a short guide to the
// station and the exercises, and "O stanowisku". Each window it opens is
// made the first time it is asked for.
//
// The keys are collected from where they are defined: the shortcuts of the
// time actions and of the station's menus, and the keys of the time line and
// the diagram from their own tables.
class HelpMenu : public QMenu {
    Q_OBJECT

public:
    HelpMenu(Instructor& instructor, QMainWindow& station);

    // The keys of both windows, group by group.
    QList<KeyGroup> keyGroups() const;
    // The manual, made if it was not, showing the README's heading `anchor`
    // (from the top when empty).
    HelpBrowser& showManual(const QString& anchor = {});

private:
    void showKeys();
    void showGuide();
    void showAbout();

    Instructor& m_instructor;
    QMainWindow& m_station;
    HelpBrowser* m_browser = nullptr;
    QDialog* m_keys = nullptr;
    QDialog* m_guide = nullptr;
};

}  // namespace sekvar
