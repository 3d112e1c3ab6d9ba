#include "Visibility.h"

#include <QWidget>

namespace sekvar {

void setShown(QWidget* widget, bool shown)
{
    if (widget->isHidden() == !shown)
        return;
    widget->setVisible(shown);
}

}  // namespace sekvar
