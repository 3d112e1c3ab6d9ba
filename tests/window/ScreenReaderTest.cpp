// The window as a screen reader meets it: the LCD read as words and the
// events that tell of their change, controls that cannot be reached doing
// nothing however they are pressed, the focus around the information pages,
// no show and hide for what stays hidden, and the window itself. Everything is
// read through QAccessible; what would be told is recorded as
// AccessibilityEvents.h says.

#include "AccessibilityEvents.h"
#include "FormFixture.h"
#include "events/Events.h"
#include "tests/support/CaseName.h"
#include "window/widgets/LcdImage.h"
#include "window/widgets/Visibility.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace sekvar::test {
namespace {

using test::PrintTo;  // a case prints as its name

QAccessibleInterface* accessibleOf(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face) {
        ADD_FAILURE() << "no accessible interface for " << object->objectName().toStdString();
        throw std::runtime_error("no accessible interface");
    }
    return face;
}

// The whole text a screen reader reads from an object with a text interface.
std::string textOf(QObject* object)
{
    QAccessibleTextInterface* text = accessibleOf(object)->textInterface();
    if (!text)
        return "<no text interface>";
    return text->text(0, text->characterCount()).toStdString();
}

// --- The display in words ---------------------------------------------------------

struct DisplayCase {
    const char* name;
    std::vector<const char*> steps;
    const char* words;
};

class ScreenReaderDisplay : public FormTest, public ::testing::WithParamInterface<DisplayCase> {};

// The LCD is a static text named "Wyświetlacz" whose text and description
// are what it shows, in words.
TEST_P(ScreenReaderDisplay, ReadsWhatTheDisplayShows)
{
    const DisplayCase& c = GetParam();
    run(c.steps);
    QAccessibleInterface* face = accessibleOf(form.lcdImage());
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Wyświetlacz");
    EXPECT_EQ(textOf(form.lcdImage()), c.words);
    EXPECT_EQ(face->text(QAccessible::Description).toStdString(), c.words);
}

const DisplayCase kDisplayCases[] = {
    {"NothingBeforeTheFirstTick", {}, ""},
    {"Page0AtStart",
     {"tick"},
     "U1 brak napięcia, W1 wyłączony, U2 brak napięcia, W2 wyłączony, U3 brak napięcia, W3 wyłączony, "
     "W4 wyłączony, W5 wyłączony, Blokada"},
    {"Page0U1FeedsSection1",
     {"Button11", "Button1", "tick"},
     "U1 napięcie obecne, W1 załączony, U2 brak napięcia, W2 wyłączony, U3 brak napięcia, W3 wyłączony, "
     "W4 wyłączony, W5 wyłączony, Blokada"},
    {"Page0Automatic",
     {"Button18", "tick"},
     "U1 brak napięcia, W1 wyłączony, U2 brak napięcia, W2 wyłączony, U3 brak napięcia, W3 wyłączony, "
     "W4 wyłączony, W5 wyłączony"},
    {"Page1LossDelay", {"tick", "BitBtn2", "BitBtn1", "tick"}, "Nastawy. Top. zaniku U. 100 ms"},
    {"Page2ReturnDelay", {"tick", "BitBtn2", "BitBtn2", "tick"}, "Nastawy. Top. powrotu U. 0 ms"},
    {"Page3OpenDelayWrapped",
     {"tick", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn3", "tick"},
     "Nastawy. Top. rozruchu wył. 10000 ms"},
    {"Page4CloseDelay",
     {"tick", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "tick"},
     "Nastawy. Top. rozruchu zał. 0 ms"},
    {"Page5InternalBlockSet",
     {"tick", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn1", "tick"},
     "Nastawy. Blokowanie automatu. Zablokowany"},
    {"Page6ReturnCycles",
     {"tick", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "tick"},
     "Nastawy. Bl. cykli powrotnych. Odblokowane"},
    {"Page7UpsOn",
     {"tick", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn1", "tick"},
     "Nastawy. Zasilanie z UPS. Zał."},
    // A key changes the page at once but the display only at the next tick:
    // the words are those of what is shown.
    {"KeyNotShownYet",
     {"tick", "BitBtn2"},
     "U1 brak napięcia, W1 wyłączony, U2 brak napięcia, W2 wyłączony, U3 brak napięcia, W3 wyłączony, "
     "W4 wyłączony, W5 wyłączony, Blokada"},
    // The rules switch after the LCD's symbols of their tick: the words show
    // the breakers as the display does, from the next tick.
    {"RulesClosedTheIncomersNotShownYet",
     {"Button11", "Button13", "Button15", "Button18", "tick"},
     "U1 napięcie obecne, W1 wyłączony, U2 napięcie obecne, W2 wyłączony, U3 napięcie obecne, W3 wyłączony, "
     "W4 wyłączony, W5 wyłączony"},
    {"RulesClosedTheIncomersShown",
     {"Button11", "Button13", "Button15", "Button18", "tick", "tick"},
     "U1 napięcie obecne, W1 załączony, U2 napięcie obecne, W2 załączony, U3 napięcie obecne, W3 załączony, "
     "W4 wyłączony, W5 wyłączony"},
};

INSTANTIATE_TEST_SUITE_P(ScreenReader, ScreenReaderDisplay, ::testing::ValuesIn(kDisplayCases), test::caseName);

// The window shown, so that showing and hiding its controls is heard, and
// every change of the display's words recorded as told.
class ScreenReaderShown : public ShownFormTest {
protected:
    void SetUp() override
    {
        QObject::connect(form.lcdImage(), &LcdImage::spokenTextChanged, form.lcdImage(),
                         [this](const QString& old, const QString& words) { told.emplace_back(old, words); });
    }

    HeardEvents heard;
    std::vector<std::pair<QString, QString>> told;  // the display's words before and after each change
};

using ScreenReaderDisplayEvents = ScreenReaderShown;

// A change of the words is told once, with the old words and the new, when
// the display shows it.
TEST_F(ScreenReaderDisplayEvents, ChangeIsToldOnceWithTheOldAndNewWords)
{
    tick();
    const QString page0 = QString::fromStdString(textOf(form.lcdImage()));
    told.clear();

    run({"BitBtn2", "BitBtn1"});
    EXPECT_TRUE(told.empty()) << "told before the display changed";
    tick();

    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, page0);
    EXPECT_EQ(told[0].second.toStdString(), "Nastawy. Top. zaniku U. 100 ms");
}

// The first words replace none.
TEST_F(ScreenReaderDisplayEvents, FirstWordsReplaceNone)
{
    tick();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].first.isEmpty());
    EXPECT_EQ(told[0].second.toStdString(), textOf(form.lcdImage()));
}

// Ticks and redraws that leave the words as they were tell nothing.
TEST_F(ScreenReaderDisplayEvents, UnchangedWordsAreNotTold)
{
    run({"tick", "BitBtn2", "tick"});
    told.clear();
    tick(5);
    run({"BitBtn1", "BitBtn3", "tick"});                      // a redraw of the same value
    run({"Button13", "tick", "BitBtn2", "BitBtn4", "tick"});  // U2 does not show on page 1
    EXPECT_TRUE(told.empty());
}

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

// --- The focus around the information pages ----------------------------------------

class ScreenReaderFocus : public ScreenReaderShown {
protected:
    ScreenReaderFocus()
    {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    std::string focusName() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "<none>";
    }
};

struct PageFocusCase {
    const char* name;
    const char* focused;                   // before the first page opens
    std::vector<const char*> pageButtons;  // clicked in turn
    const char* page;                      // the last page opened
    const char* title;
};

class ScreenReaderPageFocus : public ScreenReaderFocus, public ::testing::WithParamInterface<PageFocusCase> {};

// Each page that opens takes the focus in one step, named by its toolbar
// button; the way back gives it to the control that had it, in one step.
TEST_P(ScreenReaderPageFocus, GoesToThePageAndBack)
{
    const PageFocusCase& c = GetParam();
    tick();
    QWidget* start = control(QString::fromUtf8(c.focused));
    start->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), start);

    for (const char* pageButton : c.pageButtons) {
        heard.clear();
        click(QString::fromUtf8(pageButton));
        EXPECT_EQ(heard.focused().size(), 1u) << "focus events opening with " << pageButton;
    }
    QWidget* page = control(QString::fromUtf8(c.page));
    EXPECT_EQ(focusName(), c.page);
    ASSERT_FALSE(heard.focused().empty());
    EXPECT_EQ(heard.focused().back(), page);
    EXPECT_EQ(accessibleOf(page)->text(QAccessible::Name).toStdString(), c.title);

    heard.clear();
    click("SpeedButton4");
    EXPECT_EQ(focusName(), c.focused);
    EXPECT_EQ(heard.focused(), std::vector<const QObject*>{start});
}

const PageFocusCase kPageFocusCases[] = {
    {"FromAnOperatorButton", "Button11", {"SpeedButton3"}, "RichEdit3", "Opis Sekvar"},
    {"FromAFrontPanelKey", "BitBtn2", {"SpeedButton1"}, "RichEdit1", "O firmie"},
    {"FromABreakerButtonThroughTwoPages",
     "Button3",
     {"SpeedButton1", "SpeedButton2"},
     "RichEdit2",
     "Opis programu symulatora"},
    {"FromTheMimicPanelsButton", "Button16", {"SpeedButton2"}, "RichEdit2", "Opis programu symulatora"},
};

INSTANTIATE_TEST_SUITE_P(ScreenReader, ScreenReaderPageFocus, ::testing::ValuesIn(kPageFocusCases), test::caseName);

// "Powrót do symulacji" without a page open leaves the focus where it is.
TEST_F(ScreenReaderFocus, BackWithoutAPageLeavesTheFocus)
{
    button("BitBtn3")->setFocus();
    heard.clear();
    click("SpeedButton4");
    EXPECT_EQ(focusName(), "BitBtn3");
    EXPECT_TRUE(heard.focused().empty());
}

// --- Show and hide only for what changes -----------------------------------------

using ScreenReaderVisibility = ScreenReaderShown;

// Redraws of page 0 with the automat blocked keep W4 and W5 hidden, and so
// tell nothing of them; going through the settings pages and back neither.
TEST_F(ScreenReaderVisibility, HiddenLcdLabelsStaySilentAcrossRedraws)
{
    tick();
    ASSERT_FALSE(shown("StaticText4"));
    heard.clear();
    run({"Button11", "tick", "Button13", "tick", "BitBtn2", "tick", "BitBtn2", "tick", "BitBtn4", "BitBtn4", "tick"});
    for (const std::string& change : heard.shownOrHidden()) {
        EXPECT_EQ(change.find("StaticText4"), std::string::npos) << change;
        EXPECT_EQ(change.find("StaticText5"), std::string::npos) << change;
    }
}

// A redraw of page 0 that changes no symbol shows and hides nothing; the
// automat becoming active shows the two labels, each once.
TEST_F(ScreenReaderVisibility, OnlyRealChangesAreShownOrHidden)
{
    tick();
    heard.clear();
    run({"Button13", "tick", "BitBtn1", "tick"});
    EXPECT_EQ(heard.shownOrHidden(), std::vector<std::string>{});

    run({"Button18"});
    heard.clear();
    tick();
    EXPECT_EQ(heard.shownOrHidden(), (std::vector<std::string>{"show StaticText4", "show StaticText5"}));
}

// --- The window ----------------------------------------------------------------

using ScreenReaderWindow = FormTest;

TEST_F(ScreenReaderWindow, IsAWindowNamedByItsCaption)
{
    QAccessibleInterface* face = accessibleOf(&form);
    EXPECT_EQ(face->role(), QAccessible::Window);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Symulator Sekvar [Q7]");
}

}  // namespace
}  // namespace sekvar::test
