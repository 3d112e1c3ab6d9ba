#pragma once

#include "NamedColour.h"

#include <QPlainTextEdit>

namespace sekvar {

// A read-only page of plain text in the window font, wrapped at the view's
// width, with a vertical scroll bar that is always present and no horizontal
// one.
class TextPage : public QPlainTextEdit {
    Q_OBJECT
public:
    TextPage(QWidget* parent, const QString& name, QRect geometry, NamedColour fill);

    NamedColour fill() const { return m_fill; }

private:
    NamedColour m_fill;
};

}  // namespace sekvar
