#pragma once

#include <QLabel>

namespace sekvar {

// A black caption in a font of its own, on a transparent background (the
// parent shows through), sized to fit its caption.
class StaticText : public QLabel {
    Q_OBJECT
public:
    StaticText(QWidget* parent, const QString& name, QPoint topLeft, const QString& caption, const QFont& font);
};

}  // namespace sekvar
