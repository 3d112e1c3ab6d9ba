#pragma once

// The pictures the simulator's window shows, each drawn from scratch. The
// front panel and the keys take a scale: 1 for the picture itself, 2 for its
// copy for screens with a device pixel ratio above 1.

#include <QByteArray>
#include <QImage>

#include <array>

namespace sekvar::pictures {

QImage frontPanel(int scale);

// Throws unless the font of the front panel's lettering is installed: a
// substitute would draw other pixels.
void requireFont();

struct KeyPicture {
    const char* fileName;
    int quarterTurns;  // clockwise from "up"
    bool plus;
};
constexpr std::array<KeyPicture, 4> kKeyPictures{{
    {"key-up.png", 0, true},
    {"key-right.png", 1, true},
    {"key-down.png", 2, false},
    {"key-left.png", 3, false},
}};

// Throws if the ground colour the window keys out shows anywhere but around
// the frame.
QImage arrowKey(const KeyPicture& key, int scale);

// The application icon at scale times its 32 pixels. At scale 1 it is
// drawn pixel for pixel, aliased; larger scales draw the same shapes
// antialiased, as the SVG has them, for software centres and large screens.
QImage icon(int scale);
struct IconPicture {
    const char* fileName;
    int scale;
};
constexpr std::array<IconPicture, 3> kIconPictures{{
    {"icon.png", 1},
    {"icon-64.png", 2},
    {"icon-128.png", 4},
}};

// The same icon as an SVG document on a square of 32 units.
QByteArray iconSvg();
constexpr const char* kIconSvgName = "icon.svg";

}  // namespace sekvar::pictures
