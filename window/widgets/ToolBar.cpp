/*
 * Builds a filled strip and the flat text buttons that become its child widgets.
 */
#include "ToolBar.h"

#include "WindowFont.h"

namespace sekvar {

SpeedButton::SpeedButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption)
    : QToolButton(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setText(caption);
    setFont(windowFont());
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    setCheckable(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(caption.trimmed());
}

ToolBar::ToolBar(QWidget* parent, const QString& name, QRect geometry)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setBackgroundRole(QPalette::Button);
    // A plain child QWidget does not fill its background by default, so the role set above would
    // not show without this.
    setAutoFillBackground(true);
}

SpeedButton* ToolBar::addButton(const QString& name, QRect geometry, const QString& caption)
{
    // A button added once the bar is already visible must be shown explicitly.
    return new SpeedButton(this, name, geometry, caption);
}

}  // namespace sekvar
