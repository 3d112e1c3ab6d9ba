#pragma once

#include "ClassGrading.h"

#include <string>
#include <string_view>

namespace sekvar {

// The graded sessions as CSV (RFC 4180, UTF-8, records ending in CRLF): a
// header, then a record a session in the order of the files (README,
// "A class graded"): session, trainee, exercise, started, score, threshold,
// verdict ("passed" or "failed"), ending, breaches, hints, wrong_answers.
std::string classCsv(const std::vector<GradedSession>& graded);

}  // namespace sekvar
