// What assistive technology and the keyboard get from the window: names of
// the buttons and keys, names and state descriptions of the lamps, LEDs and
// breaker symbols, the focus order, and Space, Return and Enter on a focused
// button. Everything is read through QAccessible, as a screen reader would.

#include "FormFixture.h"
#include "tests/support/CaseName.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace sekvar::test {
namespace {

using test::PrintTo;  // a case prints as its name

using enum NamedColour;

QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("<no accessible interface>");
}

std::string nameOf(QWidget* widget) { return accessibleText(widget, QAccessible::Name).toStdString(); }
std::string descriptionOf(QWidget* widget) { return accessibleText(widget, QAccessible::Description).toStdString(); }

// --- Names of what can be clicked -------------------------------------------------

using FormAccessibleNames = FormTest;

// A captioned button is named by its caption, without the blank some start with.
TEST_F(FormAccessibleNames, CaptionedButtonsAreNamedByTheirCaptions)
{
    int captioned = 0;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty())
            continue;
        ++captioned;
        EXPECT_EQ(nameOf(b), b->text().trimmed().toStdString()) << b->objectName().toStdString();
    }
    EXPECT_GT(captioned, 0);
    EXPECT_EQ(nameOf(button("Button17")), "Blokada SZR. Praca ręczna");
    EXPECT_EQ(nameOf(button("SpeedButton4")), "Powrót do symulacji");
}

// The picture keys have no caption; their names say what they do, and the
// key found by a name does that.
TEST_F(FormAccessibleNames, EachPictureKeyDoesWhatItsNameSays)
{
    const auto keyNamed = [this](const std::string& name) -> QAbstractButton* {
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
            if (nameOf(b) == name)
                return b;
        ADD_FAILURE() << "no control named " << name;
        throw std::runtime_error("missing control");
    };

    keyNamed("Następna strona")->click();
    EXPECT_EQ(state().Page, 1);
    const auto lossDelay = state().LossDelayMs;
    keyNamed("Zwiększ nastawę")->click();
    EXPECT_GT(state().LossDelayMs, lossDelay);
    keyNamed("Zmniejsz nastawę")->click();
    EXPECT_EQ(state().LossDelayMs, lossDelay);
    keyNamed("Poprzednia strona")->click();
    EXPECT_EQ(state().Page, 0);
    for (const char* key : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"})
        EXPECT_TRUE(button(key)->text().isEmpty()) << key;
}

// --- Lamps, LEDs and breaker symbols --------------------------------------------

struct DescriptionCase {
    const char* name;
    std::vector<const char*> steps;
    int shape;
    const char* accessibleName;
    const char* description;
};

class FormStateDescription : public FormTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(FormStateDescription, NamesTheShapeAndSaysWhatItShows)
{
    const DescriptionCase& c = GetParam();
    run(c.steps);
    EXPECT_EQ(nameOf(shape(c.shape)), c.accessibleName);
    EXPECT_EQ(descriptionOf(shape(c.shape)), c.description);
}

const DescriptionCase kDescriptionCases[] = {
    // Before the first tick the descriptions already tell the state.
    {"U1LampBeforeTheFirstTick", {}, 12, "Lampka U1", "brak napięcia"},
    {"W1ClosedSymbolBeforeTheFirstTick", {}, 1, "Wyłącznik W1", "wyłączony"},
    {"U1LampWithoutSupply", {"tick"}, 12, "Lampka U1", "brak napięcia"},
    {"U2LampAtOnceWhenSwitchedOn", {"tick", "Button13"}, 13, "Lampka U2", "napięcie obecne"},
    {"U3LampSwitchedOff", {"Button15", "tick", "Button16", "tick"}, 14, "Lampka U3", "brak napięcia"},
    {"U1CircleOnTheLcd", {"Button11", "tick"}, 44, "Zasilanie U1 na wyświetlaczu", "napięcie obecne"},
    {"U3CircleOnTheLcd", {"Button11", "tick"}, 46, "Zasilanie U3 na wyświetlaczu", "brak napięcia"},
    // Both symbols of a breaker, the shown one and the hidden one, tell its state.
    {"W1ClosedBar", {"tick", "Button1", "tick"}, 1, "Wyłącznik W1", "załączony"},
    {"W1OpenBarHiddenWhileClosed", {"tick", "Button1", "tick"}, 24, "Wyłącznik W1", "załączony"},
    {"W5OpenBar", {"tick"}, 28, "Wyłącznik W5", "wyłączony"},
    {"W5ClosedBarReopened", {"tick", "Button9", "tick", "Button10", "tick"}, 5, "Wyłącznik W5", "wyłączony"},
    {"W4ClosedOnTheLcd", {"tick", "Button7", "tick"}, 33, "Wyłącznik W4 na wyświetlaczu", "załączony"},
    {"W4OpenOnTheLcd", {"tick", "Button7", "tick"}, 31, "Wyłącznik W4 na wyświetlaczu", "załączony"},
    {"W2OnTheLcdBehindASettingsPage",
     {"tick", "BitBtn2", "Button3", "tick"},
     39,
     "Wyłącznik W2 na wyświetlaczu",
     "załączony"},
    // The signalling strip and the LEDs.
    {"ManualLampInManual", {"tick"}, 22, "Lampka pracy ręcznej", "świeci"},
    {"ManualLampInAutomatic", {"Button18"}, 22, "Lampka pracy ręcznej", "zgaszona"},
    {"AutomaticLampInManual", {"tick"}, 23, "Lampka pracy automatycznej", "zgaszona"},
    {"AutomaticLampInAutomatic", {"Button18"}, 23, "Lampka pracy automatycznej", "świeci"},
    {"BlockLampInManual", {"tick"}, 30, "Lampka blokady automatyki SZR", "świeci"},
    {"BlockLampInAutomatic", {"Button18", "tick"}, 30, "Lampka blokady automatyki SZR", "zgaszona"},
    {"BlockingLedInManual", {"tick"}, 21, "Dioda blokady", "świeci"},
    {"BlockingLedInAutomatic", {"Button18", "tick"}, 21, "Dioda blokady", "zgaszona"},
    {"SupplyLed", {"tick"}, 29, "Dioda zasilania", "świeci"},
};

INSTANTIATE_TEST_SUITE_P(FormAccessibility, FormStateDescription, ::testing::ValuesIn(kDescriptionCases),
                         test::caseName);

// The description a shape's look stands for, where the look tells it: a lamp
// or LED is lit unless it has the button face, a voltage lamp is red while
// its supply is on, a breaker symbol on show tells its own state.
std::optional<std::string> describedByLook(const Shape& s)
{
    const int n = s.objectName().mid(5).toInt();
    const bool closedSymbols = (n >= 1 && n <= 5) || n == 36 || n == 39 || n == 42 || n == 33 || n == 34;
    const bool openSymbols = (n >= 24 && n <= 28) || n == 37 || n == 40 || n == 43 || n == 31 || n == 32;
    if (closedSymbols || openSymbols) {
        if (s.isHidden())
            return std::nullopt;
        return closedSymbols ? "załączony" : "wyłączony";
    }
    if (n >= 12 && n <= 14)
        return s.fill() == clRed ? "napięcie obecne" : "brak napięcia";
    if (n >= 44 && n <= 46)
        return s.isHidden() ? std::nullopt
                            : std::optional<std::string>(s.fill() == clBlack ? "napięcie obecne" : "brak napięcia");
    if (n == 21 || n == 22 || n == 23 || n == 29 || n == 30)
        return s.fill() == clBtnFace ? "zgaszona" : "świeci";
    return std::nullopt;
}

using FormDescriptionsFollowTheLooks = FormTest;

// Along a run through manual and automatic operation, a transfer and the
// settings pages, every description agrees with the look after every tick.
TEST_F(FormDescriptionsFollowTheLooks, AfterEveryTick)
{
    const std::vector<const char*> steps = {
        "Button11", "Button13", "Button15", "Button1",  "Button3", "Button5", "Button18", "Button12",
        "BitBtn2",  "BitBtn4",  "Button11", "Button17", "Button2", "Button7", "BitBtn2",  "Button8",
    };
    int checked = 0;
    for (const char* step : steps) {
        click(QString::fromUtf8(step));
        for (int t = 0; t < 40; ++t) {
            tick();
            for (Shape* s : form.findChildren<Shape*>()) {
                if (const auto expected = describedByLook(*s)) {
                    ++checked;
                    ASSERT_EQ(descriptionOf(s), *expected)
                        << s->objectName().toStdString() << " after " << step << ", tick " << t + 1;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// --- Focus and keys ------------------------------------------------------------

class FormKeyboard : public FormTest {
protected:
    FormKeyboard()
    {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

// The controls that take the focus with Tab, in the window's focus chain.
std::vector<std::string> tabChain(QWidget& form)
{
    std::vector<std::string> names;
    for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && isLayoutControl(w))
            names.push_back(w->objectName().toStdString());
    return names;
}

// The mimic's buttons, the mode buttons, then Panel1's button and pages, then
// the keys of the front panel; the tool bar's buttons never take the focus.
TEST_F(FormKeyboard, FocusChainRunsInTheWindowsOrder)
{
    const std::vector<std::string> expected = {
        "Button1",   "Button2",   "Button3",   "Button4",  "Button5",  "Button6",  "Button7",  "Button8",  "Button9",
        "Button10",  "Button11",  "Button12",  "Button13", "Button14", "Button15", "Button17", "Button18", "Button16",
        "RichEdit1", "RichEdit2", "RichEdit3", "BitBtn1",  "BitBtn2",  "BitBtn3",  "BitBtn4",
    };
    EXPECT_EQ(tabChain(form), expected);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(button(QStringLiteral("SpeedButton%1").arg(n))->focusPolicy(), Qt::NoFocus);
}

// Tab walks the controls on show, from the focused one, and wraps around.
class FormTab : public FormKeyboard {
protected:
    std::vector<std::string> tabFrom(const char* first, int presses)
    {
        button(QString::fromUtf8(first))->setFocus();
        std::vector<std::string> visited{QApplication::focusWidget()->objectName().toStdString()};
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget()->objectName().toStdString());
        }
        return visited;
    }
};

TEST_F(FormTab, VisitsTheOperatorStationThenTheKeys)
{
    const std::vector<std::string> expected = {
        "Button1",  "Button2",  "Button3",  "Button4",  "Button5",  "Button6",  "Button7",  "Button8",
        "Button9",  "Button10", "Button11", "Button12", "Button13", "Button14", "Button15", "Button17",
        "Button18", "Button16", "BitBtn1",  "BitBtn2",  "BitBtn3",  "BitBtn4",  "Button1",
    };
    EXPECT_EQ(tabFrom("Button1", 22), expected);
}

// Over an information page the operator buttons are hidden: the page and the
// keys remain.
TEST_F(FormTab, VisitsTheShownPageAndTheKeys)
{
    click("SpeedButton2");
    const std::vector<std::string> expected = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "RichEdit2", "BitBtn1"};
    EXPECT_EQ(tabFrom("BitBtn1", 5), expected);
}

struct KeyCase {
    const char* name;
    std::vector<const char*> steps;  // before the key
    const char* control;
    Qt::Key key;
};

class FormKeyClick : public FormKeyboard, public ::testing::WithParamInterface<KeyCase> {};

// The key on the focused control does exactly what a click on it does, on a
// second window brought to the same state.
TEST_P(FormKeyClick, DoesWhatAClickDoes)
{
    const KeyCase& c = GetParam();
    TForm1 clicked;
    runOn(clicked, c.steps);
    clickOn(clicked, QString::fromUtf8(c.control));
    run(c.steps);
    const SimulatorState before = state();

    QAbstractButton* target = button(QString::fromUtf8(c.control));
    target->setFocus();
    ASSERT_TRUE(target->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), c.key);

    EXPECT_NE(state(), before) << "the key had no effect";
    EXPECT_EQ(state(), clicked.state());
}

const KeyCase kKeyCases[] = {
    {"SpaceSwitchesU1On", {}, "Button11", Qt::Key_Space},
    {"ReturnSwitchesU1On", {}, "Button11", Qt::Key_Return},
    {"EnterSwitchesU1On", {}, "Button11", Qt::Key_Enter},
    {"ReturnOnThePanelsButtonSwitchesU3Off", {"Button15"}, "Button16", Qt::Key_Return},
    {"SpaceClosesW1", {}, "Button1", Qt::Key_Space},
    {"EnterSelectsAutomaticOperation", {}, "Button18", Qt::Key_Enter},
    {"SpaceSelectsManualOperation", {"Button18"}, "Button17", Qt::Key_Space},
    {"SpaceTurnsToTheNextPage", {}, "BitBtn2", Qt::Key_Space},
    {"ReturnTurnsToTheNextPage", {}, "BitBtn2", Qt::Key_Return},
    {"EnterTurnsToThePreviousPage", {"BitBtn2"}, "BitBtn4", Qt::Key_Enter},
    {"ReturnIncreasesASetting", {"BitBtn2"}, "BitBtn1", Qt::Key_Return},
    {"SpaceDecreasesASetting", {"BitBtn2", "BitBtn1"}, "BitBtn3", Qt::Key_Space},
};

INSTANTIATE_TEST_SUITE_P(FormKeyboard, FormKeyClick, ::testing::ValuesIn(kKeyCases), test::caseName);

// Other keys leave a focused button alone.
TEST_F(FormKeyboard, OtherKeysDoNotClick)
{
    for (const char* name : {"Button11", "BitBtn2"}) {
        QAbstractButton* target = button(QString::fromUtf8(name));
        target->setFocus();
        const SimulatorState before = state();
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Plus})
            QTest::keyClick(target, key);
        EXPECT_EQ(state(), before) << name;
    }
}

}  // namespace
}  // namespace sekvar::test
