#pragma once

#include "Exercise.h"
#include "ExerciseWords.h"

#include <string>
#include <string_view>
#include <vector>

namespace sekvar::exercise_reading {

// The exercise as its lines are read, and what the whole-file checks need of them.
// The file's own statements (version, title, instruction, start, time, pass,
// speed, solution) are read in ExerciseReading.cpp, those of what happens and what is
// judged (faults, goals, limits, hints, predictions) in ExerciseStatements.cpp,
// and the checks of the whole in ExerciseReader.cpp.
class Reading {
public:
    // Reads one line's statement; a comment or a blank line says nothing.
    void line(std::string_view text, long long number);
    // The checks of the file as a whole; the exercise once they pass.
    Exercise finish();
    // The line a refusal is about: the one read last, or the one a check of the whole names (0: none).
    long long at() const { return m_line; }

private:
    using Statement = void (Reading::*)(const Words&);

    void once(bool& seen, std::string_view keyword);
    void version(const Words& w);
    void title(const Words& w);
    void instruction(const Words& w);
    void start(const Words& w);
    void time(const Words& w);
    void pass(const Words& w);
    void speed(const Words& w);
    void solution(const Words& w);
    void fault(const Words& w);
    void goal(const Words& w);
    void goalSetting(const Words& w);
    void limit(const Words& w);
    void hint(const Words& w);
    void predict(const Words& w);

    Exercise m_exercise;
    long long m_line = 0;
    bool m_version = false, m_title = false, m_start = false, m_time = false, m_pass = false, m_within = false;
    bool m_speed = false, m_solution = false;
    bool m_instruction = false;
    long long m_withinLine = 0;
    std::string m_withinText;
    std::vector<std::string> m_predictTexts;  // "predict at 6 s", by prediction in file order
};

}  // namespace sekvar::exercise_reading
