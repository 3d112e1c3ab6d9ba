#pragma once

// What every picture is drawn with: the palette, the lettering's font, and
// the helpers that make, scale, reduce and save an image.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <QSize>

#include <array>
#include <cstddef>
#include <string>

namespace sekvar::pictures {

constexpr QRgb kGround = qRgb(232, 236, 153);  // pale yellow panel face
constexpr QRgb kBandBlue = qRgb(24, 75, 160);  // top band, tabs, lettering
constexpr QRgb kRecess = qRgb(203, 207, 124);  // outlines pressed into the face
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

constexpr int kDotsPerMetre = 3780;  // 96 dpi, fixed so the PNG header never varies
constexpr const char* kFontFamily = "Liberation Sans";

QFont makeFont(int pixelSize, bool bold);

template <std::size_t N>
QPolygon toPolygon(const std::array<QPoint, N>& points)
{
    return QPolygon(points.begin(), points.end());
}

QImage blankImage(QSize size, QImage::Format format, QRgb fill, int scale = 1);

// Draws in picture coordinates on an image scale times the picture's size.
// All drawing is either filled or antialiased, or stroked aliased with an
// even pen width on whole coordinates, so it lands on the same places at
// every whole scale.
void scalePainter(QPainter& p, int scale);

// "name.png" at scale 1, "name@2x.png" at scale 2.
std::string scaledName(const char* fileName, int scale);

// The picture with a palette of its 256 most frequent colours, every other
// colour drawn as the nearest of them: flat areas keep their exact colour,
// only a few edge pixels of antialiased text move. A palette picture is a
// quarter of the memory and decodes several times faster when the window
// starts.
QImage withPalette(const QImage& image);

// Encodes the picture, then writes the file whole, as any output file here is written.
void save(const QImage& image, const QDir& outDir, const std::string& fileName);
// Writes bytes already encoded, whole.
void saveFile(const QByteArray& bytes, const QDir& outDir, const std::string& fileName);

}  // namespace sekvar::pictures
