#include "Panel.h"

#include "WidgetMetrics.h"

#include <QPainter>

namespace sekvar {

Panel::Panel(QWidget* parent, const QString& name, QRect geometry, NamedColour fill, Bevel bevel)
    : QWidget(parent)
    , m_fill(fill)
    , m_bevel(bevel)
{
    setObjectName(name);
    setGeometry(geometry);
    // Every pixel is painted in paintEvent, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_fill, palette()));
    if (m_bevel == Bevel::Raised)
        paintBevel(painter);
}

// The dark edges are painted last, so they own the top-right and bottom-left
// corner pixels.
void Panel::paintBevel(QPainter& painter) const
{
    const int edge = metrics::kBevelWidth;
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    painter.fillRect(0, 0, width(), edge, light);
    painter.fillRect(0, 0, edge, height(), light);
    painter.fillRect(0, height() - edge, width(), edge, dark);
    painter.fillRect(width() - edge, 0, edge, height(), dark);
}

}  // namespace sekvar
