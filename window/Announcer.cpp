#include "Announcer.h"

#include "events/EventStream.h"

#include <QAccessibleWidget>

namespace sekvar {

namespace {

// The notification's interface: a plain widget's, with the role that screen
// readers speak when it shows. Qt 6.4 has no announcement event of its own
// (QAccessibleAnnouncementEvent came with 6.8).
QAccessibleInterface* notificationInterface(const QString& /*className*/, QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent, EventStream& events, const SimulatorState& state)
    : QWidget(parent)
    , m_events(events)
    , m_state(state)
    , m_composer([this](const Announcement& a) { announce(QString::fromStdString(a.text)); })
{
    static const bool factoryInstalled = (QAccessible::installFactory(notificationInterface), true);
    Q_UNUSED(factoryInstalled);

    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();

    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(QAccessible::isActive());
}

Announcer::~Announcer() { QAccessible::removeActivationObserver(this); }

// Activation comes from the event loop (the bridge hearing that a client is
// there), never from within a listener's call, where the stream forbids it.
void Announcer::accessibilityActiveChanged(bool active)
{
    if (active == listening())
        return;
    if (active) {
        m_composer.resume(m_state);
        m_heard = m_events.subscribe(m_composer);
    } else {
        m_heard.reset();
    }
}

void Announcer::announce(const QString& text)
{
    // Hiding first makes the showing an event even when the text repeats. In
    // a hidden window it stays hidden, or the window's showing would repeat it.
    hide();
    setAccessibleName(text);
    if (parentWidget()->isVisible())
        show();
}

}  // namespace sekvar
