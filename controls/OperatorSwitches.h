#pragma once

// What each operator button switches by hand. Plain C++, so that tools that
// read a recording of clicks can tell what a click asked for without a window.

#include <array>
#include <string>
#include <string_view>

namespace sekvar {

enum class Switched { Breaker, Supply };

// Button1..Button10 close and open the breakers W1..W5, the odd ones closing;
// Button11..Button16 switch the supplies U1..U3 on and off, the odd ones on.
// A breaker switched by hand moves only while the automat is not active.
struct OperatorSwitch {
    int button;  // ButtonN
    Switched what;
    int index;  // j of breaker Wj, k of supply Uk
    bool on;    // closes the breaker, switches the supply on
};

inline constexpr std::array<OperatorSwitch, 16> kOperatorSwitches = {{
    {1, Switched::Breaker, 1, true},
    {2, Switched::Breaker, 1, false},
    {3, Switched::Breaker, 2, true},
    {4, Switched::Breaker, 2, false},
    {5, Switched::Breaker, 3, true},
    {6, Switched::Breaker, 3, false},
    {7, Switched::Breaker, 4, true},
    {8, Switched::Breaker, 4, false},
    {9, Switched::Breaker, 5, true},
    {10, Switched::Breaker, 5, false},
    {11, Switched::Supply, 1, true},
    {12, Switched::Supply, 1, false},
    {13, Switched::Supply, 2, true},
    {14, Switched::Supply, 2, false},
    {15, Switched::Supply, 3, true},
    {16, Switched::Supply, 3, false},
}};

// What ButtonN switches, or nullptr for a button that switches neither.
constexpr const OperatorSwitch* operatorSwitch(int button)
{
    for (const OperatorSwitch& row : kOperatorSwitches) {
        if (row.button == button)
            return &row;
    }
    return nullptr;
}

// What the control of this object name ("Button7") switches, or nullptr for
// any other control.
inline const OperatorSwitch* operatorSwitchNamed(std::string_view name)
{
    for (const OperatorSwitch& row : kOperatorSwitches) {
        if (name == "Button" + std::to_string(row.button))
            return &row;
    }
    return nullptr;
}

}  // namespace sekvar
