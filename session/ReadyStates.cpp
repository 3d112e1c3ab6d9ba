#include "ReadyStates.h"

#include <array>

namespace sekvar {

namespace {

constexpr std::array<ReadyState, 7> kReadyStates = {{
    {"Praca normalna", "praca-normalna"},
    {"Sekcja 2 z U1 przez W4 po zaniku U2", "sekcja-2-z-u1-przez-w4"},
    {"Sekcja 2 z U3 przez W5", "sekcja-2-z-u3-przez-w5"},
    {"Tylko U3", "tylko-u3"},
    {"Zasilanie z UPS po zaniku wszystkich napięć", "zasilanie-z-ups"},
    {"Zablokowane cykle powrotne, napięcie wróciło", "zablokowane-cykle-powrotne"},
    {"Blokada wewnętrzna", "blokada-wewnetrzna"},
}};

}  // namespace

std::span<const ReadyState> readyStates() { return kReadyStates; }

}  // namespace sekvar
