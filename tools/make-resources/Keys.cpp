// The four arrow keys: a rounded frame, the arrow turned to its direction and
// a plus or minus sign in its shaft, on the pale ground that the window keys
// out. Drawn pointing up around the key's centre, then turned.

#include "Drawing.h"
#include "Pictures.h"

#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <stdexcept>
#include <string>
#include <vector>

namespace sekvar::pictures {

namespace {

// Key geometry: 56 x 56.
constexpr int kKeySide = 56;
constexpr QPoint kKeyCentre{28, 28};
struct FrameRing {
    int inset;
    qreal radius;
    bool ink;  // true: frame colour, false: key face
};
constexpr std::array<FrameRing, 4> kKeyFrame{{
    {0, 10.0, true},
    {3, 7.5, false},
    {5, 6.0, true},
    {7, 4.5, false},
}};
constexpr std::array<QPointF, 7> kArrowUp{{
    {0, -17},
    {15, -2},
    {9, -2},
    {9, 17},
    {-9, 17},
    {-9, -2},
    {-15, -2},
}};
constexpr qreal kArrowPenWidth = 2.0;  // even width on whole coordinates: crisp straight edges
constexpr QPoint kSignOffset{0, 7};    // relative to the key centre, arrow up
constexpr int kSignHalfLength = 5;
constexpr int kSignThickness = 4;

void drawKeyFrame(QPainter& p, QRgb ink)
{
    // Aliased, so the pale corners stay exactly the colour the window keys
    // out and no blended fringe is left around the key.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const FrameRing& ring : kKeyFrame) {
        const qreal side = kKeySide - 2 * ring.inset;
        const QRectF area(ring.inset, ring.inset, side, side);
        p.setBrush(QColor(ring.ink ? ink : kKeyFace));
        p.drawRoundedRect(area, ring.radius, ring.radius);
    }
}

QTransform keyTurn(int quarterTurns)
{
    QTransform turn;
    turn.translate(kKeyCentre.x(), kKeyCentre.y());
    turn.rotate(90.0 * quarterTurns);
    return turn;
}

void drawArrow(QPainter& p, QRgb ink, int quarterTurns)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(QColor(ink), kArrowPenWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(QColor(kKeyFace));
    const QPolygonF arrow(kArrowUp.begin(), kArrowUp.end());
    p.drawPolygon(keyTurn(quarterTurns).map(arrow));
}

// The sign sits in the arrow's shaft but is always drawn upright.
void drawSign(QPainter& p, QRgb ink, int quarterTurns, bool plus)
{
    const QPoint c = keyTurn(quarterTurns).map(kSignOffset);
    const int length = 2 * kSignHalfLength;
    const int half = kSignThickness / 2;
    const QRect across(c.x() - kSignHalfLength, c.y() - half, length, kSignThickness);
    const QRect upright(c.x() - half, c.y() - kSignHalfLength, kSignThickness, length);
    p.fillRect(across, QColor(ink));
    if (plus)
        p.fillRect(upright, QColor(ink));
}

int countPale(const QImage& key)
{
    int count = 0;
    for (int y = 0; y < key.height(); ++y)
        for (int x = 0; x < key.width(); ++x)
            count += key.pixel(x, y) == kGround;
    return count;
}

// Pale pixels joined to one of the picture's corners (4-neighbourhood).
int countPaleFromCorners(const QImage& key)
{
    const QRect area = key.rect();
    std::vector<bool> seen(std::size_t(area.width() * area.height()), false);
    std::vector<QPoint> todo{area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()};
    int count = 0;
    while (!todo.empty()) {
        const QPoint pt = todo.back();
        todo.pop_back();
        if (!area.contains(pt) || key.pixel(pt) != kGround)
            continue;
        const std::size_t index = std::size_t(pt.y() * area.width() + pt.x());
        if (seen[index])
            continue;
        seen[index] = true;
        ++count;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            todo.push_back(pt + step);
    }
    return count;
}

// The window keys out the colour of the bottom-left pixel, so that pixel must
// be the pale ground and no pale pixel may sit inside the frame.
void checkKeyBackground(const QImage& key, const std::string& name)
{
    if (key.pixel(0, key.height() - 1) != kGround)
        throw std::runtime_error(name + ": bottom-left pixel is not the ground colour");
    if (countPale(key) != countPaleFromCorners(key))
        throw std::runtime_error(name + ": ground colour inside the key frame");
}

}  // namespace

QImage arrowKey(const KeyPicture& key, int scale)
{
    const QRgb ink = key.plus ? kKeyPlusInk : kKeyMinusInk;
    QImage image = blankImage(QSize(kKeySide, kKeySide), QImage::Format_RGB888, kGround, scale);
    QPainter p(&image);
    scalePainter(p, scale);
    drawKeyFrame(p, ink);
    drawArrow(p, ink, key.quarterTurns);
    drawSign(p, ink, key.quarterTurns, key.plus);
    p.end();
    checkKeyBackground(image, scaledName(key.fileName, scale));
    return image;
}

}  // namespace sekvar::pictures
