#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QStyleOptionButton;

namespace sekvar {

// A push button that shows a picture instead of a caption. The picture is
// centred and drawn unscaled; the colour of its bottom-left pixel is treated
// as transparent, so the button face shows through wherever it occurs.
class BitmapButton : public QAbstractButton {
    Q_OBJECT
public:
    BitmapButton(QWidget* parent, const QString& name, QRect geometry, const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStyleOptionButton styleOption() const;
    QPoint pictureOrigin(const QStyleOptionButton& option) const;

    QPixmap m_picture;  // masked once, at construction
};

}  // namespace sekvar
