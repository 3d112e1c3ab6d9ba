#include "WindowFont.h"

#include "WidgetMetrics.h"

#include <QStringList>

namespace sekvar {

namespace {

// A font that falls back, family by family, without touching the
// application-wide substitution table.
QFont fontWithFallback(const char* family, const char* fallback, int pixelSize, QFont::StyleHint hint)
{
    QFont font;
    // Qt tries the families in this order; the style hint guides its choice when neither is
    // installed.
    font.setFamilies({QString::fromLatin1(family), QString::fromLatin1(fallback)});
    font.setStyleHint(hint);
    // Set in pixels, not points, so that the size does not follow the screen's dpi: 11 stays 11 at
    // 96 or 120 dpi.
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

}  // namespace

QFont windowFont()
{
    return fontWithFallback(metrics::kWindowFontFamily, metrics::kWindowFontFallback, metrics::kWindowFontPixelSize,
                            QFont::SansSerif);
}

QFont lcdLabelFont()
{
    return fontWithFallback(metrics::kLcdFontFamily, metrics::kLcdFontFallback, metrics::kLcdLabelFontPixelSize,
                            QFont::TypeWriter);
}

QFont lcdFont()
{
    return fontWithFallback(metrics::kLcdFontFamily, metrics::kLcdFontFallback, metrics::kLcdTextFontPixelSize,
                            QFont::TypeWriter);
}

}  // namespace sekvar
