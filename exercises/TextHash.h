#pragma once

#include <string>
#include <string_view>

namespace sekvar {

// The SHA-256 digest of `bytes` (FIPS 180-4) as 64 lower-case hexadecimal
// digits: what a session's heading keeps of the exercise file it was sat
// with, so that its grader can tell that file from another of its name.
std::string sha256Hex(std::string_view bytes);

}  // namespace sekvar
