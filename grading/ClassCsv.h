#pragma once

#include "ClassGrading.h"

#include <string>
#include <string_view>

namespace sekvar {

// A field of a CSV record (RFC 4180): as it stands, or in double quotes,
// each quote doubled, when it holds a comma, a quote, a CR or an LF.
std::string csvField(std::string_view text);

// The graded sessions as CSV (RFC 4180, UTF-8, records ending in CRLF): a
// header, then a record a session in the order of the files (README,
// "A class graded"): session, trainee, exercise, started, score, threshold,
// verdict ("passed" or "failed"), ending, breaches, hints, wrong_answers.
std::string classCsv(const std::vector<GradedSession>& graded);

}  // namespace sekvar
