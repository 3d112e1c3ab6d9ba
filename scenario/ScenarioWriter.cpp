#include "ScenarioWriter.h"

#include "Scenario.h"
#include "cli/Quote.h"

#include <algorithm>
#include <ostream>

namespace sekvar {

ScenarioWriter::ScenarioWriter(std::ostream& out)
    : m_out(out)
{}

void ScenarioWriter::start(const StartCommand& start)
{
    finish();
    if (start.from == StartCommand::From::Ready) {
        m_out << "start ready " << start.text << '\n';
        return;
    }
    std::string label;
    for (char c : start.label) {
        if (c == '"' || c == '\\')
            label += '\\';
        label += c == '\n' ? ' ' : c;
    }
    m_out << "start state \"" << label << "\" " << start.text << '\n';
}

void ScenarioWriter::click(std::string_view control, std::string_view caption)
{
    finish();
    // Quoted, a caption stays on its comment line whatever it holds.
    m_out << "# " << cli::quote(caption) << "\nclick " << control << '\n';
}

void ScenarioWriter::tick(long long count) { m_ticks += std::max(count, 0LL); }

void ScenarioWriter::state()
{
    finish();
    m_out << "state\n";
}

void ScenarioWriter::hint()
{
    finish();
    m_out << "hint\n";
}

void ScenarioWriter::answer(std::string_view text)
{
    finish();
    m_out << "answer " << text << '\n';
}

void ScenarioWriter::finish()
{
    // 2500000 ticks give two lines of 1000000 and one of 500000; with none held, nothing is
    // written.
    for (; m_ticks > 0; m_ticks -= std::min(m_ticks, kMaxTickCount)) {
        const long long count = std::min(m_ticks, kMaxTickCount);
        if (count == 1)
            m_out << "tick\n";
        else
            m_out << "tick " << count << '\n';
    }
}

}  // namespace sekvar
