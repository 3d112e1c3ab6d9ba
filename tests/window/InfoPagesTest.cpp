// The information pages of the toolbar: which controls each of the four
// buttons shows and hides, that they leave the simulation alone, and the
// pages themselves.

#include "FormFixture.h"

#include "tests/support/CaseName.h"
#include "window/widgets/TextPage.h"

#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace sekvar::test {
namespace {

using test::PrintTo;  // a case prints as its name

// The looks of a control and everything it holds.
Looks looksOf(const QWidget* root) { return looksUnder(root); }

// The shapes and labels of the diagram on Panel1.
Looks diagramLooks(const QWidget& panel1)
{
    Looks looks;
    // Panel1 also holds the RichEdit pages and buttons such as Button16, whose looks the toolbar
    // is meant to change. Taking only direct children named Shape or Label keeps those out of the
    // comparison.
    for (const QWidget* child : panel1.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        if (name.startsWith(QLatin1String("Shape")) || name.startsWith(QLatin1String("Label")))
            looks[name.toStdString()] = lookOf(child);
    }
    return looks;
}

// --- Visibility after each toolbar button ------------------------------------------

struct PageButtonCase {
    const char* name;
    bool automatic;
    const char* earlier;  // a page button clicked before, or nullptr
    const char* button;
    int pageShown;  // 1..3 for RichEdit1..3, 0 for none
};

// Each case prepares the window, takes snapshots, clicks one toolbar button and compares.
// Visibility is read from a control's own hidden flag, so the form need not be on the screen.
class FormPageButton : public FormTest, public ::testing::WithParamInterface<PageButtonCase> {};

TEST_P(FormPageButton, ShowsAndHidesTheOperatorStation)
{
    const PageButtonCase& c = GetParam();
    tick();
    if (c.automatic)
        run({"Button18", "tick"});
    if (c.earlier)
        click(c.earlier);
    // The snapshots come after the earlier page click, if there is one, so that any difference
    // found below belongs to the click under test alone.
    const SimulatorState stateBefore = state();
    const Looks toolBarBefore = looksOf(control("ToolBar1"));
    const Looks frontPanelBefore = looksOf(control("Panel5"));
    const Looks diagramBefore = diagramLooks(*control("Panel1"));

    click(c.button);

    // With pageShown 0 no n from 1 to 3 matches, so all three pages must be hidden and the station
    // back; with 3, only RichEdit3 is shown and the station is hidden.
    const bool station = c.pageShown == 0;
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(shown(QStringLiteral("RichEdit%1").arg(n)), n == c.pageShown) << "RichEdit" << n;
    // The pages are children of Panel1, so hiding the panel would take the open page with it.
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_EQ(shown("Panel2"), station);
    EXPECT_EQ(shown("Panel3"), station);
    // These ten need both the station and manual operation: in BackInAutomatic the station returns
    // but they must stay hidden.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(shown(QStringLiteral("Button%1").arg(n)), station && !c.automatic) << "Button" << n;
    for (int n = 11; n <= 18; ++n)
        EXPECT_EQ(shown(QStringLiteral("Button%1").arg(n)), station) << "Button" << n;

    EXPECT_EQ(looksOf(control("ToolBar1")), toolBarBefore);
    EXPECT_EQ(looksOf(control("Panel5")), frontPanelBefore);
    EXPECT_EQ(diagramLooks(*control("Panel1")), diagramBefore);
    EXPECT_EQ(state(), stateBefore) << "the page buttons change no state, DisplayValid included";
}

// OtherPageDirectly goes from page 1 to page 3 without SpeedButton4 between, so the click itself
// must hide RichEdit1. The BackWithoutAPage cases press SpeedButton4 with no page open, which must
// not bring Buttons 1 to 10 back in automatic operation.
const PageButtonCase kPageButtonCases[] = {
    {"MakerInManual", false, nullptr, "SpeedButton1", 1},
    {"MakerInAutomatic", true, nullptr, "SpeedButton1", 1},
    {"SimulatorInManual", false, nullptr, "SpeedButton2", 2},
    {"SimulatorInAutomatic", true, nullptr, "SpeedButton2", 2},
    {"DeviceInManual", false, nullptr, "SpeedButton3", 3},
    {"DeviceInAutomatic", true, nullptr, "SpeedButton3", 3},
    {"OtherPageDirectly", false, "SpeedButton1", "SpeedButton3", 3},
    {"SamePageAgain", true, "SpeedButton2", "SpeedButton2", 2},
    {"BackInManual", false, "SpeedButton2", "SpeedButton4", 0},
    {"BackInAutomatic", true, "SpeedButton2", "SpeedButton4", 0},
    {"BackWithoutAPageInManual", false, nullptr, "SpeedButton4", 0},
    {"BackWithoutAPageInAutomatic", true, nullptr, "SpeedButton4", 0},
};

INSTANTIATE_TEST_SUITE_P(FormInfoPages, FormPageButton, ::testing::ValuesIn(kPageButtonCases), test::caseName);

// --- The simulation beneath a page --------------------------------------------------

using FormInfoPages = FormTest;

// Automatic operation, all supplies on and settled; U1 is lost while a page is
// shown. The transfer completes beneath the page and shows at once on return.
TEST_F(FormInfoPages, TransferUnderAPageShowsAtOnceOnTheWayBack)
{
    // Button12 is clicked before SpeedButton3 because an open page hides it, and a user could not
    // reach it then.
    run({"Button11", "Button13", "Button15", "Button18", "tick", "tick", "Button12", "SpeedButton3"});
    // Stops as soon as breaker 1 is open and breaker 4 closed. The limit of 20 ticks turns a
    // transfer that never completes into a failed assertion instead of an endless loop.
    for (int i = 0; i < 20 && !(!state().BreakerClosed[1] && state().BreakerClosed[4]); ++i)
        tick();
    ASSERT_FALSE(state().BreakerClosed[1]);
    ASSERT_TRUE(state().BreakerClosed[4]);
    tick();  // the tick after the rules closed W4 shows it, beneath the page

    // No tick follows this click, so the looks below can only be right if the ticks beneath the
    // page kept the shapes up to date.
    click("SpeedButton4");
    expectLooks({{"Shape1", false},
                 {"Shape24", true},
                 {"Shape4", true},
                 {"Shape27", false},
                 {"Shape36", false},
                 {"Shape37", true},
                 {"Shape33", true},
                 {"Shape31", false},
                 {"Shape12", true, NamedColour::clLime}});
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(shown(QStringLiteral("Button%1").arg(n))) << "Button" << n;
}

TEST_F(FormInfoPages, KeysWorkUnderAPage)
{
    run({"tick", "SpeedButton2", "BitBtn2", "tick"});

    EXPECT_EQ(state().Page, 1);
    // An assertion rather than an expectation, since the next check indexes the list.
    ASSERT_EQ(lcdTexts().size(), 3u);
    EXPECT_EQ(lcdTexts()[1], (LcdText{4, 23, "    Top. zaniku U   "}));
    // Shape44 belongs to the mimic, which gives way to the settings page; RichEdit2 must stay
    // open, as the keys do not close a page.
    EXPECT_FALSE(shown("Shape44"));
    EXPECT_TRUE(shown("RichEdit2"));
}

// --- The pages themselves ----------------------------------------------------------

TEST_F(FormInfoPages, PagesCannotBeEdited)
{
    // Only RichEdit1 is shown now. The other two pages get their keys while hidden, since QTest
    // sends them to the widget it is given.
    click("SpeedButton1");
    for (int n = 1; n <= 3; ++n) {
        auto* page = control<QPlainTextEdit>(QStringLiteral("RichEdit%1").arg(n));
        SCOPED_TRACE(page->objectName().toStdString());
        EXPECT_TRUE(page->isReadOnly());
        const QString text = page->toPlainText();
        // The keys cannot cancel out and hide an edit: with the cursor at the start of an editable
        // text they would insert xyz, remove the z, remove the first original character and add a
        // line break.
        QTest::keyClicks(page, QStringLiteral("xyz"));
        QTest::keyClick(page, Qt::Key_Backspace);
        QTest::keyClick(page, Qt::Key_Delete);
        QTest::keyClick(page, Qt::Key_Return);
        EXPECT_EQ(page->toPlainText(), text);
    }
}

struct PageTextCase {
    const char* name;
    const char* page;
    std::vector<const char*> headings;  // whole lines, in this order
};

class FormPageText : public FormTest, public ::testing::WithParamInterface<PageTextCase> {};

TEST_P(FormPageText, HoldsItsHeadingsAsWholeLinesInOrder)
{
    const PageTextCase& c = GetParam();
    // Searching a list of lines makes a heading count only as a whole line, not as part of a
    // longer one.
    const QStringList lines = control<QPlainTextEdit>(c.page)->toPlainText().split(QLatin1Char('\n'));
    qsizetype previous = -1;
    for (const char* heading : c.headings) {
        const qsizetype at = lines.indexOf(QString::fromUtf8(heading));
        EXPECT_GE(at, 0) << "no line \"" << heading << '"';
        EXPECT_GT(at, previous) << '"' << heading << "\" out of order";
        // A missing heading gives -1, and the maximum keeps the last position found. With results
        // 3, -1 and 7, previous runs 3, 3, 7, so the third heading is still checked against the
        // first.
        previous = std::max(previous, at);
    }
}

const PageTextCase kPageTextCases[] = {
    {"Simulator", "RichEdit2", {"Symulator Sekvar [Q7]", "Ver. 1.00", "Praca ręczna.", "Praca automatyczna."}},
    {"Device",
     "RichEdit3",
     {"Zastosowanie:", "Automat realizuje przełączenia:", "Cechy charakterystyczne:", "Działanie:"}},
};

INSTANTIATE_TEST_SUITE_P(FormInfoPages, FormPageText, ::testing::ValuesIn(kPageTextCases), test::caseName);

TEST_F(FormInfoPages, MakerPageIsNotEmpty)
{
    // Trimming first makes a page of nothing but spaces and line breaks count as empty.
    EXPECT_FALSE(control<QPlainTextEdit>("RichEdit1")->toPlainText().trimmed().isEmpty());
}

TEST_F(FormInfoPages, PagesShareOneRectangleOfPanel1InTheirOwnFill)
{
    const struct {
        const char* page;
        NamedColour fill;
    } pages[] = {
        {"RichEdit1", NamedColour::clYellow}, {"RichEdit2", NamedColour::clAqua}, {"RichEdit3", NamedColour::clLime}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        auto* page = control<TextPage>(p.page);
        EXPECT_EQ(page->parentWidget()->objectName(), QStringLiteral("Panel1"));
        // In Panel1's coordinates. Sharing one rectangle is what lets a page take the place of
        // another without the layout moving.
        EXPECT_EQ(page->geometry(), QRect(152, 8, 553, 228));
        EXPECT_EQ(page->fill(), p.fill);
        // Base is the palette role a text edit paints its background with, so this checks the
        // colour really used, beyond the value that fill() reports.
        EXPECT_EQ(page->palette().color(QPalette::Base), toQColor(p.fill, page->palette()));
    }
}

}  // namespace
}  // namespace sekvar::test
