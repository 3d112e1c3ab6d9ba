/*
 * Sets up a captioned button and offers its key presses to clickOnEnter first.
 */
#include "PushButton.h"

#include "KeyClick.h"
#include "WindowFont.h"

namespace sekvar {

PushButton::PushButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(windowFont());
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(caption.trimmed());
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    // The base class sees a key only when clickOnEnter returns false, so one press is not handled
    // twice.
    if (!clickOnEnter(*this, *event))
        QPushButton::keyPressEvent(event);
}

}  // namespace sekvar
