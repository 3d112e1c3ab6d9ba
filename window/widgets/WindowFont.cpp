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
    font.setFamilies({QString::fromLatin1(family), QString::fromLatin1(fallback)});
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

}  // namespace

QFont windowFont()
{
    return fontWithFallback(metrics::windowFontFamily, metrics::windowFontFallback, metrics::kWindowFontPixelSize,
                            QFont::SansSerif);
}

QFont lcdLabelFont()
{
    return fontWithFallback(metrics::lcdFontFamily, metrics::lcdFontFallback, metrics::kLcdLabelFontPixelSize,
                            QFont::TypeWriter);
}

QFont lcdFont()
{
    return fontWithFallback(metrics::lcdFontFamily, metrics::lcdFontFallback, metrics::kLcdTextFontPixelSize,
                            QFont::TypeWriter);
}

}  // namespace sekvar
