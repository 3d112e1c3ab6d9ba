#pragma once

#include <string>

namespace sekvar::diagram {

// A number of ticks in Polish, its digits grouped: "1 takt", "52 takty", "99 999 980 taktów".
std::string tickCountInWords(long long ticks);

// The time that `ticks` ticks take, in the largest units that fit, the zero
// ones left out: "5,2 s", "1 h 5 s", "115 d 17 h 46 min 38 s".
std::string durationInWords(long long ticks);

// The Polish ending of "takt" after the number n: "", "y" or "ów".
std::string tickEnding(long long n);

}  // namespace sekvar::diagram
