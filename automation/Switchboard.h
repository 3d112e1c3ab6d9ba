#pragma once

#include "SimulatorState.h"

#include <string>
#include <vector>

namespace sekvar {

// Whether the closed breakers connect two supplies: some group of sections,
// joined by closed couplers, holds more than one closed incomer. Incomer Wk
// feeds section k from Uk; coupler W4 joins sections 1 and 2, W5 sections 2
// and 3. The automat must never close such a connection.
bool joinsSupplies(const Numbered<bool, kBreakers>& closed);

// The names the switchboard gives its supplies and breakers: "U1".."U3" and "W1".."W5".
std::string supplyName(int k);
std::string breakerName(int j);

// Names joined as Polish lists them: "W1", "W1 i W4", "W3, W5 i W4".
std::string listedInWords(const std::vector<std::string>& names);

}  // namespace sekvar
