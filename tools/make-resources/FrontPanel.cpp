// The controller's front panel: the blue band with the title, the tabs beside
// the LEDs, the recesses of the LCD and the keys, the logo and the maker's
// name, on the pale face. Picture coordinates; a QRect is x, y, width, height.

#include "Drawing.h"
#include "Pictures.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QRegion>
#include <QString>

#include <stdexcept>
#include <string>

namespace sekvar::pictures {

namespace {

constexpr QSize kPanelSize{862, 264};
// Band outline: rows 22..59 across, the lower edge breaks at x 650 and runs
// down to a point beside the indicator tabs.
constexpr std::array<QPoint, 7> kBandOutline{{
    {0, 22},
    {862, 22},
    {862, 60},
    {696, 60},
    {696, 117},
    {650, 60},
    {0, 60},
}};
constexpr QRect kSupplyTab{698, 62, 164, 28};  // x 698..861, rows 62..89
constexpr QRect kBlockTab{698, 92, 164, 25};   // x 698..861, rows 92..116
constexpr QRect kSupplyDot{756, 72, 10, 10};   // under the upper LED
constexpr QRect kBlockDot{756, 99, 10, 10};    // under the lower LED
constexpr int kTabLabelX = 776;
constexpr int kTabLabelPixelSize = 13;
constexpr int kTitlePixelSize = 36;
constexpr int kTitleLeft = 100;
constexpr int kTitleRight = 470;
constexpr int kTitleBaseline = 53;
constexpr QRect kLcdWindow{100, 88, 271, 88};  // x 100..370, rows 88..175
constexpr QRect kLcdBezel{90, 80, 303, 112};   // outline around the LCD panel
constexpr QRect kKeyCrossVertical{493, 68, 66, 194};
constexpr QRect kKeyCrossHorizontal{429, 132, 194, 66};
constexpr int kRecessLineWidth = 2;
constexpr QPoint kLogoCentre{46, 222};
constexpr int kLogoRingRadius = 24;
constexpr int kLogoRingWidth = 5;
constexpr std::array<QPoint, 7> kLogoBolt{{
    {51, 204},
    {35, 225},
    {45, 225},
    {40, 241},
    {58, 218},
    {48, 218},
    {56, 204},
}};
constexpr int kMakerLeft = 80;
constexpr int kMakerBaseline = 249;
constexpr int kMakerPixelSize = 14;

void drawBandAndTabs(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kBandBlue));
    p.drawPolygon(toPolygon(kBandOutline));
    p.fillRect(kSupplyTab, QColor(kBandBlue));
    p.fillRect(kBlockTab, QColor(kBandBlue));
    p.fillRect(kSupplyDot, QColor(kWhite));
    p.fillRect(kBlockDot, QColor(kWhite));
}

void drawTitle(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(makeFont(kTitlePixelSize, true));
    p.setPen(QColor(kGround));
    const QString product = QStringLiteral("Sekvar");
    const int productLeft = kTitleRight - p.fontMetrics().horizontalAdvance(product);
    p.drawText(QPoint(kTitleLeft, kTitleBaseline), QStringLiteral("AUTOMAT"));
    p.drawText(QPoint(productLeft, kTitleBaseline), product);
}

// Labels are centred on the height of their LED.
void drawTabLabel(QPainter& p, const QRect& dot, const QString& text)
{
    const int baseline = dot.center().y() + (p.fontMetrics().capHeight() + 1) / 2 + 1;
    p.drawText(QPoint(kTabLabelX, baseline), text);
}

void drawTabLabels(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(makeFont(kTabLabelPixelSize, true));
    p.setPen(QColor(kGround));
    drawTabLabel(p, kSupplyDot, QStringLiteral("ZASILANIE"));
    drawTabLabel(p, kBlockDot, QStringLiteral("BLOKADA"));
}

void drawRecesses(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    QPen pen(QColor(kRecess), kRecessLineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(kLcdBezel);
    const QRegion cross = QRegion(kKeyCrossVertical).united(kKeyCrossHorizontal);
    QPainterPath outline;
    outline.addRegion(cross);
    p.drawPath(outline.simplified());
    p.fillRect(kLcdWindow, QColor(kWhite));
}

void drawLogo(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(kLogoRed), kLogoRingWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kLogoCentre), kLogoRingRadius, kLogoRingRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kLogoRed));
    p.drawPolygon(toPolygon(kLogoBolt));
}

void drawMakerName(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(makeFont(kMakerPixelSize, true));
    p.setPen(QColor(kBandBlue));
    p.drawText(QPoint(kMakerLeft, kMakerBaseline), QString::fromUtf8("WYMYŚLONA AUTOMATYKA"));
}

}  // namespace

QImage frontPanel(int scale)
{
    QImage image = blankImage(kPanelSize, QImage::Format_RGB888, kGround, scale);
    QPainter p(&image);
    scalePainter(p, scale);
    drawBandAndTabs(p);
    drawTitle(p);
    drawTabLabels(p);
    drawRecesses(p);
    drawLogo(p);
    drawMakerName(p);
    return image;
}

void requireFont()
{
    const QFontInfo info(makeFont(kTitlePixelSize, true));
    if (info.family() != QString::fromLatin1(kFontFamily))
        throw std::runtime_error(std::string("font '") + kFontFamily + "' is not installed");
}

}  // namespace sekvar::pictures
