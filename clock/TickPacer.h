#pragma once

#include "automation/TickLength.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sekvar {

// The speeds time can run at: how many simulated seconds pass in one real second.
constexpr std::array<double, 7> kSpeeds{0.1, 0.25, 0.5, 1, 2, 5, 10};
constexpr int kNormalSpeed = 3;  // the index of ×1

// The index of a speed written as on the command line ("0.25", "1", "10"), if it is one of kSpeeds.
std::optional<int> speedNamed(std::string_view text);

// Paces the simulation's ticks against a real clock. A tick always stands
// for kTickMs of simulated time; the speed only changes how often they come.
// The pacer counts the ticks owed since time last started running, so a
// late wake-up is caught up and an early one plays nothing: no tick is lost
// or doubled, whenever the platform's timer happens to fire.
//
// Times are nanoseconds of a monotonic clock, given by the caller, so that
// the pacer itself never reads a clock.
class TickPacer {
public:
    using Nanoseconds = std::int64_t;
    static constexpr Nanoseconds kTick = Nanoseconds{kTickMs} * 1'000'000;  // simulated time of one tick

    bool running() const { return m_running; }
    int speed() const { return m_speed; }  // an index into kSpeeds

    // Time starts running at `now`, from where it was frozen.
    void run(Nanoseconds now);
    // Time stands still at `now`; the part of a tick already run, and any
    // tick owed and not yet taken, wait until time runs again.
    void freeze(Nanoseconds now);
    // From `now` on, time runs at kSpeeds[index]; the part of a tick already run is kept.
    void setSpeed(int index, Nanoseconds now);

    // The ticks due by `now` that are not yet played; they count as played
    // once returned. Nothing is owed while frozen.
    long long takeOwed(Nanoseconds now);
    // The real time from `now` until the next tick is due (0 if it is due already).
    Nanoseconds untilNextTick(Nanoseconds now) const;

private:
    Nanoseconds simulatedSinceStart(Nanoseconds now) const;
    void restart(Nanoseconds now);

    bool m_running = false;
    int m_speed = kNormalSpeed;
    Nanoseconds m_start = 0;    // when time last started running or changed speed
    Nanoseconds m_carried = 0;  // simulated time of the current tick run before m_start
    long long m_played = 0;     // ticks taken since m_start
    long long m_pending = 0;    // ticks owed before m_start and not yet taken
};

}  // namespace sekvar
