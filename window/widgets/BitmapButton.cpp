/*
 * Draws a button whose face is a picture and gives it keyboard clicks. The constructor masks the
 * picture once, and each repaint then draws the bevel, the picture and the focus frame in that
 * order, so each lies over the one before. One style option, built afresh for each repaint,
 * carries the pressed state to both the bevel and the picture's position, which keeps them moving
 * together.
 */
#include "BitmapButton.h"

#include "KeyClick.h"

#include <QBitmap>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace sekvar {

namespace {

QPixmap maskedPicture(const QImage& picture)
{
    // A null image has no bottom-left pixel to sample; the null pixmap returned makes paintEvent
    // leave the face bare.
    if (picture.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(picture);
    const QColor transparent = picture.pixelColor(0, picture.height() - 1);
    pixmap.setMask(pixmap.createMaskFromColor(transparent, Qt::MaskInColor));
    return pixmap;
}

}  // namespace

BitmapButton::BitmapButton(QWidget* parent, const QString& name, QRect geometry, const QImage& picture,
                           const QString& accessibleName)
    : QAbstractButton(parent)
    , m_picture(maskedPicture(picture))
{
    setObjectName(name);
    setGeometry(geometry);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(accessibleName);
}

void BitmapButton::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

void BitmapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const QStyleOptionButton option = styleOption();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (!m_picture.isNull()) {
        // A picture made for another pixel ratio is scaled smoothly.
        if (m_picture.devicePixelRatio() != painter.device()->devicePixelRatioF())
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(pictureOrigin(option), m_picture);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // Set after the assignment above, which would otherwise overwrite it with the whole
        // button's rectangle.
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

QStyleOptionButton BitmapButton::styleOption() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    // initFrom() knows only general widget state, so the press is added here; pictureOrigin()
    // tests the same flag.
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    return option;
}

// Centred, and moved by the style's press offset while the button is down.
QPoint BitmapButton::pictureOrigin(const QStyleOptionButton& option) const
{
    // Logical size, to match width() and height(): a 32x32 picture of ratio 2 counts as 16x16, so
    // on a 75x25 button it starts at (29, 4).
    const QSize size = m_picture.deviceIndependentSize().toSize();
    QPoint origin((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (option.state & QStyle::State_Sunken) {
        origin.rx() += style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
        origin.ry() += style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
    }
    return origin;
}

}  // namespace sekvar
