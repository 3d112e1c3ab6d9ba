#include "TForm1.h"

#include "Announcer.h"
#include "ApplicationIcon.h"
#include "window/widgets/BitmapButton.h"
#include "window/widgets/PushButton.h"
#include "window/widgets/ToolBar.h"
#include "window/widgets/WindowFont.h"

#include <QAbstractButton>

namespace sekvar {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , m_own(std::make_unique<Simulation>())
    , m_sim(*m_own)
{
    create();
}

TForm1::TForm1(Simulation& simulation, QWidget* parent)
    : QWidget(parent)
    , m_sim(simulation)
{
    create();
}

void TForm1::create()
{
    installAccessibleWindow();  // before anything asks for the form's accessible interface
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Symulator Sekvar [Q7]"));
    setWindowIcon(applicationIcon());
    setFont(windowFont());
    setFixedSize(866, 576);
    setAutoFillBackground(true);

    // The controls are created shown and undescribed; the first paint hides
    // and describes them as the look says.
    m_painted = initialLook();
    for (ShapeLook& shape : m_painted.shape) {
        shape.shown = true;
        shape.words = ShapeWords::None;
    }
    m_painted.pageShown.fill(true);
    createMimic();
    createSignalling();
    createOperatorButtons();
    createFrontPanel();
    createToolBar();
    setFocusOrder();
    nameStateShapes();
    loadPages();
    connectHandlers();
    m_announcer = new Announcer(this, m_sim.events(), m_sim.state());
    m_sim.setLookChanged([this] { paint(); });
    paint();
}

// A simulation given to the window outlives it, and paints it no more.
TForm1::~TForm1() { m_sim.setLookChanged({}); }

// Each click becomes its input. A control the user cannot reach (hidden, or
// on a hidden panel) does nothing, as it does for the mouse: a hidden button
// still emits clicked when pressed through assistive technology, by a key
// sent to it or by click().
void TForm1::connectClick(QAbstractButton* control, Input input)
{
    connect(control, &QAbstractButton::clicked, this, [this, input] {
        if (!m_sim.inputsHeld() && m_sim.reachable(input))
            m_sim.apply(input);
    });
}

void TForm1::connectHandlers()
{
    for (const InputControl* control = inputControlsBegin(); control != inputControlsEnd(); ++control)
        connectClick(findChild<QAbstractButton*>(QString::fromUtf8(control->name.data(), control->name.size())),
                     control->input);
}

// --- The handlers, each the input its button makes ---------------------------

void TForm1::Button1Click() { m_sim.apply(Input::breaker(1, true)); }
void TForm1::Button2Click() { m_sim.apply(Input::breaker(1, false)); }
void TForm1::Button3Click() { m_sim.apply(Input::breaker(2, true)); }
void TForm1::Button4Click() { m_sim.apply(Input::breaker(2, false)); }
void TForm1::Button5Click() { m_sim.apply(Input::breaker(3, true)); }
void TForm1::Button6Click() { m_sim.apply(Input::breaker(3, false)); }
void TForm1::Button7Click() { m_sim.apply(Input::breaker(4, true)); }
void TForm1::Button8Click() { m_sim.apply(Input::breaker(4, false)); }
void TForm1::Button9Click() { m_sim.apply(Input::breaker(5, true)); }
void TForm1::Button10Click() { m_sim.apply(Input::breaker(5, false)); }
void TForm1::Button11Click() { m_sim.apply(Input::supply(1, true)); }
void TForm1::Button12Click() { m_sim.apply(Input::supply(1, false)); }
void TForm1::Button13Click() { m_sim.apply(Input::supply(2, true)); }
void TForm1::Button14Click() { m_sim.apply(Input::supply(2, false)); }
void TForm1::Button15Click() { m_sim.apply(Input::supply(3, true)); }
void TForm1::Button16Click() { m_sim.apply(Input::supply(3, false)); }
void TForm1::Button17Click() { m_sim.apply(Input::mode(false)); }
void TForm1::Button18Click() { m_sim.apply(Input::mode(true)); }
void TForm1::BitBtn1Click() { m_sim.apply(Input::key(Key::Up)); }
void TForm1::BitBtn2Click() { m_sim.apply(Input::key(Key::Right)); }
void TForm1::BitBtn3Click() { m_sim.apply(Input::key(Key::Down)); }
void TForm1::BitBtn4Click() { m_sim.apply(Input::key(Key::Left)); }
void TForm1::SpeedButton1Click() { m_sim.apply(Input::page(1)); }
void TForm1::SpeedButton2Click() { m_sim.apply(Input::page(2)); }
void TForm1::SpeedButton3Click() { m_sim.apply(Input::page(3)); }
void TForm1::SpeedButton4Click() { m_sim.apply(Input::page(0)); }

}  // namespace sekvar
