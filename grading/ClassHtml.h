#pragma once

// sekvar-trace --class --html: the class as a folder of HTML pages.

#include "ClassGrading.h"

#include <optional>
#include <string>

namespace sekvar {

// The name of a session's review page in the folder: "reviews/" and the
// session file's name, ".txt" replaced by ".html".
std::string reviewPageName(const GradedSession& session);

// The index page (README, "A class graded"): the table of trainees and
// exercises (ClassTable), each cell's best score linked to its review; the
// table of rules (ClassRules); every session graded, linked to its review;
// and those that could not be, with why. Each table sorts by a column at a
// click on its heading, by a small script in the page; without it the page
// reads the same. Well-formed XML, UTF-8, nothing from outside.
std::string classIndexHtml(const ClassGrades& grades);

// Writes into `folder` (made when missing, its parent existing) the index
// page as "index.html" and every graded session's review page, each whole or
// not at all (cli::writeOutputFile). Returns why it could not, or nothing.
std::optional<std::string> writeClassHtml(const std::string& folder, const ClassGrades& grades);

}  // namespace sekvar
