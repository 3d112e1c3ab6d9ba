#include "ClassTable.h"

#include <algorithm>
#include <map>

namespace sekvar {

namespace {

std::string rowOf(const GradedSession& session)
{
    return session.sitting.trainee.empty() ? "(bez nazwiska) " + session.file : session.sitting.trainee;
}

// What tells the exercises apart: the name, and the text's hash for a file.
std::pair<std::string, std::string> exerciseOf(const GradedSession& session)
{
    return {session.sitting.exerciseName, session.sitting.exerciseFile.sha256};
}

template <typename Key>
std::map<Key, std::size_t> numbered(std::vector<Key> keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::map<Key, std::size_t> at;
    for (std::size_t i = 0; i < keys.size(); ++i)
        at[keys[i]] = i;
    return at;
}

}  // namespace

ClassTable classTable(const std::vector<GradedSession>& graded)
{
    std::vector<std::string> rows;
    std::vector<std::pair<std::string, std::string>> columns;
    for (const GradedSession& session : graded) {
        rows.push_back(rowOf(session));
        columns.push_back(exerciseOf(session));
    }
    const auto rowAt = numbered(rows);
    const auto columnAt = numbered(columns);

    ClassTable table;
    for (const auto& [row, at] : rowAt)
        table.trainees.push_back(row);
    std::map<std::string, int> sameName;
    for (const auto& [column, at] : columnAt)
        ++sameName[column.first];
    for (const auto& [column, at] : columnAt) {
        const bool apart = sameName[column.first] > 1 && !column.second.empty();
        table.exercises.push_back(column.first + (apart ? " (sha256 " + column.second.substr(0, 8) + ")" : ""));
    }
    table.cells.assign(table.trainees.size(), std::vector<ClassCell>(table.exercises.size()));
    for (std::size_t i = 0; i < graded.size(); ++i) {
        ClassCell& cell = table.cells[rowAt.at(rowOf(graded[i]))][columnAt.at(exerciseOf(graded[i]))];
        if (cell.sessions.empty()
            || graded[i].grading->monitor().score() > graded[cell.best].grading->monitor().score())
            cell.best = i;
        cell.sessions.push_back(i);
    }
    return table;
}

}  // namespace sekvar
