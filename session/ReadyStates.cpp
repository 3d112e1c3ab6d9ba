/*
 * Holds a fixed table of starting situations, each with its file's text built in, and finds them
 * by file name. The texts are joined to the titles while compiling, so a missing one stops the
 * build and nothing is loaded at run time.
 */
#include "ReadyStates.h"

#include <algorithm>
#include <array>

namespace sekvar {

namespace {

struct ReadyStateText {
    std::string_view file;
    std::string_view text;
};

// Generated from resources/states/*.json, as session/CMakeLists.txt lists them.
#include "ReadyStateTexts.inc"

// Gives an empty view for an unknown name, which the assertion below turns into a build error.
constexpr std::string_view textOf(std::string_view file)
{
    for (const ReadyStateText& t : kReadyStateTexts) {
        if (t.file == file)
            return t.text;
    }
    return {};
}

// The order here is the menu's. An array size larger than the list would leave entries with empty
// texts, which the assertion also catches.
constexpr std::array<ReadyState, 7> kReadyStates = {{
    {"Praca normalna", "praca-normalna", textOf("praca-normalna")},
    {"Sekcja 2 z U1 przez W4 po zaniku U2", "sekcja-2-z-u1-przez-w4", textOf("sekcja-2-z-u1-przez-w4")},
    {"Sekcja 2 z U3 przez W5", "sekcja-2-z-u3-przez-w5", textOf("sekcja-2-z-u3-przez-w5")},
    {"Tylko U3", "tylko-u3", textOf("tylko-u3")},
    {"Zasilanie z UPS po zaniku wszystkich napięć", "zasilanie-z-ups", textOf("zasilanie-z-ups")},
    {"Zablokowane cykle powrotne, napięcie wróciło", "zablokowane-cykle-powrotne",
     textOf("zablokowane-cykle-powrotne")},
    {"Blokada wewnętrzna", "blokada-wewnetrzna", textOf("blokada-wewnetrzna")},
}};

static_assert(std::none_of(kReadyStates.begin(), kReadyStates.end(),
                           [](const ReadyState& r) { return r.text.empty(); }),
              "every ready state is listed in session/CMakeLists.txt");

}  // namespace

std::span<const ReadyState> readyStates() { return kReadyStates; }

const ReadyState* readyState(std::string_view file)
{
    const auto found =
        std::find_if(kReadyStates.begin(), kReadyStates.end(), [file](const ReadyState& r) { return r.file == file; });
    // Points into the static table, so it stays valid while the program runs.
    return found == kReadyStates.end() ? nullptr : &*found;
}

}  // namespace sekvar
