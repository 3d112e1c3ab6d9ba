#pragma once

// The whole window under test, driven by hand: clicks through the real
// buttons, ticks by calling Timer1Timer. The window has no timer of its own:
// no tick happens behind the test's back, even where a test lets the event
// loop run to paint. The application is the one of the Qt test main
// (tests/support/QtTestMain.cpp), which a program using this fixture links.

#include "automation/SimulatorState.h"
#include "controls/ControlNames.h"
#include "panel/LcdText.h"
#include "window/TForm1.h"
#include "window/widgets/LcdImage.h"
#include "window/widgets/NamedColour.h"
#include "window/widgets/Shape.h"

#include "tests/support/LcdTextPrinter.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sekvar {

// Failure messages name colours as the layout does (clRed, clBtnFace, ...).
inline void PrintTo(NamedColour colour, std::ostream* out) { *out << colourName(colour); }

// A state prints as its fields, so that a failed comparison shows which.
inline void PrintTo(const SimulatorState& s, std::ostream* out)
{
    const auto list = [out](const char* name, const auto& items) {
        *out << name << '{';
        const char* separator = "";
        for (const auto& item : items) {
            *out << separator << item;
            separator = ",";
        }
        *out << "} ";
    };
    list("SupplyOn", s.SupplyOn);
    list("VoltageSeen", s.VoltageSeen);
    list("VoltageValid", s.VoltageValid);
    list("LossTicks", s.LossTicks);
    list("ReturnTicks", s.ReturnTicks);
    list("BreakerClosed", s.BreakerClosed);
    *out << "AutoMode " << s.AutoMode << " InternalBlock " << s.InternalBlock << " ReturnCyclesBlocked "
         << s.ReturnCyclesBlocked << " UpsSupply " << s.UpsSupply << " AutomatActive " << s.AutomatActive
         << " delays ms " << s.LossDelayMs << '/' << s.ReturnDelayMs << '/' << s.OpenDelayMs << '/' << s.CloseDelayMs
         << " ticks " << s.LossDelayTicks << '/' << s.ReturnDelayTicks << '/' << s.OpenDelayTicks << '/'
         << s.CloseDelayTicks << " texts \"" << s.LossDelayText << "\" \"" << s.ReturnDelayText << "\" \""
         << s.OpenDelayText << "\" \"" << s.CloseDelayText << "\" \"" << s.InternalBlockText << "\" \""
         << s.ReturnBlockText << "\" \"" << s.UpsText << "\" \"" << s.StatusText << "\" Page " << s.Page
         << " DisplayValid " << s.DisplayValid << " OpenTicks " << s.OpenTicks << " CloseTicks " << s.CloseTicks;
}

namespace test {

// What the user sees of one control: shown or hidden, and the fill of a
// shape. Kept as text so that a difference prints plainly.
using Looks = std::map<std::string, std::string>;

// The controls of the window: every child whose name is one of the layout's.
inline bool isLayoutControl(const QObject* object) { return isControlName(object->objectName().toStdString()); }

inline std::string lookOf(const QWidget* widget)
{
    std::string look = widget->isHidden() ? "hidden" : "shown";
    if (const auto* shape = qobject_cast<const Shape*>(widget))
        look += std::string(" ") + colourName(shape->fill());
    return look;
}

// The looks of root's layout controls (root's own included if it is one).
inline Looks looksUnder(const QWidget* root)
{
    Looks looks;
    if (isLayoutControl(root))
        looks[root->objectName().toStdString()] = lookOf(root);
    for (const QWidget* widget : root->findChildren<QWidget*>())
        if (isLayoutControl(widget))
            looks[widget->objectName().toStdString()] = lookOf(widget);
    return looks;
}

// The controls whose look differs, with their new look.
inline Looks changedLooks(const Looks& before, const Looks& after)
{
    Looks changed;
    for (const auto& [name, look] : after) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != look)
            changed[name] = look;
    }
    return changed;
}

// The status word on line 4 of the LCD's mimic page while the automat is not
// active.
inline const LcdText kBlocked{90, 69, "Blokada"};

// The expected look of one control; no fill means the fill is not checked.
struct ExpectedLook {
    const char* control;
    bool shown;
    std::optional<NamedColour> fill = std::nullopt;
};

inline void clickOn(TForm1& form, const QString& name)
{
    auto* button = form.findChild<QAbstractButton*>(name);
    if (!button) {
        ADD_FAILURE() << "no button " << name.toStdString();
        throw std::runtime_error("missing button");
    }
    button->click();
}

// A sequence of steps: "tick" runs one tick, any other word clicks the
// button of that name.
inline void runOn(TForm1& form, const std::vector<const char*>& steps)
{
    for (const char* step : steps) {
        if (std::string(step) == "tick")
            form.Timer1Timer();
        else
            clickOn(form, QString::fromUtf8(step));
    }
}

class FormTest : public ::testing::Test {
protected:
    FormTest() = default;

    template <typename W = QWidget>
    W* control(const QString& name) const
    {
        W* widget = form.findChild<W*>(name);
        if (!widget) {
            ADD_FAILURE() << "no control " << name.toStdString() << " of the expected kind";
            throw std::runtime_error("missing control");
        }
        return widget;
    }

    Shape* shape(int n) const { return control<Shape>(QStringLiteral("Shape%1").arg(n)); }
    QAbstractButton* button(const QString& name) const { return control<QAbstractButton>(name); }
    bool shown(const QString& name) const { return !control(name)->isHidden(); }
    NamedColour fill(int shapeNumber) const { return shape(shapeNumber)->fill(); }

    void click(const QString& name) { clickOn(form, name); }
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            form.Timer1Timer();
    }
    void run(const std::vector<const char*>& steps) { runOn(form, steps); }

    void expectLooks(std::initializer_list<ExpectedLook> expected) const
    {
        for (const ExpectedLook& e : expected) {
            const QString name = QString::fromUtf8(e.control);
            EXPECT_EQ(shown(name), e.shown) << e.control << (e.shown ? " should be shown" : " should be hidden");
            if (e.fill) {
                EXPECT_EQ(control<Shape>(name)->fill(), *e.fill) << "fill of " << e.control;
            }
        }
    }

    Looks looks() const { return looksUnder(&form); }
    // Image2, the LCD's text layer.
    const LcdImage& lcd() const { return *control<LcdImage>(QStringLiteral("Image2")); }
    const std::vector<LcdText>& lcdTexts() const { return lcd().texts(); }

    SimulatorState& state() { return form.state(); }

    TForm1 form;
};

// Window coordinates of the panels that hold the mimic (Panel1) and the front
// panel (Panel5), of the LCD's panel (Panel4) and of the front-panel picture
// (Image1).
inline constexpr QPoint kPanel1(0, 30);
inline constexpr QPoint kPanel5(0, 308);
inline constexpr QPoint kPanel4 = kPanel5 + QPoint(96, 89);
inline constexpr QPoint kImage1 = kPanel5 + QPoint(0, 1);

// The window shown on the screen, for the tests that read its pixels back.
class ShownFormTest : public FormTest {
protected:
    ShownFormTest()
    {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The window as drawn, at the device's resolution.
    QImage grabbed()
    {
        const QPixmap pixmap = form.grab();
        EXPECT_EQ(pixmap.devicePixelRatio(), form.devicePixelRatioF());
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }

    QColor colour(NamedColour named) const { return toQColor(named, form.palette()); }
};

}  // namespace test
}  // namespace sekvar
