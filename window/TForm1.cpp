#include "TForm1.h"

#include "Announcer.h"
#include "ApplicationIcon.h"
#include "OperatorSwitches.h"
#include "automation/Tick.h"
#include "panel/Keypad.h"
#include "panel/LcdReading.h"
#include "panel/LcdText.h"
#include "window/widgets/LcdImage.h"
#include "window/widgets/PushButton.h"
#include "window/widgets/StaticText.h"
#include "window/widgets/TextPage.h"
#include "window/widgets/Visibility.h"
#include "window/widgets/WindowFont.h"

#include <QAbstractButton>
#include <QTimer>

namespace sekvar {

namespace {

constexpr int kTickMs = 100;

// The LCD symbols of each breaker W1..W5: closed, then open.
constexpr int kLcdClosedSymbol[6] = {0, 36, 39, 42, 33, 34};
constexpr int kLcdOpenSymbol[6] = {0, 37, 40, 43, 31, 32};

// The LCD's labels and lines that only page 0 shows.
constexpr int kLcdMimicLines[] = {35, 38, 41, 47, 48, 49};

// A control as a click event names it. The caption is what the user reads;
// the picture keys have none but their accessible name.
ClickedControl clickedControl(const QAbstractButton& control)
{
    QString caption = control.text().trimmed();
    if (caption.isEmpty())
        caption = control.accessibleName().trimmed();
    return {control.objectName().toStdString(), caption.toStdString()};
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    installAccessibleWindow();  // before anything asks for the form's accessible interface
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Symulator Sekvar [Q7]"));
    setWindowIcon(applicationIcon());
    setFont(windowFont());
    setFixedSize(866, 576);
    setAutoFillBackground(true);

    createMimic();
    createSignalling();
    createOperatorButtons();
    createFrontPanel();
    createToolBar();
    setFocusOrder();
    nameStateShapes();
    loadPages();
    connectHandlers();
    m_announcer = new Announcer(this, m_events, m_state);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer1->setInterval(kTickMs);
    connect(m_timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    m_timer1->start();
}

// The announcer listens to m_events, which dies before the children do.
TForm1::~TForm1() { delete m_announcer; }

// Each click goes to its handler through the event stream. A control the
// user cannot reach (hidden, or on a hidden panel) does nothing, as it does
// for the mouse: a hidden button still emits clicked when pressed through
// assistive technology, by a key sent to it or by click().
void TForm1::connectClick(QAbstractButton* control, void (TForm1::*handler)())
{
    const auto describe = [control] { return clickedControl(*control); };
    const auto handle = [this, handler] { (this->*handler)(); };
    connect(control, &QAbstractButton::clicked, this, [this, control, describe, handle] {
        if (isReachable(control) && !m_viewOnly)
            m_events.playClick(m_state, describe, handle);
    });
}

// --- Operator buttons -------------------------------------------------------

void TForm1::setBreakerByHand(int j, bool closed)
{
    // The operator and the automat never switch together: by hand only while the automat is idle.
    if (!m_state.AutomatActive)
        m_state.BreakerClosed[j] = closed;
    m_state.DisplayValid = false;
}

void TForm1::setSupply(int k, bool on)
{
    m_state.SupplyOn[k] = on;
    ShowVoltageLamp(m_state, k);
    m_state.DisplayValid = false;
}

void TForm1::showBreakerButtons(bool shown)
{
    for (int n = 1; n <= 10; ++n)
        setShown(button(n), shown);
}

void TForm1::switchByHand(int button)
{
    const OperatorSwitch& row = *operatorSwitch(button);
    if (row.what == Switched::Breaker)
        setBreakerByHand(row.index, row.on);
    else
        setSupply(row.index, row.on);
}

void TForm1::Button1Click() { switchByHand(1); }
void TForm1::Button2Click() { switchByHand(2); }
void TForm1::Button3Click() { switchByHand(3); }
void TForm1::Button4Click() { switchByHand(4); }
void TForm1::Button5Click() { switchByHand(5); }
void TForm1::Button6Click() { switchByHand(6); }
void TForm1::Button7Click() { switchByHand(7); }
void TForm1::Button8Click() { switchByHand(8); }
void TForm1::Button9Click() { switchByHand(9); }
void TForm1::Button10Click() { switchByHand(10); }
void TForm1::Button11Click() { switchByHand(11); }
void TForm1::Button12Click() { switchByHand(12); }
void TForm1::Button13Click() { switchByHand(13); }
void TForm1::Button14Click() { switchByHand(14); }
void TForm1::Button15Click() { switchByHand(15); }
void TForm1::Button16Click() { switchByHand(16); }

void TForm1::Button17Click()
{
    m_state.AutoMode = false;
    showBreakerButtons(true);
    ShowModeLamps(m_state);
    m_state.DisplayValid = false;
}

void TForm1::Button18Click()
{
    m_state.AutoMode = true;
    showBreakerButtons(false);
    ShowModeLamps(m_state);
    m_state.DisplayValid = false;
}

// --- Front-panel keys -------------------------------------------------------

void TForm1::BitBtn1Click() { IncreaseSetting(m_state); }
void TForm1::BitBtn2Click() { NextPage(m_state); }
void TForm1::BitBtn3Click() { DecreaseSetting(m_state); }
void TForm1::BitBtn4Click() { PreviousPage(m_state); }

// --- A whole state ----------------------------------------------------------

void TForm1::loadState(const SimulatorState& state, long long tick)
{
    m_state = state;
    m_events.setTicks(tick);
    ShowState(m_state, *this);
    if (!pageShown())
        showBreakerButtons(!m_state.AutoMode);
}

// --- The tick ---------------------------------------------------------------

void TForm1::Timer1Timer()
{
    m_events.playTick(m_state, [this] { Tick(m_state, *this); });
}

void TForm1::ShowLcdPage(const SimulatorState& s)
{
    setShown(m_image2, true);
    const bool mimic = s.Page == 0;
    // On page 0 the labels W4 and W5 are left to ShowLcdBlockStatus, which
    // the redraw of page 0 runs next: shown here only to be hidden again,
    // they would tell assistive technology of two changes that never show.
    for (int n = 1; n <= 5; ++n) {
        if (!mimic || n <= 3)
            setShown(m_staticText[n], mimic);
    }
    for (int n : kLcdMimicLines)
        setShown(shape(n), mimic);
}

void TForm1::DrawLcdText(const SimulatorState& s) { m_image2->draw(LcdTextLayer(s)); }

void TForm1::ShowVoltageLamp(const SimulatorState& s, int k)
{
    shape(11 + k)->setFill(s.SupplyOn[k] ? NamedColour::clRed : NamedColour::clLime);
    describeState(s, 11 + k);
}

void TForm1::ShowLcdSupply(const SimulatorState& s, int k)
{
    Shape* circle = shape(43 + k);
    setShown(circle, s.Page == 0);
    if (s.Page == 0)
        circle->setFill(s.SupplyOn[k] ? NamedColour::clBlack : NamedColour::clGreen);
    describeState(s, 43 + k);
}

void TForm1::ShowModeLamps(const SimulatorState& s)
{
    shape(22)->setFill(s.AutoMode ? NamedColour::clBtnFace : NamedColour::clRed);
    shape(23)->setFill(s.AutoMode ? NamedColour::clLime : NamedColour::clBtnFace);
    describeState(s, 22);
    describeState(s, 23);
}

void TForm1::ShowBlockingLed(const SimulatorState& s)
{
    shape(21)->setFill(s.AutoMode ? NamedColour::clBtnFace : NamedColour::clRed);
    describeState(s, 21);
}

void TForm1::ShowLcdBlockStatus(const SimulatorState& s)
{
    // On page 0 the labels W4 and W5 give way to the word "Blokada"; on the
    // settings pages the redraw has hidden them already.
    if (s.Page == 0 || s.AutomatActive) {
        const bool shown = s.Page == 0 && s.AutomatActive;
        setShown(m_staticText[4], shown);
        setShown(m_staticText[5], shown);
    }
}

void TForm1::ShowBlockLamp(const SimulatorState& s)
{
    shape(30)->setFill(s.AutomatActive ? NamedColour::clBtnFace : NamedColour::clRed);
    describeState(s, 30);
}

void TForm1::ShowBreakerSymbols(const SimulatorState& s, int j)
{
    setShown(shape(23 + j), !s.BreakerClosed[j]);
    setShown(shape(j), s.BreakerClosed[j]);
    describeState(s, 23 + j);
    describeState(s, j);
}

void TForm1::ShowLcdBreaker(const SimulatorState& s, int j)
{
    const bool mimic = s.Page == 0;
    setShown(shape(kLcdOpenSymbol[j]), mimic && !s.BreakerClosed[j]);
    setShown(shape(kLcdClosedSymbol[j]), mimic && s.BreakerClosed[j]);
    describeState(s, kLcdOpenSymbol[j]);
    describeState(s, kLcdClosedSymbol[j]);
    // The last breaker is the tick's last look of the LCD: the display now
    // shows what s says, and its words follow.
    if (j == kBreakers)
        speakLcd(s);
}

// The breaker a rule switched shows at the next tick's step g, like any
// other; the action itself is only told to the listeners.
void TForm1::RuleActed(const SimulatorState& s, int rule) { m_events.ruleActed(s, rule); }

}  // namespace sekvar
