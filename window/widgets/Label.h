#pragma once

#include "NamedColour.h"

#include <QLabel>

namespace sekvar {

// An opaque caption in the window font, top-left aligned, painted on the
// fill colour of the control it sits on so that it blends with it.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, QRect geometry, const QString& caption, NamedColour background);
};

}  // namespace sekvar
