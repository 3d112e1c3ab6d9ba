// The application icon: a switchboard cabinet with a lightning bolt, in the
// flat colours of the standard 16-colour palette, 32 x 32.

#include "Drawing.h"
#include "Pictures.h"

#include <QRect>

namespace sekvar::pictures {

namespace {

constexpr int kIconSide = 32;
constexpr QRect kIconCabinet{5, 1, 22, 30};
constexpr QRect kIconBand{6, 2, 20, 6};
constexpr QRect kIconLedRed{19, 4, 2, 2};
constexpr QRect kIconLedLime{22, 4, 2, 2};
constexpr std::array<QPoint, 7> kIconBolt{{
    {18, 10},
    {10, 20},
    {15, 20},
    {12, 28},
    {22, 16},
    {17, 16},
    {21, 10},
}};

}  // namespace

QImage icon()
{
    const QSize size(kIconSide, kIconSide);
    QImage image = blankImage(size, QImage::Format_ARGB32, qRgba(0, 0, 0, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(kVgaBlack));
    p.setBrush(QColor(kVgaSilver));
    p.drawRect(kIconCabinet.adjusted(0, 0, -1, -1));
    p.fillRect(kIconBand, QColor(kVgaNavy));
    p.fillRect(kIconLedRed, QColor(kVgaRed));
    p.fillRect(kIconLedLime, QColor(kVgaLime));
    p.setBrush(QColor(kVgaYellow));
    p.drawPolygon(toPolygon(kIconBolt));
    return image;
}

}  // namespace sekvar::pictures
