#include "SectionFeed.h"

#include "automation/Switchboard.h"

#include <algorithm>

namespace sekvar {

namespace {

// The coupler between section `left` and the section to its right: W4 after section 1, W5 after section 2.
constexpr int couplerAfter(int left) { return kSupplies + left; }

std::string breakerList(const std::vector<int>& breakers)
{
    std::vector<std::string> names;
    for (int j : breakers)
        names.push_back(breakerName(j));
    return listedInWords(names);
}

bool allClosed(const SimulatorState& s, const std::vector<int>& breakers)
{
    return std::all_of(breakers.begin(), breakers.end(), [&](int j) { return s.BreakerClosed[j]; });
}

// Whether supply Uk feeds the section: its voltage is on and every breaker
// from its incomer to the section is closed. The operator's switch decides,
// not VoltageSeen: the voltage is on the busbars the moment it is switched on
// and gone the moment it is switched off, while the automat's view of it lags
// by its loss and return delays. The instructor sees the switchboard as it is.
bool feeds(const SimulatorState& s, int k, int section) { return s.SupplyOn[k] && allClosed(s, feedPath(k, section)); }

// "z U1 przez W1 i W4".
std::string fromSupply(int k, int section)
{
    return "z " + supplyName(k) + " przez " + breakerList(feedPath(k, section));
}

}  // namespace

std::vector<int> feedPath(int k, int section)
{
    std::vector<int> path{k};
    for (int left = k; left < section; ++left)
        path.push_back(couplerAfter(left));
    for (int right = k; right > section; --right)
        path.push_back(couplerAfter(right - 1));
    return path;
}

SectionFeed sectionFeed(const SimulatorState& s, int section)
{
    SectionFeed feed{section, {}, {}};
    for (int k = 1; k <= kSupplies; ++k) {
        if (!feeds(s, k, section))
            continue;
        feed.supplies.push_back(k);
        for (int j : feedPath(k, section)) {
            if (std::find(feed.breakers.begin(), feed.breakers.end(), j) == feed.breakers.end())
                feed.breakers.push_back(j);
        }
    }
    return feed;
}

std::string sectionFeedText(const SimulatorState& s, int section)
{
    const std::vector<int> supplies = sectionFeed(s, section).supplies;
    std::string text = "Sekcja " + std::to_string(section) + ": ";
    if (supplies.empty())
        return text + "bez zasilania";
    if (supplies.size() == 1)
        return text + "zasilana " + fromSupply(supplies.front(), section);
    // "jednocześnie z U1 przez W1, z U2 przez W2 i W4 oraz z U3 przez W3, W5 i W4".
    text += "zasilana jednocześnie ";
    for (std::size_t i = 0; i < supplies.size(); ++i) {
        if (i > 0)
            text += i + 1 == supplies.size() ? " oraz " : ", ";
        text += fromSupply(supplies[i], section);
    }
    return text;
}

std::vector<int> joinedSupplies(const SimulatorState& s)
{
    // The sections left to right, in groups joined by closed couplers; a group
    // with two closed incomers joins their supplies, whether or not they are
    // switched on: the connection is made as soon as the voltages are there.
    std::vector<int> group;
    for (int section = 1; section <= kSupplies; ++section) {
        if (section > 1 && !s.BreakerClosed[couplerAfter(section - 1)]) {
            if (group.size() > 1)
                return group;
            group.clear();
        }
        if (s.BreakerClosed[section])
            group.push_back(section);
    }
    return group.size() > 1 ? group : std::vector<int>{};
}

std::string joinedSuppliesWarning(const SimulatorState& s)
{
    const std::vector<int> joined = joinedSupplies(s);
    if (joined.empty())
        return "";
    std::vector<std::string> names;
    for (int k : joined)
        names.push_back(supplyName(k));
    return "Uwaga: zamknięte wyłączniki łączą " + listedInWords(names);
}

}  // namespace sekvar
