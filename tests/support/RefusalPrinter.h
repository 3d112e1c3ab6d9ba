#pragma once

// A failed comparison of refusals prints what the user would be told; a
// test that expects a refusal compares that text.

#include "cli/Refusal.h"

#include <ostream>
#include <string>

namespace sekvar::cli {

inline void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.text(); }

}  // namespace sekvar::cli

namespace sekvar::test {

// What the user is told of the refused input, or "(accepted)" when it was read.
template <class T>
std::string refused(const cli::Result<T>& result)
{
    return result.refusal() ? result.refusal()->text() : "(accepted)";
}

}  // namespace sekvar::test
