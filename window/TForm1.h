#pragma once

#include "simulation/Simulation.h"
#include "window/widgets/NamedColour.h"
#include "window/widgets/Shape.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QAbstractButton;

namespace sekvar {

class Announcer;
class BitmapButton;
class Label;
class LcdImage;
class Panel;
class Picture;
class PushButton;
class SpeedButton;
class StaticText;
class TextPage;
class ToolBar;
enum class ShapeGroup;

// The simulator's one window: the mimic with the operator buttons, the
// signalling strip, the controller's front panel and the toolbar of
// information pages. It paints the look of a Simulation and turns the clicks
// of its buttons into the simulation's inputs; nothing else. Its announcer
// hears the simulation's event stream while a screen reader is there: it
// speaks what happened, which the lamps and symbols that show it cannot,
// taking no focus.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The window of a simulation of its own.
    explicit TForm1(QWidget* parent = nullptr);
    // The window of `simulation`, which must outlive it.
    explicit TForm1(Simulation& simulation, QWidget* parent = nullptr);
    ~TForm1() override;

    Simulation& simulation() { return m_sim; }
    const Simulation& simulation() const { return m_sim; }
    SimulatorState& state() { return m_sim.state(); }
    const SimulatorState& state() const { return m_sim.state(); }
    EventStream& events() { return m_sim.events(); }

    // Simulation::loadState(), shown at once.
    void loadState(const SimulatorState& state, long long tick) { m_sim.loadState(state, tick); }
    // The information page open: 1..3 as the toolbar button that opened
    // it, or 0 for the operator station. showInformationPage() opens one (or
    // returns with 0) as its button's click does, telling no listener.
    int shownPage() const { return m_sim.page(); }
    void showInformationPage(int page) { m_sim.showPage(page); }

    // The controls by their number in the layout (Shape12 is shape(12)).
    Shape* shape(int n) const { return m_shape.at(static_cast<std::size_t>(n)); }
    PushButton* button(int n) const { return m_button.at(static_cast<std::size_t>(n)); }
    LcdImage* lcdImage() const { return m_image2; }
    Announcer* announcer() const { return m_announcer; }

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button16Click();
    void Button17Click();
    void Button18Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    // The tick, played on the simulation.
    void Timer1Timer() { m_sim.tick(); }

private:
    void create();

    // The layout, built in creation order (which is also the stacking order).
    void createMimic();
    void createSignalling();
    void createOperatorButtons();
    void createFrontPanel();
    void createLcd(QWidget* parent);
    void createToolBar();
    void setFocusOrder();
    void connectHandlers();
    void connectClick(QAbstractButton* control, Input input);
    void loadPages();
    // Accessibility.cpp: the shapes that show state (lamps, LEDs, breaker
    // symbols) get a name; their description is the state they show.
    void nameStateShapes();
    // The window itself is a window to assistive technology, named by its caption.
    static void installAccessibleWindow();

    void addShapes(QWidget* parent, ShapeGroup group);

    // Painting.cpp: the look shown, put on the controls; only what differs
    // from what was painted last is touched.
    void paint();
    void paintShapes(const DeviceLook& look);
    void paintShown(const DeviceLook& look, bool shown);
    void paintLcd(const DeviceLook& look);
    // The keyboard focus goes to an information page that opens and, on the
    // way back, to the control that had it before.
    void moveFocus(const DeviceLook& look, const std::array<bool, 4>& pagesBefore);
    static bool pageOpen(const DeviceLook& look);

    std::unique_ptr<Simulation> m_own;  // for the window of a simulation of its own
    Simulation& m_sim;
    DeviceLook m_painted;

    std::array<Shape*, 50> m_shape{};
    QPointer<QWidget> m_focusBeforePage;  // where the focus returns when the pages close
    std::array<PushButton*, 19> m_button{};
    std::array<BitmapButton*, 5> m_bitBtn{};
    std::array<SpeedButton*, 5> m_speedButton{};
    std::array<Panel*, 6> m_panel{};
    std::array<TextPage*, 4> m_richEdit{};
    std::array<StaticText*, 6> m_staticText{};
    std::array<Label*, 9> m_label{};
    Picture* m_image1 = nullptr;
    LcdImage* m_image2 = nullptr;
    ToolBar* m_toolBar1 = nullptr;
    Announcer* m_announcer = nullptr;  // a child
};

}  // namespace sekvar
