// What a screen reader is told of a run: for each click and each tick at
// most one announcement, its sentences in a fixed order, nothing for a click
// or tick where nothing worth hearing happened. The run is played without a
// window: the core's tick and the handlers of the operator buttons and keys
// on one state, published on an event stream as the window publishes them.

#include "events/AnnouncementComposer.h"
#include "events/EventStream.h"

#include "automation/Tick.h"
#include "controls/OperatorSwitches.h"
#include "panel/Keypad.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;  // a case prints as its name

// A run without a window. Steps are "tick" or a control's name; a control
// does what its handler in the window does.
class WindowlessRun {
public:
    WindowlessRun() { m_heard = m_stream.subscribe(m_composer); }

    // The announcement of each step that made one, as "step: text".
    std::vector<std::string> play(const std::vector<const char*>& steps)
    {
        std::vector<std::string> heard;
        for (const std::string step : steps) {
            m_made.clear();
            if (step == "tick")
                m_stream.playTick(m_state, [this] { Tick(m_state, m_view); });
            else
                m_stream.playClick(
                    m_state,
                    [&] {
                        return ClickedControl{step, step};
                    },
                    [&] { click(step); });
            EXPECT_LE(m_made.size(), 1u) << step << " made more than one announcement";
            for (const Announcement& made : m_made)
                heard.push_back(step + ": " + made.text);
        }
        return heard;
    }

private:
    // The rules' actions go to the stream, as the window's view passes them on.
    class View : public NullTickView {
    public:
        explicit View(EventStream& stream)
            : m_stream(stream)
        {}
        void ruleActed(const SimulatorState& s, int rule) override { m_stream.ruleActed(s, rule); }

    private:
        EventStream& m_stream;
    };

    void click(const std::string& control)
    {
        if (control == "BitBtn1")
            increaseSetting(m_state);
        else if (control == "BitBtn2")
            nextPage(m_state);
        else if (control == "BitBtn3")
            decreaseSetting(m_state);
        else if (control == "BitBtn4")
            previousPage(m_state);
        else if (control == "Button17" || control == "Button18")
            m_state.AutoMode = control == "Button18";
        else if (const OperatorSwitch* row = operatorSwitchNamed(control)) {
            // A breaker moves by hand only while the automat is not active.
            if (row->what == Switched::Supply)
                m_state.SupplyOn[row->index] = row->on;
            else if (!m_state.AutomatActive)
                m_state.BreakerClosed[row->index] = row->on;
        } else
            ADD_FAILURE() << "no control " << control;
        m_state.DisplayValid = false;
    }

    SimulatorState m_state;
    EventStream m_stream;
    View m_view{m_stream};
    std::vector<Announcement> m_made;  // in the step being played
    AnnouncementComposer m_composer{[this](const Announcement& a) { m_made.push_back(a); }};
    EventStream::Subscription m_heard;
};

struct AnnouncementCase {
    const char* name;
    std::vector<const char*> steps;
    std::vector<std::string> heard;
};

class Announcements : public testing::TestWithParam<AnnouncementCase> {};

TEST_P(Announcements, TellEachClickAndTickInOneText)
{
    const AnnouncementCase& c = GetParam();
    WindowlessRun run;
    EXPECT_EQ(run.play(c.steps), c.heard);
}

const AnnouncementCase kAnnouncementCases[] = {
    {"NothingHappensNothingIsSaid", {"tick", "tick", "tick"}, {}},
    {"ARuleSwitchingAtTheTickTheAutomatSeesTheSupply",
     {"Button11", "Button18", "tick", "tick"},
     {"Button11: U1 załączone.", "Button18: Praca automatyczna.",
      "tick: Powrót U1. W1 załączony przez automat (reguła 2). W4 załączony przez automat (reguła 16)."}},
    {"ThreeSuppliesBackAndThreeRulesInOneTick",
     {"Button11", "Button13", "Button15", "Button18", "tick"},
     {"Button11: U1 załączone.", "Button13: U2 załączone.", "Button15: U3 załączone.", "Button18: Praca automatyczna.",
      "tick: Powrót U1, U2 i U3. W1 załączony przez automat (reguła 1). W2 załączony przez automat (reguła 6). "
      "W3 załączony przez automat (reguła 12)."}},
    // The loss is told when the automat sees it: two ticks of a 200 ms loss
    // delay after the click, together with the rules it sets off.
    {"ALossSeenAfterItsDelayAndTheTransfer",
     {"BitBtn2", "BitBtn1", "BitBtn1", "BitBtn4", "Button11", "Button13", "Button18", "tick", "Button12", "tick",
      "tick"},
     {"BitBtn2: Strona 1: Top. zaniku U, 0 ms.", "BitBtn1: Top. zaniku U, 100 ms.", "BitBtn1: Top. zaniku U, 200 ms.",
      "BitBtn4: Strona 0: schemat.", "Button11: U1 załączone.", "Button13: U2 załączone.",
      "Button18: Praca automatyczna.",
      "tick: Powrót U1 i U2. W1 załączony przez automat (reguła 3). W2 załączony przez automat (reguła 6). "
      "W5 załączony przez automat (reguła 18).",
      "Button12: U1 wyłączone.",
      "tick: Zanik U1. W1 wyłączony przez automat (reguła 21). W5 wyłączony przez automat (reguła 39)."}},
    {"TheReturnAndTheRulesItSetsOff",
     {"Button11", "Button13", "Button18", "tick", "Button12", "tick", "Button11", "tick"},
     {"Button11: U1 załączone.", "Button13: U2 załączone.", "Button18: Praca automatyczna.",
      "tick: Powrót U1 i U2. W1 załączony przez automat (reguła 3). W2 załączony przez automat (reguła 6). "
      "W5 załączony przez automat (reguła 18).",
      "Button12: U1 wyłączone.",
      "tick: Zanik U1. W1 wyłączony przez automat (reguła 21). W5 wyłączony przez automat (reguła 39).",
      "Button11: U1 załączone.",
      "tick: Powrót U1. W1 załączony przez automat (reguła 3). W5 załączony przez automat (reguła 18)."}},
    // The click tells the mode; the automat that follows it at the next tick
    // goes without saying.
    {"TheModeByClickAndTheAutomatFollowingIt",
     {"Button18", "tick", "Button17", "tick", "tick"},
     {"Button18: Praca automatyczna.", "Button17: Praca ręczna."}},
    {"AutomaticOperationHeldByTheInternalBlock",
     {"BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn1", "Button18", "tick", "BitBtn3", "tick"},
     {"BitBtn2: Strona 1: Top. zaniku U, 0 ms.", "BitBtn2: Strona 2: Top. powrotu U, 0 ms.",
      "BitBtn2: Strona 3: Top. rozruchu wył., 0 ms.", "BitBtn2: Strona 4: Top. rozruchu zał., 0 ms.",
      "BitBtn2: Strona 5: Blokowanie automatu, Odblokowany.", "BitBtn1: Blokowanie automatu, Zablokowany.",
      "Button18: Praca automatyczna. Automat zablokowany.", "BitBtn3: Blokowanie automatu, Odblokowany."}},
    // Until the tick after "Praca ręczna" the automat is still active.
    {"AManualSwitchingRefusedWhileTheAutomatIsActive",
     {"Button18", "tick", "Button3", "Button17", "Button3", "tick", "Button3"},
     {"Button18: Praca automatyczna.", "Button3: W2 bez zmian: automat aktywny.", "Button17: Praca ręczna.",
      "Button3: W2 bez zmian: automat aktywny.", "Button3: W2 załączony ręcznie."}},
    // A breaker already where the button puts it changes nothing.
    {"BreakersSwitchedByHand",
     {"tick", "Button1", "Button1", "Button8", "Button2"},
     {"Button1: W1 załączony ręcznie.", "Button2: W1 wyłączony ręcznie."}},
    // The right key wraps from page 7 to 0; the left key stops at 0.
    {"PagesByKey",
     {"BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn4", "BitBtn4"},
     {"BitBtn2: Strona 1: Top. zaniku U, 0 ms.", "BitBtn2: Strona 2: Top. powrotu U, 0 ms.",
      "BitBtn2: Strona 3: Top. rozruchu wył., 0 ms.", "BitBtn2: Strona 4: Top. rozruchu zał., 0 ms.",
      "BitBtn2: Strona 5: Blokowanie automatu, Odblokowany.", "BitBtn2: Strona 6: Bl. cykli powrotnych, Odblokowane.",
      "BitBtn2: Strona 7: Zasilanie z UPS, Wył.", "BitBtn2: Strona 0: schemat."}},
    // A delay wraps from 0 down to 10000; an option already set stays silent;
    // on page 0 the up and down keys change nothing.
    {"SettingsByKey",
     {"BitBtn1", "BitBtn3", "BitBtn2", "BitBtn2", "BitBtn3", "BitBtn1", "BitBtn4",
      "BitBtn4", "BitBtn4", "BitBtn4", "BitBtn4", "BitBtn4", "BitBtn2", "BitBtn2",
      "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn2", "BitBtn1", "BitBtn1"},
     {"BitBtn2: Strona 1: Top. zaniku U, 0 ms.", "BitBtn2: Strona 2: Top. powrotu U, 0 ms.",
      "BitBtn3: Top. powrotu U, 10000 ms.", "BitBtn1: Top. powrotu U, 0 ms.", "BitBtn4: Strona 1: Top. zaniku U, 0 ms.",
      "BitBtn4: Strona 0: schemat.", "BitBtn2: Strona 1: Top. zaniku U, 0 ms.",
      "BitBtn2: Strona 2: Top. powrotu U, 0 ms.", "BitBtn2: Strona 3: Top. rozruchu wył., 0 ms.",
      "BitBtn2: Strona 4: Top. rozruchu zał., 0 ms.", "BitBtn2: Strona 5: Blokowanie automatu, Odblokowany.",
      "BitBtn2: Strona 6: Bl. cykli powrotnych, Odblokowane.", "BitBtn2: Strona 7: Zasilanie z UPS, Wył.",
      "BitBtn1: Zasilanie z UPS, Zał."}},
};

INSTANTIATE_TEST_SUITE_P(AnnouncementComposer, Announcements, testing::ValuesIn(kAnnouncementCases), test::caseName);

// --- Events given by hand ----------------------------------------------------------

class ComposerFedByHand : public testing::Test {
protected:
    std::vector<Announcement> made;
    AnnouncementComposer composer{[this](const Announcement& a) { made.push_back(a); }};
};

// The automat that changes with no click having told why is told at the tick.
TEST_F(ComposerFedByHand, AnAutomatChangeNoClickToldIsToldAtTheTick)
{
    SimulatorState blocked;
    SimulatorState active = blocked;
    active.AutoMode = true;
    active.AutomatActive = true;

    composer.ticked(TickEvent{7, blocked, active});
    composer.ticked(TickEvent{8, active, active});
    composer.ticked(TickEvent{9, active, blocked});

    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].text, "Automat odblokowany.");
    EXPECT_EQ(made[0].tick, 7);
    EXPECT_FALSE(made[0].click);
    EXPECT_EQ(made[1].text, "Automat zablokowany.");
    EXPECT_EQ(made[1].tick, 9);
}

// A click is told with the ticks played before it; the rules that acted in
// one tick are not told again at the next.
TEST_F(ComposerFedByHand, AClickCarriesItsTickAndRulesAreToldOnce)
{
    SimulatorState before;
    SimulatorState after = before;
    after.BreakerClosed[2] = true;
    composer.clicked(ClickEvent{"Button3", "Zał. W2", 4, before, after});
    composer.ruleActed(RuleActedEvent{5, 24, before});
    composer.ticked(TickEvent{5, before, before});
    composer.ticked(TickEvent{6, before, before});

    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].text, "W2 załączony ręcznie.");
    EXPECT_EQ(made[0].tick, 4);
    EXPECT_TRUE(made[0].click);
    EXPECT_EQ(made[1].text, "W2 wyłączony przez automat (reguła 24).");
    EXPECT_EQ(made[1].tick, 5);
}

TEST(JoinedSentences, EachEndsWithOneFullStop)
{
    EXPECT_EQ(joinedSentences({}), "");
    EXPECT_EQ(joinedSentences({"Zanik U1", "Zasilanie z UPS, Zał."}), "Zanik U1. Zasilanie z UPS, Zał.");
}

}  // namespace
}  // namespace sekvar
