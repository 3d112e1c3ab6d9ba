#include "Switchboard.h"

namespace sekvar {

bool joinsSupplies(const Numbered<bool, kBreakers>& closed)
{
    // Walks the sections left to right, counting the closed incomers of the
    // group that the current section belongs to.
    int incomers = closed[1];
    for (int section = 2; section <= kSupplies; ++section) {
        const bool coupled = closed[kSupplies + section - 1];  // W4 before section 2, W5 before section 3
        incomers = (coupled ? incomers : 0) + closed[section];
        if (incomers > 1)
            return true;
    }
    return false;
}

}  // namespace sekvar
