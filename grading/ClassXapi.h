#pragma once

// The graded sessions as xAPI 1.0.3 statements, for a learning management
// system's record store (README, "Results for a learning management system").

#include "ClassGrading.h"

#include <string>
#include <string_view>

namespace sekvar {

// The address the statements are made under unless --xapi-home gives one:
// the trainees' accounts' homePage and the start of the exercises' IRIs.
// ".invalid" is reserved (RFC 2606): it names no one's server.
inline constexpr std::string_view kXapiHome = "https://sekvar.invalid/";

// Whether `home` can be that address: "http://" or "https://", a host, and
// nothing an IRI may not hold (no blanks, quotes, "<", ">", "\", control
// characters); a "/" is added at its end when it has none.
std::optional<std::string> xapiHome(std::string_view home);

// The exercise's activity IRI: HOME "exercises/" and the built-in's name, or
// "exercises/sha256/" and the file's hash, so that the same text is the
// same activity wherever its file lies.
std::string exerciseIri(std::string_view home, const Sitting& sitting);

// "PT1M23.4S": `ticks` as an ISO 8601 duration, each kTickMs long.
std::string isoDuration(long long ticks);

// A JSON array: for each session, in the order of the files, a "completed"
// statement and a "passed" or "failed" one, made under `home` (xapiHome()).
std::string classXapi(const std::vector<GradedSession>& graded, std::string_view home);

}  // namespace sekvar
