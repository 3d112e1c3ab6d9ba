#include "Words.h"

#include <algorithm>

namespace sekvar::cli {

std::vector<std::string_view> words(std::string_view line)
{
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    std::vector<std::string_view> result;
    for (std::size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
        result.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kBlanks, end);
    }
    return result;
}

}  // namespace sekvar::cli
