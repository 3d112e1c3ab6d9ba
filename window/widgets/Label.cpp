#include "Label.h"

#include "WindowFont.h"

namespace sekvar {

Label::Label(QWidget* parent, const QString& name, QRect geometry, const QString& caption, NamedColour background)
    : QLabel(caption, parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(windowFont());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(background, colours));
    setPalette(colours);
    setAutoFillBackground(true);
    // Grows to its caption where the font at hand is wider than the one the
    // layout was measured with, so no caption is cut off.
    resize(qMax(width(), sizeHint().width()), height());
}

}  // namespace sekvar
