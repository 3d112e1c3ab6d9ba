#include "LcdImage.h"

#include "WindowFont.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace sekvar {

namespace {
// The frame runs on columns 0 and 288 and rows 0 and 95; row 96 stays clear.
constexpr QRect kFrame(0, 0, 289, 96);
constexpr int kFrameWidth = 1;

// Filled as four bars rather than stroked: a stroke is centred on its line,
// so at a device pixel ratio above 1 it would straddle two window pixels. The
// bars cover exactly the frame's window pixels at every ratio.
void paintFrame(QPainter& painter)
{
    const QRect f = kFrame;
    painter.fillRect(QRect(f.left(), f.top(), f.width(), kFrameWidth), Qt::black);
    painter.fillRect(QRect(f.left(), f.bottom() + 1 - kFrameWidth, f.width(), kFrameWidth), Qt::black);
    painter.fillRect(QRect(f.left(), f.top(), kFrameWidth, f.height()), Qt::black);
    painter.fillRect(QRect(f.right() + 1 - kFrameWidth, f.top(), kFrameWidth, f.height()), Qt::black);
}
// What assistive technology sees of the LCD: a static text, not an empty
// filler, whose text is the display in words. The words are kept as the
// widget's accessible description, so the two never disagree. It is read
// only: no selection, no caret, no places of characters on the screen.
class AccessibleLcd : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLcd(QWidget* lcd)
        : QAccessibleWidget(lcd, QAccessible::StaticText)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return words().mid(startOffset, endOffset - startOffset);
    }
    using QAccessibleWidget::text;
    int characterCount() const override { return int(words().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString words() const { return widget()->accessibleDescription(); }
};

QAccessibleInterface* accessibleLcd(const QString& className, QObject* object)
{
    if (className == QLatin1String(LcdImage::staticMetaObject.className()) && object && object->isWidgetType())
        return new AccessibleLcd(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

LcdImage::LcdImage(QWidget* parent, const QString& name, QRect geometry)
    : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleLcd), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Assistive technology hears the change as text removed and text inserted,
// the two text events every version of the desktop's accessibility bridge
// passes on, and as a changed description. The description is set first, so
// that whoever asks for the text on hearing of the change gets the new words.
void LcdImage::setSpokenText(const QString& words)
{
    const QString old = accessibleDescription();
    if (words == old)
        return;
    setAccessibleDescription(words);
    if (!old.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, 0, old);
        QAccessible::updateAccessibility(&removed);
    }
    if (!words.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, 0, words);
        QAccessible::updateAccessibility(&inserted);
    }
    emit spokenTextChanged(old, words);
}

void LcdImage::draw(std::vector<LcdText> texts)
{
    m_texts = std::move(texts);
    m_drawn = true;
    update();
}

void LcdImage::paintEvent(QPaintEvent*)
{
    if (!m_drawn)
        return;
    QPainter painter(this);
    paintFrame(painter);
    painter.setPen(Qt::black);
    painter.setFont(lcdFont());
    for (const LcdText& text : m_texts) {
        const QRect box(text.x, text.y, width() - text.x, height() - text.y);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString::fromStdString(text.text));
    }
}

}  // namespace sekvar
