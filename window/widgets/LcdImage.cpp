#include "LcdImage.h"

#include "WindowFont.h"

#include <QPainter>

namespace sekvar {

namespace {
// The frame runs on columns 0 and 288 and rows 0 and 95; row 96 stays clear.
constexpr QRect kFrame(0, 0, 289, 96);
constexpr int kFrameWidth = 1;

// Filled as four bars rather than stroked: a stroke is centred on its line,
// so at a device pixel ratio above 1 it would straddle two window pixels. The
// bars cover exactly the frame's window pixels at every ratio.
void paintFrame(QPainter& painter)
{
    const QRect f = kFrame;
    painter.fillRect(QRect(f.left(), f.top(), f.width(), kFrameWidth), Qt::black);
    painter.fillRect(QRect(f.left(), f.bottom() + 1 - kFrameWidth, f.width(), kFrameWidth), Qt::black);
    painter.fillRect(QRect(f.left(), f.top(), kFrameWidth, f.height()), Qt::black);
    painter.fillRect(QRect(f.right() + 1 - kFrameWidth, f.top(), kFrameWidth, f.height()), Qt::black);
}
}  // namespace

LcdImage::LcdImage(QWidget* parent, const QString& name, QRect geometry)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
    paintFrame(painter);
    painter.setPen(Qt::black);
    painter.setFont(lcdFont());
    for (const LcdText& text : m_texts) {
        const QRect box(text.x, text.y, width() - text.x, height() - text.y);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString::fromStdString(text.text));
    }
}

}  // namespace sekvar
