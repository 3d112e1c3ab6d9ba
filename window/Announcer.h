#pragma once

#include "automation/SimulatorState.h"
#include "events/AnnouncementComposer.h"
#include "events/EventStream.h"

#include <QAccessible>
#include <QWidget>

namespace sekvar {

// Tells a screen reader what happens in a run, without moving the focus: the
// announcements that an AnnouncementComposer makes of a window's event
// stream. It listens to the stream only while accessibility is active (a
// screen reader or other client is there), so that without one the stream
// has no listener of the window's own and pays nothing.
//
// It is a child widget of no size that draws nothing, takes no focus and
// lets the mouse through; assistive technology sees it as a notification
// (role QAccessible::Notification) whose accessible name is the text
// announced last. Each announcement shows the notification anew: it hides,
// takes the text as its name and shows again, which Qt's AT-SPI bridge sends
// as "object:state-changed:showing" (detail1 1), the event screen readers
// present for a notification wherever the focus is. It is hidden until the
// first announcement, so that opening the window announces nothing; in a
// hidden window only its name changes. A window shown again after being
// hidden shows the last announcement with it.
class Announcer : public QWidget, public QAccessible::ActivationObserver {
    Q_OBJECT

public:
    // Hears `events`, which publishes the run of `state`. Both may go before
    // it only while its window is being destroyed, as a window's own
    // simulation goes before the window's children: its subscription then
    // ends with the stream.
    Announcer(QWidget* parent, EventStream& events, const SimulatorState& state);
    ~Announcer() override;

    void announce(const QString& text);

    // The text announced last, empty before the first.
    QString text() const { return accessibleName(); }

    // Whether it hears the event stream now.
    bool listening() const { return static_cast<bool>(m_heard); }

    void accessibilityActiveChanged(bool active) override;

private:
    EventStream& m_events;
    const SimulatorState& m_state;
    AnnouncementComposer m_composer;
    EventStream::Subscription m_heard;  // the composer's, while accessibility is active
};

}  // namespace sekvar
