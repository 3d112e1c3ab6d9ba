#pragma once

// What a sitting (exercises/Sitting.h) is written as outside the review: the
// stem of the names its files are offered and the heading of its session.

#include "Sitting.h"

#include "cli/Refusal.h"
#include <string>
#include <string_view>

#include <variant>
#include <vector>

namespace sekvar {

// `text` made a word of a file name that any system and any stick takes:
// lower case, Polish letters folded to their base letters ("Łódź" to
// "lodz"), every run of anything else but ASCII letters and digits (blanks,
// "/", "." and other letters) one "-", none at either end; at most 40
// characters. Empty when nothing of it is left.
std::string fileWord(std::string_view text);

// "NAME-EXERCISE-YYYY-MM-DD-HHMM": the trainee's and the exercise's names as
// fileWord() makes them and the date and time the exercise started; a part
// that is empty (no name given, not started yet) is left out.
std::string fileStem(const Sitting& sitting);

// The session's heading, comment lines of the scenario language without
// their "#": "uczeń: NAME" when a name was given, "ćwiczenie: NAME "TITLE"",
// "plik ćwiczenia: FILE sha256:HEX" for an exercise read from a file,
// "rozpoczęte: DATE TIME" once started, and "program: sekvar-simulator
// VERSION". A line break or other control character typed is a blank.
std::vector<std::string> sessionHeading(const Sitting& sitting);

// The sitting a session's heading tells of, read from the comment lines it
// starts with (those before its first command; other comments among them
// are skipped): what sessionHeading() wrote, each part empty when its line
// is missing, as in a session saved before the heading had it or by hand.
// Or why a heading line is refused: "line 3: ...".
cli::Result<Sitting> readSessionHeading(std::string_view session);

}  // namespace sekvar
