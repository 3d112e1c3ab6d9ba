#include "station/FaultActor.h"

#include "events/TimelineWriter.h"
#include "simulation/Simulation.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace sekvar {
namespace {

using test::PrintTo;

// Before a tick: the page open then, whether the switchings waiting are
// forgotten first, and the ticks played.
struct Moment {
    int page;
    bool cleared;
    long long tick;
};

struct ActingCase {
    const char* name;
    std::vector<Fault> faults;
    std::vector<Moment> moments;
    bool on;  // U2 after the last
};

const ActingCase kActingCases[] = {
    {"DueActsAsTheClick", {{FaultKind::Return, 2, 3}}, {{0, false, 3}}, true},
    {"NotDueYetWaits", {{FaultKind::Return, 2, 3}}, {{0, false, 2}}, false},
    {"UnderAPageWaits", {{FaultKind::Return, 2, 3}}, {{1, false, 3}, {2, false, 4}}, false},
    {"ActsOnceThePageCloses", {{FaultKind::Return, 2, 3}}, {{1, false, 3}, {0, false, 4}}, true},
    {"ForgottenWaitingNeverActs", {{FaultKind::Return, 2, 3}}, {{1, false, 3}, {0, true, 4}}, false},
    // U2 on, held by the page, then off due at the tick the page closes: the
    // one waiting acts first, so U2 ends off.
    {"WaitingActsBeforeTheDue",
     {{FaultKind::Return, 2, 3}, {FaultKind::Loss, 2, 4}},
     {{1, false, 3}, {0, false, 4}},
     false},
};

class FaultActing : public testing::TestWithParam<ActingCase> {};

TEST_P(FaultActing, ClicksTheSwitchingsReachable)
{
    Simulation simulation;
    TimelineWriter log;
    FaultSchedule faults;
    FaultActor actor(simulation, log, faults);
    for (const Fault& fault : GetParam().faults)
        ASSERT_NE(faults.add(fault), 0);
    for (const Moment& moment : GetParam().moments) {
        simulation.showPage(moment.page);
        if (moment.cleared)
            actor.clear();
        actor.act(moment.tick);
    }
    EXPECT_EQ(simulation.state().SupplyOn[2], GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(FaultActor, FaultActing, testing::ValuesIn(kActingCases), test::caseName);

}  // namespace
}  // namespace sekvar
