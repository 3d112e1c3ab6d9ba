#include "Shape.h"

#include "WidgetMetrics.h"

#include <QPainter>

namespace sekvar {

Shape::Shape(QWidget* parent, const QString& name, QRect geometry, Form form, NamedColour fill)
    : QWidget(parent)
    , m_form(form)
    , m_fill(fill)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setFill(NamedColour fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill = toQColor(m_fill, palette());
    if (m_form == Form::Rectangle)
        paintRectangle(painter, fill);
    else
        paintCircle(painter, fill);
}

// The outline takes the outermost pixel ring of the widget and the fill the
// rest, so a rectangle one or two pixels across is a solid black line. Filled
// as two rectangles rather than stroked, to stay exact at every size.
void Shape::paintRectangle(QPainter& painter, const QColor& fill) const
{
    const QRect box = rect();
    painter.fillRect(box, Qt::black);
    const int inset = metrics::kOutlineWidth;
    const QRect inside = box.adjusted(inset, inset, -inset, -inset);
    if (inside.isValid())
        painter.fillRect(inside, fill);
}

// The ellipse inscribed in the widget; the corners outside it stay unpainted
// so that the parent shows through.
void Shape::paintCircle(QPainter& painter, const QColor& fill) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black);
    pen.setWidth(metrics::kOutlineWidth);
    painter.setPen(pen);
    painter.setBrush(fill);
    const qreal half = metrics::kOutlineWidth / 2.0;
    painter.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
}

}  // namespace sekvar
