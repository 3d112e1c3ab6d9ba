// The window as a screen reader meets it: the LCD read as words and the
// events that tell of their change, the focus around the information pages,
// no show and hide for what stays hidden, and the window itself. Everything is
// read through QAccessible; what would be told is recorded as
// AccessibilityEvents.h says. Controls pressed as a screen reader presses
// them are in ScreenReaderPressTest.cpp.

#include "AccessibilityEvents.h"
#include "FormFixture.h"
#include "ScreenReaderAccess.h"
#include "tests/support/CaseName.h"
#include "window/widgets/LcdImage.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace sekvar::test {
namespace {

using test::PrintTo;  // a case prints as its name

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
