#pragma once

// Random sessions for the backtrack tests: clicks on any of the window's
// buttons between runs of ticks, from a seed, so that a failing seed plays the
// same run again.

#include "controls/ControlNames.h"

#include <random>
#include <string>
#include <vector>

namespace sekvar::test {

// Every button of the window, hidden ones included: whether a click acts is the window's to say.
inline std::vector<std::string> clickableNames()
{
    std::vector<std::string> names;
    for (const std::string& name : controlNames()) {
        if (isClickableName(name))
            names.push_back(name);
    }
    return names;
}

// Draws the session's steps: a click on a random button, or a run of ticks
// long enough at times for the delays to pass.
class RandomSession {
public:
    explicit RandomSession(unsigned seed)
        : m_random(seed)
    {}

    const std::string& nextClick() { return m_names[pick(m_names.size())]; }
    bool clickNext() { return pick(3) != 0; }
    int nextTicks() { return pick(8) == 0 ? 1 + static_cast<int>(pick(200)) : static_cast<int>(pick(4)); }

private:
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random); }

    std::mt19937 m_random;
    std::vector<std::string> m_names = clickableNames();
};

}  // namespace sekvar::test
