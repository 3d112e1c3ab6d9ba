// sekvar-make-resources: draws the bitmaps used by the simulator window
// (controller front panel, the four arrow keys and the application icon).
// The front panel and the keys are also drawn at twice the size ("@2x"),
// from the same drawing scaled by the painter, for screens with a device
// pixel ratio above 1.
//
// Usage: sekvar-make-resources OUTDIR
//
// The drawing is fully deterministic, so running the tool again must give
// byte-identical files; the ctest "resources_regenerate_identically" relies
// on that to keep the committed pictures in step with this source.

#include "cli/Console.h"
#include "cli/OutputFile.h"
#include "cli/Quote.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>


namespace {

// ---------------------------------------------------------------------------
// Palette
// ---------------------------------------------------------------------------
constexpr QRgb kGround = qRgb(232, 236, 153);      // pale yellow panel face
constexpr QRgb kBandBlue = qRgb(24, 75, 160);      // top band, tabs, lettering
constexpr QRgb kRecess = qRgb(203, 207, 124);      // outlines pressed into the face
constexpr QRgb kLogoRed = qRgb(206, 32, 41);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kKeyFace = qRgb(192, 192, 192);
constexpr QRgb kKeyPlusInk = qRgb(255, 0, 0);
constexpr QRgb kKeyMinusInk = qRgb(0, 0, 128);
// Standard 16-colour palette entries used by the icon.
constexpr QRgb kVgaBlack = qRgb(0, 0, 0);
constexpr QRgb kVgaNavy = qRgb(0, 0, 128);
constexpr QRgb kVgaSilver = qRgb(192, 192, 192);
constexpr QRgb kVgaRed = qRgb(255, 0, 0);
constexpr QRgb kVgaLime = qRgb(0, 255, 0);
constexpr QRgb kVgaYellow = qRgb(255, 255, 0);

// ---------------------------------------------------------------------------
// Front panel geometry (picture coordinates, QRect is x, y, width, height)
// ---------------------------------------------------------------------------
constexpr QSize kPanelSize{862, 264};
// Band outline: rows 22..59 across, the lower edge breaks at x 650 and runs
// down to a point beside the indicator tabs.
constexpr std::array<QPoint, 7> kBandOutline{{
    {0, 22}, {862, 22}, {862, 60}, {696, 60}, {696, 117}, {650, 60}, {0, 60},
}};
constexpr QRect kSupplyTab{698, 62, 164, 28};    // x 698..861, rows 62..89
constexpr QRect kBlockTab{698, 92, 164, 25};     // x 698..861, rows 92..116
constexpr QRect kSupplyDot{756, 72, 10, 10};     // under the upper LED
constexpr QRect kBlockDot{756, 99, 10, 10};      // under the lower LED
constexpr int kTabLabelX = 776;
constexpr int kTabLabelPixelSize = 13;
constexpr int kTitlePixelSize = 36;
constexpr int kTitleLeft = 100;
constexpr int kTitleRight = 470;
constexpr int kTitleBaseline = 53;
constexpr QRect kLcdWindow{100, 88, 271, 88};     // x 100..370, rows 88..175
constexpr QRect kLcdBezel{90, 80, 303, 112};      // outline around the LCD panel
constexpr QRect kKeyCrossVertical{493, 68, 66, 194};
constexpr QRect kKeyCrossHorizontal{429, 132, 194, 66};
constexpr int kRecessLineWidth = 2;
constexpr QPoint kLogoCentre{46, 222};
constexpr int kLogoRingRadius = 24;
constexpr int kLogoRingWidth = 5;
constexpr std::array<QPoint, 7> kLogoBolt{{
    {51, 204}, {35, 225}, {45, 225}, {40, 241}, {58, 218}, {48, 218}, {56, 204},
}};
constexpr int kMakerLeft = 80;
constexpr int kMakerBaseline = 249;
constexpr int kMakerPixelSize = 14;

// ---------------------------------------------------------------------------
// Key geometry (56 x 56, arrow drawn pointing up around the key centre)
// ---------------------------------------------------------------------------
constexpr int kKeySide = 56;
constexpr QPoint kKeyCentre{28, 28};
struct FrameRing {
    int inset;
    qreal radius;
    bool ink;   // true: frame colour, false: key face
};
constexpr std::array<FrameRing, 4> kKeyFrame{{
    {0, 10.0, true}, {3, 7.5, false}, {5, 6.0, true}, {7, 4.5, false},
}};
constexpr std::array<QPointF, 7> kArrowUp{{
    {0, -17}, {15, -2}, {9, -2}, {9, 17}, {-9, 17}, {-9, -2}, {-15, -2},
}};
constexpr qreal kArrowPenWidth = 2.0;   // even width on whole coordinates: crisp straight edges
constexpr QPoint kSignOffset{0, 7};   // relative to the key centre, arrow up
constexpr int kSignHalfLength = 5;
constexpr int kSignThickness = 4;

struct KeyPicture {
    const char *fileName;
    int quarterTurns;   // clockwise from "up"
    bool plus;
};
constexpr std::array<KeyPicture, 4> kKeyPictures{{
    {"key-up.png", 0, true},
    {"key-right.png", 1, true},
    {"key-down.png", 2, false},
    {"key-left.png", 3, false},
}};

// ---------------------------------------------------------------------------
// Icon geometry (32 x 32)
// ---------------------------------------------------------------------------
constexpr int kIconSide = 32;
constexpr QRect kIconCabinet{5, 1, 22, 30};
constexpr QRect kIconBand{6, 2, 20, 6};
constexpr QRect kIconLedRed{19, 4, 2, 2};
constexpr QRect kIconLedLime{22, 4, 2, 2};
constexpr std::array<QPoint, 7> kIconBolt{{
    {18, 10}, {10, 20}, {15, 20}, {12, 28}, {22, 16}, {17, 16}, {21, 10},
}};

constexpr int kDotsPerMetre = 3780;   // 96 dpi, fixed so the PNG header never varies
constexpr const char *kFontFamily = "Liberation Sans";

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QFont makeFont(int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias
                                               | QFont::NoFontMerging));
    return font;
}

template <std::size_t N>
QPolygon toPolygon(const std::array<QPoint, N> &points)
{
    return QPolygon(points.begin(), points.end());
}

QImage blankImage(QSize size, QImage::Format format, QRgb fill, int scale = 1)
{
    QImage image(size * scale, format);
    image.setDotsPerMeterX(kDotsPerMetre * scale);
    image.setDotsPerMeterY(kDotsPerMetre * scale);
    image.fill(QColor::fromRgba(fill));
    return image;
}

// Draws in picture coordinates on an image scale times the picture's size.
// All drawing is either filled or antialiased, or stroked aliased with an
// even pen width on whole coordinates, so it lands on the same places at
// every whole scale.
void scalePainter(QPainter &p, int scale)
{
    if (scale != 1)
        p.scale(scale, scale);
}

// "name.png" at scale 1, "name@2x.png" at scale 2.
std::string scaledName(const char *fileName, int scale)
{
    const std::string name(fileName);
    if (scale == 1)
        return name;
    const std::string_view stem(name.data(), name.size() - 4);  // without ".png"
    return std::string(stem) + '@' + std::to_string(scale) + "x.png";
}

// The picture with a palette of its 256 most frequent colours, every other
// colour drawn as the nearest of them: flat areas keep their exact colour,
// only a few edge pixels of antialiased text move. A palette picture is a
// quarter of the memory and decodes several times faster when the window
// starts.
QImage withPalette(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(-it.value(), it.key());  // most frequent first, ties by colour
    std::sort(byCount.begin(), byCount.end());
    QList<QRgb> table;
    for (std::size_t i = 0; i < byCount.size() && i < 256; ++i)
        table.append(byCount[i].second);
    std::sort(table.begin(), table.end());
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

// Encodes the picture, then writes the file whole, as any output file here is written.
void save(const QImage &image, const QDir &outDir, const std::string &fileName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode " + fileName);
    const std::string path = outDir.filePath(QString::fromStdString(fileName)).toStdString();
    if (const auto error = sekvar::cli::writeOutputFile(path, std::string_view(bytes.constData(), bytes.size())))
        throw std::runtime_error(*error);
}

// ---------------------------------------------------------------------------
// Front panel
// ---------------------------------------------------------------------------
void drawBandAndTabs(QPainter &p)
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

void drawTitle(QPainter &p)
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
void drawTabLabel(QPainter &p, const QRect &dot, const QString &text)
{
    const int baseline = dot.center().y() + (p.fontMetrics().capHeight() + 1) / 2 + 1;
    p.drawText(QPoint(kTabLabelX, baseline), text);
}

void drawTabLabels(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(makeFont(kTabLabelPixelSize, true));
    p.setPen(QColor(kGround));
    drawTabLabel(p, kSupplyDot, QStringLiteral("ZASILANIE"));
    drawTabLabel(p, kBlockDot, QStringLiteral("BLOKADA"));
}

void drawRecesses(QPainter &p)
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

void drawLogo(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(kLogoRed), kLogoRingWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kLogoCentre), kLogoRingRadius, kLogoRingRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kLogoRed));
    p.drawPolygon(toPolygon(kLogoBolt));
}

void drawMakerName(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(makeFont(kMakerPixelSize, true));
    p.setPen(QColor(kBandBlue));
    p.drawText(QPoint(kMakerLeft, kMakerBaseline), QString::fromUtf8("WYMYŚLONA AUTOMATYKA"));
}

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

// ---------------------------------------------------------------------------
// Arrow keys
// ---------------------------------------------------------------------------
void drawKeyFrame(QPainter &p, QRgb ink)
{
    // Aliased, so the pale corners stay exactly the colour the window keys
    // out and no blended fringe is left around the key.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const FrameRing &ring : kKeyFrame) {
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

void drawArrow(QPainter &p, QRgb ink, int quarterTurns)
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
void drawSign(QPainter &p, QRgb ink, int quarterTurns, bool plus)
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

int countPale(const QImage &key)
{
    int count = 0;
    for (int y = 0; y < key.height(); ++y)
        for (int x = 0; x < key.width(); ++x)
            count += key.pixel(x, y) == kGround;
    return count;
}

// Pale pixels joined to one of the picture's corners (4-neighbourhood).
int countPaleFromCorners(const QImage &key)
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
void checkKeyBackground(const QImage &key, const std::string &name)
{
    if (key.pixel(0, key.height() - 1) != kGround)
        throw std::runtime_error(name + ": bottom-left pixel is not the ground colour");
    if (countPale(key) != countPaleFromCorners(key))
        throw std::runtime_error(name + ": ground colour inside the key frame");
}

QImage arrowKey(const KeyPicture &key, int scale)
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

// ---------------------------------------------------------------------------
// Icon: switchboard cabinet with a lightning bolt, flat 16-colour palette
// ---------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------
// Command line
// ---------------------------------------------------------------------------
constexpr sekvar::cli::Program kProgram{
    .name = "sekvar-make-resources",
    .synopsis = "OUTDIR",
    .summary = "Draws the simulator's pictures (front panel, arrow keys, icon) into the folder OUTDIR,\n"
               "making it if needed; the same program always draws the same bytes.",
    .operands = 1,
    .epilog = "Exit status: 0 when every picture was written; 1 when one could not be drawn\n"
              "or written; 2 for a bad option or an unusable OUTDIR.",
};

QDir outputDirectory(const std::string &operand)
{
    const QString path = QString::fromLocal8Bit(operand);
    if (!QDir().mkpath(path))
        throw UsageError("cannot create folder " + sekvar::cli::quote(operand));
    const QFileInfo info(path);
    if (!info.isDir() || !info.isWritable())
        throw UsageError("folder " + sekvar::cli::quote(operand) + " is not writable");
    return QDir(path);
}

void requireFont()
{
    const QFontInfo info(makeFont(kTitlePixelSize, true));
    if (info.family() != QString::fromLatin1(kFontFamily))
        throw std::runtime_error(std::string("font '") + kFontFamily + "' is not installed");
}

void writeAll(const QDir &outDir)
{
    requireFont();
    for (const int scale : {1, 2}) {
        save(withPalette(frontPanel(scale)), outDir, scaledName("front-panel.png", scale));
        for (const KeyPicture &key : kKeyPictures)
            save(arrowKey(key, scale), outDir, scaledName(key.fileName, scale));
    }
    // The icon stays at one size: the platform scales window icons itself.
    save(icon(), outDir, "icon.png");
}

}   // namespace

int main(int argc, char **argv)
{
    using namespace sekvar;
    cli::Console console(kProgram);
    // Arguments are checked before Qt starts, so a usage error prints
    // nothing but its own lines, and Qt never sees OUTDIR (a folder named
    // like "-style" would be eaten).
    const std::optional<cli::Arguments> arguments = console.readCommandLine(argc, argv);
    if (!arguments)
        return console.exitStatus();
    QDir outDir;
    try {
        outDir = outputDirectory(arguments->operands().front());
    } catch (const UsageError &error) {
        return console.fail(error.what(), cli::kBadUsage);
    }
    cli::PrivateRuntimeFolder runtime;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    runtime.remove();
    try {
        writeAll(outDir);
    } catch (const std::exception &error) {
        return console.fail(error.what(), cli::kFailed);
    }
    return console.finish(0);
}
