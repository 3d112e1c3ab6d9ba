#pragma once

#include "automation/SimulatorState.h"

#include <span>
#include <string_view>
#include <variant>

namespace sekvar {

// One field of SimulatorState: its name, as files and traces write it, and
// the member it is.
struct StateField {
    using S = SimulatorState;
    using Member = std::variant<bool S::*, S::Number S::*, S::Text S::*, Numbered<bool, kSupplies> S::*,
                                Numbered<bool, kBreakers> S::*, Numbered<S::Number, kSupplies> S::*>;

    std::string_view name;
    Member member;
};

// Every field of the state, in the order of SimulatorState: the order in
// which a state file and a trace write them, and all a state file must hold.
std::span<const StateField> stateFields();

}  // namespace sekvar
