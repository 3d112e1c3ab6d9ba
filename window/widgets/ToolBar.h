#pragma once

#include <QToolButton>
#include <QWidget>

namespace sekvar {

// A flat button of a tool bar with a centred caption. It springs back after
// each click and never takes the keyboard focus. Its accessible name is its
// caption.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    SpeedButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption);
};

// A strip in the button face colour that holds speed buttons at the places
// given to it.
class ToolBar : public QWidget {
    Q_OBJECT
public:
    ToolBar(QWidget* parent, const QString& name, QRect geometry);

    // The new button belongs to the tool bar; geometry is in its coordinates.
    SpeedButton* addButton(const QString& name, QRect geometry, const QString& caption);
};

}  // namespace sekvar
