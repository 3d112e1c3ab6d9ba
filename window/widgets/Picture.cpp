#include "Picture.h"

#include <QPainter>

namespace sekvar {

Picture::Picture(QWidget* parent, const QString& name, QRect geometry, const QImage& image)
    : QWidget(parent), m_image(image)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}

}  // namespace sekvar
