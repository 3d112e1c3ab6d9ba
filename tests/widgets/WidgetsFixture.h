// What the widgets' tests share: a fresh backdrop window for every case, in
// a colour no named colour has, and the probes of what a widget is sent and
// what it paints.

#pragma once

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace sekvar::widgets_test {

// A colour no named colour has, so a pixel of it can only be the backdrop.
inline const QColor kBackdrop(200, 100, 150);
// A key colour no named colour has, for the transparent part of pictures.
inline const QColor kPictureKey(255, 0, 255);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// Counts the calls of setVisible, whatever Qt would do with them.
class VisibilityProbe : public QWidget {
public:
    using QWidget::QWidget;
    int calls = 0;
    void setVisible(bool visible) override
    {
        ++calls;
        QWidget::setVisible(visible);
    }
};

inline QColor colourAt(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));  // alpha dropped: compare RGB only
}

inline QImage grabbed(QWidget& widget) { return widget.grab().toImage(); }

inline bool waitUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 500 && !done(); ++i)
        QTest::qWait(10);
    return done();
}

// A fresh backdrop window for every case.
class WidgetsTest : public ::testing::Test {
protected:
    WidgetsTest()
    {
        m_window.setGeometry(0, 0, 240, 160);
        QPalette colours = m_window.palette();
        colours.setColor(QPalette::Window, kBackdrop);
        m_window.setPalette(colours);
        m_window.setAutoFillBackground(true);
    }

    // Children are added first: those added after show() would start hidden.
    void showWindow()
    {
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    QWidget m_window;
};

}  // namespace sekvar::widgets_test
