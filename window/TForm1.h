#pragma once

#include "automation/SimulatorState.h"
#include "automation/TickView.h"
#include "events/EventStream.h"
#include "window/widgets/NamedColour.h"
#include "window/widgets/Shape.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <string>

class QAbstractButton;
class QTimer;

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
// information pages. It owns the simulation state; its handlers change the
// inputs, and its timer runs the tick, which it serves as the view. Its event
// stream tells listeners of every click its buttons pass to their handlers,
// of every tick of its timer and of the rules that act in it. Its announcer
// is one of them while a screen reader is there: it speaks what happened,
// which the lamps and symbols that show it cannot, taking no focus.
class TForm1 : public QWidget, public TickView {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    SimulatorState& state() { return m_state; }
    const SimulatorState& state() const { return m_state; }
    EventStream& events() { return m_events; }

    // Puts a whole state in place, as of tick `tick`, and shows it at once:
    // every look the tick keeps, and the operator's breaker buttons as the
    // mode says. No tick is played and nothing of the state changes; the
    // event stream counts on from `tick` and tells no listener.
    void loadState(const SimulatorState& state, long long tick);
    // The information page open: 1..3 as the toolbar button that opened
    // it, or 0 for the operator station. Pages are the window's, not the
    // state's; showInformationPage() opens one (or returns with 0) as its
    // button's handler does, telling no listener.
    int shownPage() const;
    void showInformationPage(int page);
    // While the window only shows a state (a moment of the run shown back),
    // its buttons pass no click to their handlers: the state shown stays as it was.
    void setViewOnly(bool viewOnly) { m_viewOnly = viewOnly; }
    bool viewOnly() const { return m_viewOnly; }

    // The controls by their number in the layout (Shape12 is shape(12)).
    Shape* shape(int n) const { return m_shape.at(static_cast<std::size_t>(n)); }
    PushButton* button(int n) const { return m_button.at(static_cast<std::size_t>(n)); }
    LcdImage* lcdImage() const { return m_image2; }
    Announcer* announcer() const { return m_announcer; }
    QTimer* timer() const { return m_timer1; }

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
    void Timer1Timer();

private:
    // TickView: the looks the tick keeps in line with the state.
    void ShowLcdPage(const SimulatorState&) override;
    void DrawLcdText(const SimulatorState&) override;
    void ShowVoltageLamp(const SimulatorState&, int k) override;
    void ShowLcdSupply(const SimulatorState&, int k) override;
    void ShowModeLamps(const SimulatorState&) override;
    void ShowBlockingLed(const SimulatorState&) override;
    void ShowLcdBlockStatus(const SimulatorState&) override;
    void ShowBlockLamp(const SimulatorState&) override;
    void ShowBreakerSymbols(const SimulatorState&, int j) override;
    void ShowLcdBreaker(const SimulatorState&, int j) override;
    void RuleActed(const SimulatorState&, int rule) override;

    // The layout, built in creation order (which is also the stacking order).
    void createMimic();
    void createSignalling();
    void createOperatorButtons();
    void createFrontPanel();
    void createLcd(QWidget* parent);
    void createToolBar();
    void setFocusOrder();
    void connectHandlers();
    void connectClick(QAbstractButton* control, void (TForm1::*handler)());
    void loadPages();
    // Accessibility.cpp: the shapes that show state (lamps, LEDs, breaker
    // symbols) get a name and, as their description, the state they show.
    void nameStateShapes();
    void describeState(const SimulatorState& s, int shapeNumber);
    // The LCD's words, as the text of its accessible object; set only when
    // they change.
    void speakLcd(const SimulatorState& s);
    // The window itself is a window to assistive technology, named by its caption.
    static void installAccessibleWindow();

    void addShapes(QWidget* parent, ShapeGroup group);
    void switchByHand(int button);  // Button1..Button16, as kOperatorSwitches says
    void setBreakerByHand(int j, bool closed);
    void setSupply(int k, bool on);
    void showBreakerButtons(bool shown);
    void showOperatorStation(bool shown);
    void showPage(TextPage* page);
    bool pageShown() const;  // whether an information page is open

    SimulatorState m_state;
    bool m_viewOnly = false;
    EventStream m_events;

    std::array<Shape*, 50> m_shape{};
    std::array<const QString*, 50> m_description{};  // the words each shape was last described with
    std::string m_lcdWords;                          // the words the LCD was last read with
    QPointer<QWidget> m_focusBeforePage;             // where the focus returns when the pages close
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
    QTimer* m_timer1 = nullptr;
    Announcer* m_announcer = nullptr;  // hears m_events: deleted before the members
};

}  // namespace sekvar
