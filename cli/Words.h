#pragma once

#include <string_view>
#include <vector>

namespace sekvar::cli {

// The words of a line, split at ASCII white space: how the scenario language
// and the exercise file both split their lines. The words view `line`.
std::vector<std::string_view> words(std::string_view line);

}  // namespace sekvar::cli
