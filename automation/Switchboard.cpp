#include "Switchboard.h"

namespace sekvar {

namespace {

// Built by appending: supplyName(k) trips a false -Wrestrict alarm of GCC 12.
std::string named(char letter, int number)
{
    std::string name(1, letter);
    name += std::to_string(number);
    return name;
}

}  // namespace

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

std::string supplyName(int k) { return named('U', k); }
std::string breakerName(int j) { return named('W', j); }

std::string listedInWords(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " i " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace sekvar
