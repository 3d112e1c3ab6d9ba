#include "TextPage.h"

#include "WindowFont.h"

namespace sekvar {

namespace {
constexpr qreal kBulletIndent = 16;  // pixels
}  // namespace

TextPage::TextPage(QWidget* parent, const QString& name, QRect geometry, NamedColour fill)
    : QPlainTextEdit(parent)
    , m_fill(fill)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(windowFont());
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Bullet lines put a tab between the bullet and the item: a short indent.
    setTabStopDistance(kBulletIndent);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, toQColor(fill, colours));
    setPalette(colours);
}

}  // namespace sekvar
