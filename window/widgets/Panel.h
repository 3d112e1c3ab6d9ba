#pragma once

#include "NamedColour.h"

#include <QWidget>

namespace sekvar {

// A filled area that groups other controls, optionally with a raised bevel one
// pixel wide: light along the top and left edges, dark along the bottom and
// right ones.
class Panel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { Raised, None };

    Panel(QWidget* parent, const QString& name, QRect geometry, NamedColour fill, Bevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBevel(QPainter& painter) const;

    NamedColour m_fill;
    Bevel m_bevel;
};

}  // namespace sekvar
