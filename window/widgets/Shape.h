#pragma once

#include "NamedColour.h"

#include <QWidget>

namespace sekvar {

// A lamp, bus bar or breaker contact of the mimic diagram: a filled rectangle
// or circle with a black one-pixel outline. It only shows state; clicks go to
// whatever lies beneath it.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Form { Rectangle, Circle };

    Shape(QWidget* parent, const QString& name, QRect geometry, Form form, NamedColour fill = NamedColour::white);

    NamedColour fill() const { return m_fill; }
    // Repaints only when the fill really changes.
    void setFill(NamedColour fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRectangle(QPainter& painter, const QColor& fill) const;
    void paintCircle(QPainter& painter, const QColor& fill) const;

    Form m_form;
    NamedColour m_fill;
};

}  // namespace sekvar
