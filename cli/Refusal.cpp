#include "Refusal.h"

#include "Quote.h"

namespace sekvar::cli {

std::string Refusal::text() const
{
    std::string told = message;
    if (line != 0) {
        const std::string at = column != 0 ? ", column " + std::to_string(column) : std::string();
        told = "line " + std::to_string(line) + at + ": " + told;
    }
    if (file.empty())
        return told;
    return (unread ? "cannot read " : "") + quotePath(file) + ": " + told;
}

}  // namespace sekvar::cli
