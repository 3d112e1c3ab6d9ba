#include "Switchboard.h"

namespace sekvar {

std::vector<int> joinedSupplies(const Numbered<bool, kBreakers>& closed)
{
    // Walks the sections left to right, gathering the closed incomers of the
    // group that the current section belongs to.
    std::vector<int> group;
    for (int section = 1; section <= kSupplies; ++section) {
        const bool coupled = section > 1 && closed[kSupplies + section - 1];  // W4 before section 2, W5 before 3
        if (!coupled) {
            if (group.size() > 1)
                return group;
            group.clear();
        }
        if (closed[section])
            group.push_back(section);
    }
    return group.size() > 1 ? group : std::vector<int>{};
}

bool joinsSupplies(const Numbered<bool, kBreakers>& closed) { return !joinedSupplies(closed).empty(); }

}  // namespace sekvar
