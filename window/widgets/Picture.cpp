/*
 * Draws a given image at the widget's origin and picks the image file that suits a screen's pixel
 * ratio.
 */
#include "Picture.h"

#include <QPainter>

namespace sekvar {

Picture::Picture(QWidget* parent, const QString& name, QRect geometry, const QImage& image)
    : QWidget(parent)
    , m_image(image)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A picture made for another pixel ratio is scaled smoothly.
    if (m_image.devicePixelRatio() != painter.device()->devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), m_image);
}

QImage pictureFor(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1 && path.endsWith(QLatin1String(".png"))) {
        QImage doubled(path.chopped(4) + QLatin1String("@2x.png"));
        if (!doubled.isNull()) {
            // At ratio 2, an image 200 pixels wide covers 100 logical pixels.
            doubled.setDevicePixelRatio(2);
            return doubled;
        }
    }
    return QImage(path);
}

}  // namespace sekvar
