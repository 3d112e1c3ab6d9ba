#pragma once

#include "session/FaultSchedule.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace sekvar {

// The supply switchings an exercise's faults make, expanded once and sorted
// by their ticks, and which of them a run has clicked. It follows the run's
// present tick, which only goes forward, and tells a click on a supply
// button due now from any other click. It judges nothing: the monitor says
// what a missed switching means.
//
// Each switching is passed over a bounded number of times in the whole run,
// so following a run costs its ticks plus its switchings, not their product.
class FaultClicks {
public:
    // The run stands at tick 0.
    explicit FaultClicks(const std::vector<Fault>& faults);

    // The run has reached `tick`, not before the present one: the switchings
    // due before it are past. The first of them not clicked, if any.
    std::optional<TimedSwitching> reach(long long tick);
    // A click on the operator button `button` at the present tick, taken as
    // the first switching due now that the button makes and that is not
    // clicked yet: that switching, or nothing for any other click.
    std::optional<SupplySwitching> take(int button);
    // The switchings due at the present tick not clicked yet, in order.
    std::vector<SupplySwitching> dueNow() const;
    // Whether every switching due at the present tick has been clicked.
    bool allClickedNow() const { return m_openNow == 0; }

private:
    static constexpr int kFirstButton = 11;  // Button11..Button16 switch the supplies

    std::vector<TimedSwitching> m_due;  // in order of their ticks, the faults' order within one
    std::vector<bool> m_clicked;        // one per switching
    long long m_now = -1;               // before the run's start, until tick 0 is reached as any other
    std::size_t m_past = 0;             // the switchings before it are due before m_now
    std::size_t m_openNow = 0;          // due at m_now and not clicked
    // Per button, where the next switching it may make lies: those before
    // are past, clicked, or made by another button.
    std::array<std::size_t, 6> m_nextOf{};
};

}  // namespace sekvar
