#pragma once

class QWidget;

namespace sekvar {

// Shows or hides a control at run time. Leaves the control untouched when it
// already is in the asked state, so that a caller may state the wanted
// visibility on every tick without causing relayouts or repaints.
void setShown(QWidget* widget, bool shown);

// Whether the user could reach the control: neither it nor a parent inside
// the window is hidden (the window itself may be unshown, as offscreen).
bool isReachable(const QWidget* control);

}  // namespace sekvar
