#pragma once

class QAbstractButton;
class QKeyEvent;

namespace sekvar {

// Clicks the button on a press of Return or Enter (not on auto-repeat) and
// accepts the event; any other key is left to the button. Space is the
// button's own: it clicks on release.
bool clickOnEnter(QAbstractButton& button, QKeyEvent& event);

}  // namespace sekvar
