#include "TextPage.h"

#include "WindowFont.h"

namespace sekvar {

TextPage::TextPage(QWidget* parent, const QString& name, QRect geometry, NamedColour fill)
    : QPlainTextEdit(parent), m_fill(fill)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(windowFont());
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, toQColor(fill, colours));
    setPalette(colours);
}

void TextPage::setText(const QString& text)
{
    setPlainText(text);
}

}  // namespace sekvar
