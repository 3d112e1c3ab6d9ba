#pragma once

#include "SimulatorState.h"

#include <vector>

namespace sekvar {

// Whether the closed breakers connect two supplies: some group of sections,
// joined by closed couplers, holds more than one closed incomer. Incomer Wk
// feeds section k from Uk; coupler W4 joins sections 1 and 2, W5 sections 2
// and 3. The automat must never close such a connection.
bool joinsSupplies(const Numbered<bool, kBreakers>& closed);

// The supplies whose closed incomers such a group joins, in order (a single
// switchboard has at most one such group); empty when joinsSupplies is false.
std::vector<int> joinedSupplies(const Numbered<bool, kBreakers>& closed);

}  // namespace sekvar
