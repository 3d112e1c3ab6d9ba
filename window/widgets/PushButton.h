#pragma once

#include <QPushButton>

namespace sekvar {

// A captioned push button in the window font with a pointing-hand cursor. Its
// accessible name is the caption without surrounding blanks. With the focus,
// Space, Return and Enter click it, as in a dialog.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sekvar
