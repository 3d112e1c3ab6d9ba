// The window paints the simulation's look and nothing else: after every step
// of random sessions and of the typical sequences, every control shows what
// the look says (shown or hidden, its fill, its words to a screen reader),
// and the LCD its texts and words, whether time runs (the device's own look)
// or stands still (the present one).

#include "controls/ControlNames.h"
#include "simulation/Simulation.h"
#include "tests/session/RandomSession.h"
#include "window/TForm1.h"
#include "window/widgets/LcdImage.h"
#include "window/widgets/Shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sekvar {
namespace {

// Where the painted window differs from `look`, one line a control.
std::vector<std::string> differences(const TForm1& form, const DeviceLook& look)
{
    std::vector<std::string> differ;
    for (const std::string& name : controlNames()) {
        const auto* widget = form.findChild<const QWidget*>(QString::fromStdString(name));
        if (widget->isHidden() == look.shown(name))
            differ.push_back(name + (widget->isHidden() ? " hidden" : " shown"));
        if (const auto* shape = qobject_cast<const Shape*>(widget)) {
            const ShapeLook& wanted = look.shape.at(std::stoul(name.substr(5)));
            if (shape->fill() != wanted.fill)
                differ.push_back(name + " filled " + colourName(shape->fill()));
            if (shape->accessibleDescription().isEmpty() != (wanted.words == ShapeWords::None))
                differ.push_back(name + " described \"" + shape->accessibleDescription().toStdString() + "\"");
        }
    }
    if (form.lcdImage()->texts() != look.lcdTexts || form.lcdImage()->isDrawn() != look.lcdDrawn)
        differ.push_back("Image2 texts");
    if (form.lcdImage()->spokenText().toStdString() != look.lcdWords.text())
        differ.push_back("Image2 words \"" + form.lcdImage()->spokenText().toStdString() + "\"");
    return differ;
}

void expectPainted(const TForm1& form, const std::string& step)
{
    const std::vector<std::string> differ = differences(form, form.simulation().shownLook());
    EXPECT_TRUE(differ.empty()) << "after " << step << ": " << differ.front();
}

struct Mode {
    const char* name;
    bool timeRuns;
};

class PaintedLook : public testing::TestWithParam<unsigned> {};

TEST_P(PaintedLook, EveryStepOfARandomSessionPaintsTheLookShown)
{
    for (const bool timeRuns : {true, false}) {
        TForm1 form;
        form.simulation().setTimeRunning(timeRuns);
        expectPainted(form, "the start");
        test::RandomSession session(GetParam());
        for (int step = 0; step < 150; ++step) {
            if (session.clickNext()) {
                const std::string& name = session.nextClick();
                form.simulation().click(name);  // a hidden control does nothing
                expectPainted(form, "click " + name);
            } else {
                for (int n = session.nextTicks(); n > 0; --n)
                    form.Timer1Timer();
                expectPainted(form, "ticks at step " + std::to_string(step));
            }
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PaintedLook, testing::Range(1u, 21u));

// The typical sequences: put into automatic operation with every supply on,
// then supplies lost and back, each step painted as the look says.
TEST(PaintedLook, TheTypicalSequencesPaintTheLookShown)
{
    const std::vector<std::vector<const char*>> sequences = {
        {"Button14", "Button13"},              // U2 lost and back
        {"Button12", "Button11"},              // U1
        {"Button16", "Button15"},              // U3
        {"Button12", "Button14", "Button11"},  // U1 and U2, then U1 back
        {"Button12", "Button14", "Button16"},  // all lost
    };
    for (const bool timeRuns : {true, false}) {
        for (const auto& sequence : sequences) {
            TForm1 form;
            form.simulation().setTimeRunning(timeRuns);
            for (const char* name : {"BitBtn2", "BitBtn1", "BitBtn4", "Button11", "Button13", "Button15", "Button18"})
                form.simulation().click(name);
            for (const char* name : sequence) {
                for (int n = 0; n < 25; ++n) {
                    form.Timer1Timer();
                    expectPainted(form, std::string("a tick before ") + name);
                }
                form.simulation().click(name);
                expectPainted(form, name);
            }
        }
    }
}

}  // namespace
}  // namespace sekvar
