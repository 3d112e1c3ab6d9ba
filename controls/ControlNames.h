#pragma once

// The object names of the window's controls, each a kind and a number
// ("Shape12", "Button7"), by which tests and tools find them. Plain C++: the
// names only, not the controls.

#include <string>
#include <string_view>
#include <vector>

namespace sekvar {

// One kind of control and the numbers its names run through.
struct ControlRange {
    std::string_view kind;
    int first;
    int last;
    bool clickable;  // a button that the user clicks
};

// Every named control of the window, kind by kind.
inline constexpr ControlRange kControlRanges[] = {
    {"Shape", 1, 49, false}, {"Button", 1, 18, true},   {"BitBtn", 1, 4, true},      {"SpeedButton", 1, 4, true},
    {"Panel", 1, 5, false},  {"RichEdit", 1, 3, false}, {"StaticText", 1, 5, false}, {"Label", 1, 1, false},
    {"Label", 4, 8, false},  {"Image", 1, 2, false},    {"ToolBar", 1, 1, false},
};

// Every control's name, in the order of kControlRanges.
inline std::vector<std::string> controlNames()
{
    std::vector<std::string> names;
    for (const ControlRange& range : kControlRanges) {
        for (int n = range.first; n <= range.last; ++n)
            names.push_back(std::string(range.kind) + std::to_string(n));
    }
    return names;
}

// The range the name belongs to, or nullptr for a name that is no control's.
inline const ControlRange* controlRangeOf(std::string_view name)
{
    for (const ControlRange& range : kControlRanges) {
        if (!name.starts_with(range.kind))
            continue;
        for (int n = range.first; n <= range.last; ++n) {
            if (name.substr(range.kind.size()) == std::to_string(n))
                return &range;
        }
    }
    return nullptr;
}

inline bool isControlName(std::string_view name) { return controlRangeOf(name) != nullptr; }

// Whether the name is a button's: an operator button, a front-panel key or a toolbar button.
inline bool isClickableName(std::string_view name)
{
    const ControlRange* range = controlRangeOf(name);
    return range && range->clickable;
}

}  // namespace sekvar
