#pragma once

#include <span>
#include <string_view>

namespace sekvar {

// A situation an instructor starts from, kept as a state file among the
// resources (resources/states/FILE.json, made by playing FILE.in on the
// window) and listed by its title in the station's menu "Stany początkowe".
// The file's text is built into the program too, for sekvar-trace, which
// has no resources of the station.
struct ReadyState {
    std::string_view title;  // Polish, as the menu lists it
    std::string_view file;   // the file's name without ".json"
    std::string_view text;   // the whole file, as readStateFileText() reads it
};

// The ready states, in the menu's order.
std::span<const ReadyState> readyStates();

// The ready state of the file `file` ("praca-normalna"), or null.
const ReadyState* readyState(std::string_view file);

}  // namespace sekvar
