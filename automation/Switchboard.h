#pragma once

#include "SimulatorState.h"

#include <string>

namespace sekvar {

// Whether the closed breakers connect two supplies: some group of sections,
// joined by closed couplers, holds more than one closed incomer. Incomer Wk
// feeds section k from Uk; coupler W4 joins sections 1 and 2, W5 sections 2
// and 3. The automat must never close such a connection.
bool joinsSupplies(const Numbered<bool, kBreakers>& closed);

// The names the switchboard gives its supplies and breakers: "U1".."U3" and "W1".."W5".
std::string supplyName(int k);
std::string breakerName(int j);

}  // namespace sekvar
