/*
 * Works from each widget's own hidden flag, not from what is on screen.
 */
#include "Visibility.h"

#include <QWidget>

namespace sekvar {

void setShown(QWidget* widget, bool shown)
{
    // isVisible() would also be false under a hidden parent, so it could not tell the control's
    // own state.
    if (widget->isHidden() == !shown)
        return;
    widget->setVisible(shown);
}

bool isReachable(const QWidget* control)
{
    for (const QWidget* w = control; !w->isWindow(); w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

}  // namespace sekvar
