/*
 * Builds a label that takes its size from its caption.
 */
#include "StaticText.h"

namespace sekvar {

StaticText::StaticText(QWidget* parent, const QString& name, QPoint topLeft, const QString& caption, const QFont& font)
    : QLabel(caption, parent)
{
    setObjectName(name);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(false);
    move(topLeft);
    // Comes after setFont because the fitted size depends on the font in use.
    adjustSize();
}

}  // namespace sekvar
