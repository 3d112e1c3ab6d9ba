// What a screen reader is told while the window runs: its announcer hears
// the window's events while accessibility is active, and each announcement
// shows a notification of no size whose accessible name is the text, one per
// click or tick at most, without the focus moving or a pixel changing.
//
// Qt gives a showing widget's accessibility event (ObjectShow, which its
// AT-SPI bridge sends as "object:state-changed:showing") right after its
// QShowEvent. On a platform without accessibility, such as offscreen, Qt
// sends no accessibility event at all, so the tests hear the QShowEvent; the
// accessibility events themselves are checked too where the platform is
// active.

#include "FormFixture.h"

#include "window/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>

#include <memory>
#include <string>
#include <vector>

namespace sekvar::test {
namespace {

// The texts the announcer showed, and the accessibility events sent for it,
// each as "step: text".
class AnnouncerLog : public QObject {
public:
    explicit AnnouncerLog(Announcer& announcer)
        : m_announcer(announcer)
    {
        announcer.installEventFilter(this);
        s_log = this;
        m_previousHandler = QAccessible::installUpdateHandler(&AnnouncerLog::updated);
    }
    ~AnnouncerLog() override
    {
        QAccessible::installUpdateHandler(m_previousHandler);
        s_log = nullptr;
    }

    void setStep(const std::string& step) { m_step = step; }

    std::vector<std::string> shown;          // each QShowEvent, with the name then
    std::vector<std::string> accessibility;  // each accessibility event: "step: Type text"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_announcer && event->type() == QEvent::Show)
            shown.push_back(m_step + ": " + m_announcer.text().toStdString());
        return false;
    }

private:
    static void updated(QAccessibleEvent* event)
    {
        if (!s_log || event->object() != &s_log->m_announcer)
            return;
        const char* type = event->type() == QAccessible::ObjectShow    ? "ObjectShow"
                           : event->type() == QAccessible::ObjectHide  ? "ObjectHide"
                           : event->type() == QAccessible::NameChanged ? "NameChanged"
                                                                       : "other";
        s_log->accessibility.push_back(s_log->m_step + ": " + type + " " + s_log->m_announcer.text().toStdString());
    }

    static inline AnnouncerLog* s_log = nullptr;
    Announcer& m_announcer;
    QAccessible::UpdateHandler m_previousHandler = nullptr;
    std::string m_step;
};

// Accessibility as a screen reader's arrival turns it on; off again afterwards.
class ActiveAccessibility {
public:
    ActiveAccessibility() { QAccessible::setActive(true); }
    ~ActiveAccessibility() { QAccessible::setActive(false); }
};

// A loss of U1 in automatic operation: the supplies back, the incomers closed,
// U1 lost and its section fed through the coupler.
const std::vector<const char*> kLossOfU1 = {"Button11", "Button13", "Button15", "Button18", "tick",
                                            "Button12", "tick",     "tick",     "tick"};

const std::vector<std::string> kLossOfU1Heard = {
    "Button11: U1 załączone.",
    "Button13: U2 załączone.",
    "Button15: U3 załączone.",
    "Button18: Praca automatyczna.",
    "tick: Powrót U1, U2 i U3. W1 załączony przez automat (reguła 1). W2 załączony przez automat (reguła 6). "
    "W3 załączony przez automat (reguła 12).",
    "Button12: U1 wyłączone.",
    "tick: Zanik U1. W1 wyłączony przez automat (reguła 19).",
    "tick: W4 załączony przez automat (reguła 15).",
};

class FormAnnouncements : public ShownFormTest {
protected:
    Announcer& announcer() { return *form.announcer(); }

    void play(AnnouncerLog& log, const std::vector<const char*>& steps)
    {
        for (const char* step : steps) {
            log.setStep(step);
            const std::size_t before = log.shown.size();
            run({step});
            EXPECT_LE(log.shown.size() - before, 1u) << step << " announced more than once";
        }
    }
};

TEST_F(FormAnnouncements, ALossOfU1IsToldOnceForEachClickAndTickThatChangedSomething)
{
    ActiveAccessibility active;
    AnnouncerLog log(announcer());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    button("Button11")->setFocus();  // a button that stays on show in automatic operation

    play(log, kLossOfU1);

    EXPECT_EQ(log.shown, kLossOfU1Heard);
    EXPECT_EQ(QApplication::focusWidget(), button("Button11"));
    if (QAccessible::isActive()) {
        // Each announcement: hidden, named, shown; the first was hidden already.
        std::vector<std::string> expected;
        std::string previous;
        for (const std::string& heard : kLossOfU1Heard) {
            const std::string step = heard.substr(0, heard.find(':'));
            const std::string text = heard.substr(step.size() + 2);
            if (!previous.empty())
                expected.push_back(step + ": ObjectHide " + previous);
            expected.push_back(step + ": NameChanged " + text);
            expected.push_back(step + ": ObjectShow " + text);
            previous = text;
        }
        EXPECT_EQ(log.accessibility, expected);
    }
}

// What a screen reader reads of the announcer: a notification named by the
// last text, showing, that takes no focus and covers nothing.
TEST_F(FormAnnouncements, TheNotificationIsNamedByTheLastTextAndTakesNoRoom)
{
    ActiveAccessibility active;
    run({"Button18"});

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&announcer());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Notification);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Praca automatyczna.");
    EXPECT_FALSE(face->state().invisible);
    EXPECT_FALSE(face->state().focusable);
    EXPECT_TRUE(face->rect().isEmpty());
    EXPECT_EQ(announcer().focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(announcer().testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The window drawn with the notification showing is the window drawn without it.
TEST_F(FormAnnouncements, TheShowingNotificationDrawsNothing)
{
    ActiveAccessibility active;
    run(kLossOfU1);
    ASSERT_TRUE(announcer().isVisible());
    const QImage withNotification = grabbed();
    announcer().hide();
    EXPECT_EQ(grabbed(), withNotification);
}

// Without a screen reader the window's stream has no listener of the
// window's own, and nothing is announced.
TEST_F(FormAnnouncements, ListensOnlyWhileAccessibilityIsActive)
{
    AnnouncerLog log(announcer());
    QAccessible::setActive(false);  // as when the last client leaves
    EXPECT_FALSE(form.events().listened());
    run({"Button18", "tick"});
    {
        ActiveAccessibility active;
        EXPECT_TRUE(form.events().listened());
        play(log, {"Button17", "tick"});
    }
    EXPECT_FALSE(form.events().listened());
    run({"Button18", "tick"});
    EXPECT_EQ(log.shown, std::vector<std::string>{"Button17: Praca ręczna."});
}

// A window of its own simulation destroys the simulation, and with it the
// stream, before its children: the announcer listening then goes after the
// stream, touching it no more.
TEST(OwnSimulationAnnouncer, GoesAfterTheStreamItHears)
{
    auto form = std::make_unique<TForm1>();
    ActiveAccessibility active;
    ASSERT_TRUE(form->announcer()->listening());
    form->findChild<QAbstractButton*>(QStringLiteral("Button11"))->click();
    EXPECT_EQ(form->announcer()->text().toStdString(), "U1 załączone.");
    form.reset();
}

using HiddenFormAnnouncements = FormTest;

// In a hidden window the text is kept but nothing shows.
TEST_F(HiddenFormAnnouncements, KeepTheTextAndShowNothing)
{
    ActiveAccessibility active;
    run({"Button11"});
    EXPECT_EQ(form.announcer()->text().toStdString(), "U1 załączone.");
    EXPECT_TRUE(form.announcer()->isHidden());
}

}  // namespace
}  // namespace sekvar::test
