#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sekvar {

// An array indexed from 1, as the switchboard numbers its supplies (U1..U3)
// and breakers (W1..W5).
template <typename T, int N>
struct Numbered {
    std::array<T, N> items{};

    T& operator[](int number) { return items[static_cast<std::size_t>(number - 1)]; }
    const T& operator[](int number) const { return items[static_cast<std::size_t>(number - 1)]; }
    static constexpr int size() { return N; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const Numbered&) const = default;
};

constexpr int kSupplies = 3;
constexpr int kBreakers = 5;

// The whole memory of the simulation. One instance lives for the whole run;
// click handlers change its inputs, the tick derives everything else.
// Everything starts at zero, false or the empty text.
struct SimulatorState {
    using Number = std::int32_t;
    using Text = std::string;  // UTF-8

    // Supplies U1..U3.
    Numbered<bool, kSupplies> SupplyOn;       // the operator has switched Uk on
    Numbered<bool, kSupplies> VoltageSeen;    // the automat recognises Uk as present
    Numbered<bool, kSupplies> VoltageValid;   // Uk counts as available for the rules
    Numbered<Number, kSupplies> LossTicks;    // consecutive ticks Uk was found off
    Numbered<Number, kSupplies> ReturnTicks;  // consecutive ticks Uk was found on

    // Breakers W1..W5: W1..W3 incomers of sections 1..3, W4 couples 1-2, W5 couples 2-3.
    Numbered<bool, kBreakers> BreakerClosed;

    // Operating mode and the options of pages 5..7.
    bool AutoMode = false;
    bool InternalBlock = false;
    bool ReturnCyclesBlocked = false;
    bool UpsSupply = false;
    bool AutomatActive = false;  // AutoMode and not InternalBlock, as of the last tick

    // Delay settings of pages 1..4 (0..10000 ms in steps of 100) and their thresholds in ticks.
    Number LossDelayMs = 0;
    Number ReturnDelayMs = 0;
    Number OpenDelayMs = 0;
    Number CloseDelayMs = 0;
    Number LossDelayTicks = 0;
    Number ReturnDelayTicks = 0;
    Number OpenDelayTicks = 0;
    Number CloseDelayTicks = 0;

    // Texts the display shows for the settings; empty until a key or the first redraw sets them.
    Text LossDelayText;
    Text ReturnDelayText;
    Text OpenDelayText;
    Text CloseDelayText;
    Text InternalBlockText;
    Text ReturnBlockText;
    Text UpsText;
    Text StatusText;  // status line of page 0: empty or "Blokada"

    // Display.
    Number Page = 0;            // 0 the small mimic, 1..7 the settings
    bool DisplayValid = false;  // false asks the next tick to redraw the LCD text

    // Shared counters of the transfer rules' opening and closing delays.
    Number OpenTicks = 0;
    Number CloseTicks = 0;

    bool operator==(const SimulatorState&) const = default;
};

}  // namespace sekvar
