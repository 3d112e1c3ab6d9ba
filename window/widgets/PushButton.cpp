#include "PushButton.h"

#include "WindowFont.h"

namespace sekvar {

PushButton::PushButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(windowFont());
    setCursor(Qt::PointingHandCursor);
}

}  // namespace sekvar
