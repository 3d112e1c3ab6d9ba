#pragma once

#include <QPushButton>

namespace sekvar {

// A captioned push button in the window font with a pointing-hand cursor.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption);
};

}  // namespace sekvar
