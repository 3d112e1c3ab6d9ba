#pragma once

#include "exercises/RunComparison.h"
#include "exercises/Sitting.h"
#include "session/StateFile.h"
#include "station/ReviewDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace sekvar {

class SessionGrading;

// A scenario replayed as a trainee's session of an exercise (--play FILE
// --exercise NAME): graded before any window opens as the station grades a
// run of the exercise, from the exercise's state with its faults acting at
// their ticks and the session's hints and answers taken as they come, and
// played on alone to the exercise's end; its review saved on request.
class SessionReview {
public:
    // The exercise (a built-in's name, or an exercise file) and the session
    // file graded; or the one line that says why not. The review's heading
    // is the session's own (its trainee, start and program), `trainee`, when
    // given, in place of its trainee.
    static cli::Result<std::unique_ptr<SessionReview>> grade(const std::string& exercise,
                                                             const std::string& sessionPath, std::string trainee);
    ~SessionReview();

    // The state the exercise starts from, for the window's replay.
    const SavedState& start() const { return m_start; }
    const std::string& title() const;
    std::optional<std::string> save(const std::string& path, ReviewFormat format) const;

private:
    SessionReview() = default;

    SavedState m_start;
    Sitting m_sitting;
    std::unique_ptr<SessionGrading> m_grading;
    std::optional<ComparedRun> m_model;
};

}  // namespace sekvar
