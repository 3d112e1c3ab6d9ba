#pragma once

// The review of an exercise as sections of rows, built once and written as
// text or as HTML (Review.cpp), so that both tell the same things in the
// same order. Every moment is on the exercise's own clock: its seconds and
// its ticks from the exercise's start (tick 0).

#include "ExerciseMonitor.h"
#include "RunComparison.h"
#include "Sitting.h"

#include <string>
#include <vector>

namespace sekvar::review {

struct Row {
    std::vector<std::string> cells;
    bool mistake = false;
    std::string note = {};  // told beneath the row: why a wrong answer's right one is right
};

struct Section {
    std::string heading;
    std::vector<Row> rows;
    bool oneLine = false;  // a single row, told beside its heading
    bool fields = false;   // rows of a name and its value
    // A table's column headings, told above its rows, whose cells the text
    // then lines up; none: rows of cells one after another.
    std::vector<std::string> columns = {};
    std::string mark = "← błąd";  // after a row marked `mistake`
};

// "5 s", "5,2 s", "1 h 1 min 1,5 s": exercise ticks as the time since its start.
std::string timeText(long long tick);
// "takt 50".
std::string tickText(long long tick);
// "zaliczone", "niezaliczone", "przerwane", "w toku".
std::string verdictText(Verdict verdict);

// The heading: who sat the exercise, when, which exercise, with which program;
// what is not known is left out.
Section sittingSection(const Sitting& sitting);
// The review's sections; with `comparison`, after the end, the model
// solution's run beside the trainee's and their first parting.
std::vector<Section> reviewSections(const ExerciseMonitor& monitor, const RunComparison* comparison = nullptr);

}  // namespace sekvar::review
