#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QStyleOptionButton;

namespace sekvar {

// A push button that shows a picture instead of a caption. The picture is
// centred and drawn unscaled; the colour of its bottom-left pixel is treated
// as transparent, so the button face shows through wherever it occurs. A
// picture with a device pixel ratio above 1 is drawn at its logical size. The
// button has no caption: its accessible name says what it does. With the
// focus, Space, Return and Enter click it.
class BitmapButton : public QAbstractButton {
    Q_OBJECT
public:
    BitmapButton(QWidget* parent, const QString& name, QRect geometry, const QImage& picture,
                 const QString& accessibleName = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStyleOptionButton styleOption() const;
    QPoint pictureOrigin(const QStyleOptionButton& option) const;

    QPixmap m_picture;  // masked once, at construction
};

}  // namespace sekvar
