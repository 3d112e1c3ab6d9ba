// The application icon: a switchboard cabinet with a lightning bolt, in the
// flat colours of the standard 16-colour palette. One list of shapes on a
// 32-unit square draws it as every picture it is installed as: the 32-pixel
// PNG pixel for pixel, the larger PNGs and the SVG smooth.

#include "Drawing.h"
#include "Pictures.h"

#include <QByteArray>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>
#include <span>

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

// One shape of the icon, in the units of its 32-pixel picture: a box, or a
// polygon when it has points. An outline is black and one unit wide; a
// box's lies just inside the box, a polygon's on the pixels right of and
// below its points, where an aliased pen puts it.
struct IconShape {
    QRect box;
    std::span<const QPoint> points;
    QRgb fill;
    bool outlined;
    // The box keeps square corners; the bolt's sharp tips are cut off
    // rather than drawn as long spikes.
    Qt::PenJoinStyle join;
};

// Painted in this order, each over the ones before.
constexpr std::array<IconShape, 5> kIconShapes{{
    {kIconCabinet, {}, kVgaSilver, true, Qt::MiterJoin},
    {kIconBand, {}, kVgaNavy, false, Qt::MiterJoin},
    {kIconLedRed, {}, kVgaRed, false, Qt::MiterJoin},
    {kIconLedLime, {}, kVgaLime, false, Qt::MiterJoin},
    {{}, kIconBolt, kVgaYellow, true, Qt::BevelJoin},
}};
static_assert(std::ranges::all_of(kIconShapes,
                                  [](const IconShape& shape) { return shape.outlined || shape.points.empty(); }),
              "a polygon is always outlined: only boxes are drawn as a bare fill");

// Where a smooth outline runs: the middle of the pixels an aliased one covers.
QRectF outlinePath(const QRect& box) { return QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5); }
QPolygonF outlinePath(std::span<const QPoint> points)
{
    QPolygonF path;
    for (const QPoint& point : points)
        path << QPointF(point) + QPointF(0.5, 0.5);
    return path;
}

// Pixel for pixel: the picture the window's title bar shows at its own size.
void paintAliased(QPainter& p, const IconShape& shape)
{
    if (!shape.outlined) {
        p.fillRect(shape.box, QColor(shape.fill));
        return;
    }
    p.setPen(QColor(kVgaBlack));
    p.setBrush(QColor(shape.fill));
    if (shape.points.empty())
        p.drawRect(shape.box.adjusted(0, 0, -1, -1));
    else
        p.drawPolygon(QPolygon(shape.points.begin(), shape.points.end()));
}

// Antialiased, on a painter scaled to the picture's size.
void paintSmooth(QPainter& p, const IconShape& shape)
{
    if (!shape.outlined) {
        p.fillRect(shape.box, QColor(shape.fill));
        return;
    }
    QPen pen(QColor(kVgaBlack), 1.0);
    pen.setJoinStyle(shape.join);
    p.setPen(pen);
    p.setBrush(QColor(shape.fill));
    if (shape.points.empty())
        p.drawRect(outlinePath(shape.box));
    else
        p.drawPolygon(outlinePath(shape.points));
}

QString svgColour(QRgb colour) { return QColor(colour).name(QColor::HexRgb); }
QString svgNumber(qreal value) { return QString::number(value, 'g', 6); }

void writeSvgShape(QXmlStreamWriter& xml, const IconShape& shape)
{
    if (shape.points.empty()) {
        const QRectF box = shape.outlined ? outlinePath(shape.box) : QRectF(shape.box);
        xml.writeEmptyElement(QStringLiteral("rect"));
        xml.writeAttribute(QStringLiteral("x"), svgNumber(box.x()));
        xml.writeAttribute(QStringLiteral("y"), svgNumber(box.y()));
        xml.writeAttribute(QStringLiteral("width"), svgNumber(box.width()));
        xml.writeAttribute(QStringLiteral("height"), svgNumber(box.height()));
    } else {
        QStringList points;
        for (const QPointF& point : outlinePath(shape.points))
            points << svgNumber(point.x()) + QLatin1Char(',') + svgNumber(point.y());
        xml.writeEmptyElement(QStringLiteral("polygon"));
        xml.writeAttribute(QStringLiteral("points"), points.join(QLatin1Char(' ')));
    }
    xml.writeAttribute(QStringLiteral("fill"), svgColour(shape.fill));
    if (!shape.outlined)
        return;
    xml.writeAttribute(QStringLiteral("stroke"), svgColour(kVgaBlack));
    xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("stroke-linejoin"),
                       shape.join == Qt::BevelJoin ? QStringLiteral("bevel") : QStringLiteral("miter"));
}

}  // namespace

QImage icon(int scale)
{
    const int side = kIconSide * scale;
    QImage image = blankImage(QSize(side, side), QImage::Format_ARGB32, qRgba(0, 0, 0, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, scale != 1);
    scalePainter(p, scale);
    for (const IconShape& shape : kIconShapes) {
        if (scale == 1)
            paintAliased(p, shape);
        else
            paintSmooth(p, shape);
    }
    return image;
}

QByteArray iconSvg()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    const QString side = QString::number(kIconSide);
    xml.writeAttribute(QStringLiteral("width"), side);
    xml.writeAttribute(QStringLiteral("height"), side);
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %1").arg(side));
    for (const IconShape& shape : kIconShapes)
        writeSvgShape(xml, shape);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace sekvar::pictures
