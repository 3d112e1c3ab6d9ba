#pragma once

// What assistive technology hears from the window: the accessibility events
// Qt sends, recorded through QAccessible's update handler.
//
// Qt sends no accessibility event at all while QAccessible is not active, and
// it is active only when the platform's accessibility says so: a screen
// reader on the desktop's accessibility bus. On the offscreen platform
// nothing does, and Qt offers no public call to do it, so the recorder
// switches the platform's accessibility on itself through the one call Qt's
// own accessibility tests use, QPlatformAccessibility::setActive. That class
// belongs to Qt's platform abstraction, whose headers are not installed with
// Qt's public ones: the declarations below are the two functions and the one
// variable used, exactly as libQt6Gui exports them. A platform without
// accessibility leaves the recorder inactive, and its tests skip.

#include <QAccessible>
#include <QObject>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};
QT_END_NAMESPACE

namespace sekvar::test {

// One event as heard.
struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
    QString removed;   // a text event's text removed
    QString inserted;  // a text event's text inserted
};

// Hears every accessibility event from its construction to its end, with
// QAccessible active meanwhile. One at a time.
class HeardEvents {
public:
    HeardEvents()
    {
        QPlatformIntegration* platform = QGuiApplicationPrivate::platform_integration;
        m_platform = platform ? platform->accessibility() : nullptr;
        if (!m_platform)
            return;
        m_platform->setActive(true);
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&hear);
    }
    ~HeardEvents()
    {
        if (!m_platform)
            return;
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
        m_platform->setActive(false);
    }
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    // Whether events are heard at all on this platform.
    bool listening() const { return m_platform != nullptr; }

    void clear() { m_events.clear(); }
    const std::vector<HeardEvent>& all() const { return m_events; }

    // The events of these types heard for the object, in order.
    std::vector<HeardEvent> of(const QObject* object, std::initializer_list<QAccessible::Event> types) const
    {
        std::vector<HeardEvent> found;
        for (const HeardEvent& e : m_events) {
            if (e.object == object && std::find(types.begin(), types.end(), e.type) != types.end())
                found.push_back(e);
        }
        return found;
    }

    // The objects that took the focus, in order.
    std::vector<const QObject*> focused() const
    {
        std::vector<const QObject*> objects;
        for (const HeardEvent& e : m_events) {
            if (e.type == QAccessible::Focus)
                objects.push_back(e.object);
        }
        return objects;
    }

    // "show Name" or "hide Name" for every control shown or hidden, in order.
    // The controls shown or hidden; the announcer, which speaks by showing
    // itself, is left out.
    std::vector<std::string> shownOrHidden() const
    {
        std::vector<std::string> names;
        for (const HeardEvent& e : m_events) {
            if ((e.type == QAccessible::ObjectShow || e.type == QAccessible::ObjectHide) && e.object
                && e.object->objectName() != QLatin1String("Announcer"))
                names.push_back((e.type == QAccessible::ObjectShow ? "show " : "hide ")
                                + e.object->objectName().toStdString());
        }
        return names;
    }

private:
    static void hear(QAccessibleEvent* event)
    {
        if (!s_current)
            return;
        HeardEvent heard{event->type(), event->object(), {}, {}};
        if (event->type() == QAccessible::TextRemoved) {
            heard.removed = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        } else if (event->type() == QAccessible::TextInserted) {
            heard.inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        } else if (event->type() == QAccessible::TextUpdated) {
            heard.removed = static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved();
            heard.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        }
        s_current->m_events.push_back(heard);
    }

    static inline HeardEvents* s_current = nullptr;
    QPlatformAccessibility* m_platform = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    std::vector<HeardEvent> m_events;
};

}  // namespace sekvar::test
