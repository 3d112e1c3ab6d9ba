#pragma once

// The sizes this widget layer draws with, kept together so that a change of
// look is made in one place. Colours live with NamedColour.
namespace sekvar::metrics {

constexpr int kOutlineWidth = 1;  // a shape's black outline
constexpr int kBevelWidth = 1;    // a raised panel's light and dark edges

constexpr int kWindowFontPixelSize = 11;    // 8 points at 96 dpi
constexpr int kLcdLabelFontPixelSize = 17;  // the breaker names beside the LCD's mimic
constexpr int kLcdTextFontPixelSize = 23;   // the LCD's text layer: 17 points at 96 dpi

constexpr const char* kWindowFontFamily = "MS Sans Serif";
constexpr const char* kWindowFontFallback = "Liberation Sans";
constexpr const char* kLcdFontFamily = "Courier New";
constexpr const char* kLcdFontFallback = "Liberation Mono";

}  // namespace sekvar::metrics
