/*
 * Carries a picture from an empty canvas to a PNG file. blankImage enlarges the canvas and
 * scalePainter the coordinates, so both need the same scale for a drawing to fill its image.
 * withPalette can then reduce the colours. save encodes in memory before saveFile touches the
 * disk, and a failure in either leaves as std::runtime_error.
 */
#include "Drawing.h"

#include "cli/OutputFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QList>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace sekvar::pictures {

QFont makeFont(int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    return font;
}

QImage blankImage(QSize size, QImage::Format format, QRgb fill, int scale)
{
    QImage image(size * scale, format);
    // The density grows with the pixels, so the physical size stays the same: scale 2 gives 7560
    // dots per metre.
    image.setDotsPerMeterX(kDotsPerMetre * scale);
    image.setDotsPerMeterY(kDotsPerMetre * scale);
    image.fill(QColor::fromRgba(fill));
    return image;
}

void scalePainter(QPainter& p, int scale)
{
    if (scale != 1)
        p.scale(scale, scale);
}

std::string scaledName(const char* fileName, int scale)
{
    const std::string name(fileName);
    if (scale == 1)
        return name;
    // Exactly four characters are cut unchecked, so the name must end in a four-character
    // extension.
    const std::string_view stem(name.data(), name.size() - 4);  // without ".png"
    return std::string(stem) + '@' + std::to_string(scale) + "x.png";
}

QImage withPalette(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(-it.value(), it.key());  // most frequent first, ties by colour
    // QHash has no fixed order, so sorting decides which colours make the 256. Counts are negated
    // to sort ascending: -900 comes before -5.
    std::sort(byCount.begin(), byCount.end());
    QList<QRgb> table;
    for (std::size_t i = 0; i < byCount.size() && i < 256; ++i)
        table.append(byCount[i].second);
    // The palette is then ordered by colour value, so an entry's index says nothing of its
    // frequency.
    std::sort(table.begin(), table.end());
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

void save(const QImage& image, const QDir& outDir, const std::string& fileName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode " + fileName);
    saveFile(bytes, outDir, fileName);
}

void saveFile(const QByteArray& bytes, const QDir& outDir, const std::string& fileName)
{
    const std::string path = outDir.filePath(QString::fromStdString(fileName)).toStdString();
    if (const auto error = sekvar::cli::writeOutputFile(path, std::string_view(bytes.constData(), bytes.size())))
        throw std::runtime_error(*error);
}

}  // namespace sekvar::pictures
