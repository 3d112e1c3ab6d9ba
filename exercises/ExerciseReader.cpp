#include "ExerciseReader.h"

#include "ExerciseReading.h"

#include "cli/Quote.h"

#include <algorithm>

namespace sekvar {

namespace exercise_reading {

// The checks of the file as a whole: the statements it must have, and the
// goal's deadline and the moments to predict within the time limit.
Exercise Reading::finish()
{
    m_line = 0;
    const std::pair<bool, std::string_view> needed[] = {
        {m_version, "sekvar-exercise"},
        {m_title, "title"},
        {m_instruction, "instruction"},
        {m_start, "start"},
        {m_time, "time"},
    };
    for (const auto& [seen, keyword] : needed) {
        if (!seen)
            refuse("no \"" + std::string(keyword) + "\" line");
    }
    m_line = m_withinLine;
    if (m_within && m_exercise.goal.empty())
        refuse("\"goal within\" without a goal condition");
    // Can be checked no earlier than here, since "time" may stand after "goal within". A deadline
    // equal to the time limit is allowed.
    if (m_exercise.deadline() > m_exercise.timeLimit)
        refuse(cli::quote(m_withinText) + " is past the time limit");
    for (std::size_t i = 0; i < m_exercise.predictions.size(); ++i) {
        // Points at() to the question being checked, so a refusal names its line and not the last
        // one read.
        m_line = m_exercise.predictions[i].line;
        if (m_exercise.predictions[i].tick > m_exercise.timeLimit)
            refuse(cli::quote(m_predictTexts[i]) + " is past the time limit");
    }
    // Has to follow the loop above, which pairs predictions with m_predictTexts by their place in
    // the file. Questions of one tick keep their order.
    std::stable_sort(m_exercise.predictions.begin(), m_exercise.predictions.end(),
                     [](const Prediction& a, const Prediction& b) { return a.tick < b.tick; });
    // Moves the exercise out, so the Reading is spent after this call.
    return std::move(m_exercise);
}

}  // namespace exercise_reading

cli::Result<Exercise> readExercise(std::string_view text)
{
    exercise_reading::Reading reading;
    try {
        long long number = 1;
        for (std::size_t start = 0; start < text.size(); ++number) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            reading.line(text.substr(start, end - start), number);
            start = end + 1;
        }
        return reading.finish();
    } catch (const exercise_reading::Refusal& refusal) {
        return cli::Refusal{reading.at(), refusal.message};
    }
}

}  // namespace sekvar
