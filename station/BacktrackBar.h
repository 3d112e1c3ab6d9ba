#pragma once

#include "KeyHelp.h"

#include <QToolBar>

class QAction;
class QLabel;
class QSlider;

namespace sekvar {

class Instructor;

// The session's time line, under the station's diagram: a slider over every
// tick of the session, from its start (or the last state loaded) to now.
// Moving it back shows the device window and the station as they were at
// that tick; "Kontynuuj stąd" goes on from there, forgetting what came
// after, and "Wróć na koniec" shows the run as it stands again. The slider
// steps a tick with the arrow keys and ten seconds with Page Up (back in
// time) and Page Down (on towards now), as keys() lists them.
class BacktrackBar : public QToolBar {
    Q_OBJECT

public:
    explicit BacktrackBar(Instructor& instructor, QWidget* parent = nullptr);

    QSlider* slider() const { return m_slider; }
    QAction* continueAction() const { return m_continue; }
    QAction* toEndAction() const { return m_toEnd; }
    // The keys of the slider, with what each does.
    static QList<KeyHelp> keys();

    // Brings the slider and its label up to the session: its end while the
    // run is live, the tick shown while it is taken back.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Instructor& m_instructor;
    QSlider* m_slider;
    QLabel* m_shown;
    QAction* m_continue;
    QAction* m_toEnd;
};

}  // namespace sekvar
