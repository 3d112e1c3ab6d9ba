/*
 * Paints the LCD's frame and texts on a widget that paints nothing of its own before the first
 * draw(). draw() stores the texts and asks for a repaint; paintEvent() works from the stored list,
 * so a repaint that Qt starts gives the same picture.
 */
#include "LcdImage.h"

#include <QPainter>

namespace sekvar {

namespace {
// The frame runs on columns 0 and 288 and rows 0 and 95; row 96 stays clear.
constexpr QRect kFrame(0, 0, 289, 96);
}  // namespace

LcdImage::LcdImage(QWidget* parent, const QString& name, QRect geometry)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QFont LcdImage::font()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setPixelSize(23);
    return font;
}

void LcdImage::draw(std::vector<LcdText> texts)
{
    m_texts = std::move(texts);
    m_drawn = true;
    update();
}

void LcdImage::paintEvent(QPaintEvent*)
{
    if (!m_drawn)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    // drawRect() with this pen reaches one column and row past its rectangle's size, so 289 x 96
    // is cut to 288 x 95.
    painter.drawRect(kFrame.adjusted(0, 0, -1, -1));
    painter.setFont(font());
    for (const LcdText& text : m_texts) {
        const QRect box(text.x, text.y, width() - text.x, height() - text.y);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         QString::fromStdString(text.text));
    }
}

}  // namespace sekvar
