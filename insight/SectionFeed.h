#pragma once

// What feeds each busbar section now, and whether closed breakers join two
// supplies: the words the instructor reads beside the mimic.

#include "automation/SimulatorState.h"

#include <string>
#include <vector>

namespace sekvar {

// The supplies feeding busbar section 1..3 now, and the closed breakers from each supply's incomer to the section.
// Uk feeds it when Uk is switched on and every breaker of feedPath(k, section)
// is closed: the operator's switch, not the automat's lagging view of it.
// Fed from several supplies, `breakers` names each breaker once, in the order
// of the supplies' paths.
struct SectionFeed {
    int section;
    std::vector<int> supplies;  // 1..3, in order; empty: the section has no supply
    std::vector<int> breakers;  // the closed breakers of the path(s), incomer first: {1, 4} for U1 to section 2
};

// The breakers between supply Uk and a section, whatever their state: the
// incomer Wk first, then the couplers in the order the path crosses them
// ({3, 5, 4} from U3 to section 1).
std::vector<int> feedPath(int k, int section);

SectionFeed sectionFeed(const SimulatorState& s, int section);

// "Sekcja 2: zasilana z U1 przez W1 i W4", "Sekcja 1: zasilana z U1 przez W1", "Sekcja 3: bez zasilania",
// and for a section fed from two supplies at once
// "Sekcja 2: zasilana jednocześnie z U1 przez W1 i W4 oraz z U2 przez W2".
std::string sectionFeedText(const SimulatorState& s, int section);

// The supplies whose incomers the closed breakers join in one group of
// sections, in order; empty when none are joined (what joinsSupplies detects).
std::vector<int> joinedSupplies(const SimulatorState& s);

// "" when no two supplies are joined; otherwise "Uwaga: zamknięte wyłączniki łączą U1 i U2"
// ("... łączą U1, U2 i U3" for all three).
std::string joinedSuppliesWarning(const SimulatorState& s);

}  // namespace sekvar
