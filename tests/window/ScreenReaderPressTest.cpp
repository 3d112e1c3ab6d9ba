// Controls pressed as a screen reader presses them (its press action, the
// Return key, a click): those that cannot be reached do nothing, those that
// can act. Read through QAccessible.

#include "FormFixture.h"
#include "ScreenReaderAccess.h"
#include "events/Events.h"
#include "tests/support/CaseName.h"
#include "window/widgets/Visibility.h"

#include <QAccessible>
#include <QTest>

#include <string>
#include <vector>

namespace sekvar::test {
namespace {

using test::PrintTo;  // a case prints as its name

// --- Controls that cannot be reached ---------------------------------------------

// The ways a control is pressed besides the mouse.
enum class Press { Accessible, ReturnKey, Click };

void press(QAbstractButton& button, Press how)
{
    switch (how) {
    case Press::Accessible: {
        QAccessibleActionInterface* actions = accessibleOf(&button)->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press action animates the click: it ends with the button up again.
        EXPECT_TRUE(QTest::qWaitFor([&button] { return !button.isDown(); }));
        break;
    }
    case Press::ReturnKey:
        QTest::keyClick(&button, Qt::Key_Return);
        break;
    case Press::Click:
        button.click();
        break;
    }
}

// Counts the clicks the window passes to its handlers.
class ClickCounter : public EventListener {
public:
    void clicked(const ClickEvent&) override { ++clicks; }
    void ruleActed(const RuleActedEvent&) override {}
    void ticked(const TickEvent&) override {}
    int clicks = 0;
};

struct UnreachableCase {
    const char* name;
    std::vector<const char*> scene;
    const char* button;
    Press how;
};

class ScreenReaderUnreachable : public FormTest, public ::testing::WithParamInterface<UnreachableCase> {};

// A hidden control does nothing, as for the mouse: no state changes, not
// even the redraw request, and no click is told.
TEST_P(ScreenReaderUnreachable, PressDoesNothing)
{
    const UnreachableCase& c = GetParam();
    run(c.scene);
    QAbstractButton* target = button(QString::fromUtf8(c.button));
    ASSERT_FALSE(isReachable(target));
    const SimulatorState before = state();
    const Looks looksBefore = looks();
    ClickCounter counter;
    EventStream::Subscription heard = form.events().subscribe(counter);

    press(*target, c.how);

    heard.reset();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(changedLooks(looksBefore, looks()), Looks{});
    EXPECT_EQ(counter.clicks, 0);
}

const UnreachableCase kUnreachableCases[] = {
    {"W2UnderAPageByAccessiblePress", {"tick", "SpeedButton2"}, "Button3", Press::Accessible},
    {"W2UnderAPageByReturn", {"tick", "SpeedButton2"}, "Button3", Press::ReturnKey},
    {"W2UnderAPageByClick", {"tick", "SpeedButton2"}, "Button3", Press::Click},
    {"U1UnderAPageByAccessiblePress", {"tick", "SpeedButton1"}, "Button11", Press::Accessible},
    {"U3OnTheMimicUnderAPage", {"Button15", "tick", "SpeedButton3"}, "Button16", Press::Accessible},
    {"ManualOperationUnderAPage", {"Button18", "tick", "SpeedButton3"}, "Button17", Press::Accessible},
    // In automatic operation the breaker buttons are hidden; before the next
    // tick the automat is not active yet, so a hidden click would switch.
    {"BreakerInAutomaticBeforeTheTick", {"tick", "Button18"}, "Button1", Press::Accessible},
    {"BreakerInAutomaticByClick", {"tick", "Button18"}, "Button1", Press::Click},
    {"BreakerInAutomaticWhileActive", {"Button7", "tick", "Button18", "tick"}, "Button8", Press::Click},
};

INSTANTIATE_TEST_SUITE_P(ScreenReader, ScreenReaderUnreachable, ::testing::ValuesIn(kUnreachableCases), test::caseName);

struct ReachableCase {
    const char* name;
    Press how;
};

class ScreenReaderReachable : public FormTest, public ::testing::WithParamInterface<ReachableCase> {};

// The same presses on a control on show do what a click does: the cases
// above do nothing because the control is hidden, not because the press
// never arrives.
TEST_P(ScreenReaderReachable, PressActs)
{
    tick();
    press(*button("Button3"), GetParam().how);
    EXPECT_TRUE(state().BreakerClosed[2]);
    click("SpeedButton2");
    click("SpeedButton4");
    press(*button("Button4"), GetParam().how);
    EXPECT_FALSE(state().BreakerClosed[2]);
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, ScreenReaderReachable,
                         ::testing::Values(ReachableCase{"AccessiblePress", Press::Accessible},
                                           ReachableCase{"ReturnKey", Press::ReturnKey},
                                           ReachableCase{"Click", Press::Click}),
                         test::caseName);

}  // namespace
}  // namespace sekvar::test
