#pragma once

// What assistive technology is told of the window, recorded through public
// Qt calls only: the widgets that take the focus (QApplication::focusChanged)
// and the widgets shown or hidden (the Show and Hide events, from which Qt
// makes the accessibility events ObjectShow and ObjectHide). Qt itself sends
// accessibility events only while a screen reader listens, which no
// offscreen test can arrange; the screen reader's own test
// (tests/screenreader) hears the real events on the accessibility bus.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace sekvar::test {

// Records from its construction to its end.
class HeardEvents : public QObject {
public:
    HeardEvents()
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now)
                m_focused.push_back(now);
        });
    }
    ~HeardEvents() override { qApp->removeEventFilter(this); }

    void clear()
    {
        m_focused.clear();
        m_shownOrHidden.clear();
    }

    // The widgets that took the focus, in order.
    const std::vector<const QObject*>& focused() const { return m_focused; }

    // "show Name" or "hide Name" for every control shown or hidden, in order;
    // the announcer, which speaks by showing itself, is left out.
    const std::vector<std::string>& shownOrHidden() const { return m_shownOrHidden; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const bool shown = event->type() == QEvent::Show;
        if ((shown || event->type() == QEvent::Hide) && object->isWidgetType() && !event->spontaneous()
            && object->objectName() != QLatin1String("Announcer"))
            m_shownOrHidden.push_back((shown ? "show " : "hide ") + object->objectName().toStdString());
        return false;
    }

private:
    std::vector<const QObject*> m_focused;
    std::vector<std::string> m_shownOrHidden;
};

}  // namespace sekvar::test
