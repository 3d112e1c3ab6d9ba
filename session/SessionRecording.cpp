#include "SessionRecording.h"

#include "scenario/ScenarioWriter.h"

#include <algorithm>
#include <sstream>

namespace sekvar {

SessionRecording::SessionRecording(long long start)
    : m_start(start)
{}

void SessionRecording::restart(long long start, std::optional<StartCommand> from)
{
    m_start = start;
    m_from = std::move(from);
    m_ticks = 0;
    m_clicks.clear();
    m_inputs.clear();
}

void SessionRecording::truncate(long long tick)
{
    std::erase_if(m_clicks, [tick](const Click& click) { return click.tick > tick; });
    // Those kept came after kept clicks only, so their places stay right.
    std::erase_if(m_inputs, [tick](const ExerciseInput& input) { return input.tick > tick; });
    m_ticks = std::min(m_ticks, tick);
}

// Only the device's buttons are ever clicked, and each makes an input.
void SessionRecording::clicked(const ClickEvent& event)
{
    if (const std::optional<Input> input = inputNamed(event.control))
        m_clicks.push_back({event.tick - m_start, *input});
}

void SessionRecording::hint() { m_inputs.push_back({ExerciseInput::Kind::Hint, m_ticks, m_clicks.size(), {}}); }

void SessionRecording::answer(std::string_view text)
{
    m_inputs.push_back({ExerciseInput::Kind::Answer, m_ticks, m_clicks.size(), std::string(text)});
}

std::string SessionRecording::scenario(const std::vector<std::string>& heading) const
{
    std::ostringstream out;
    out << "# Sesja symulatora (kliknięcia: " << m_clicks.size() << ", takty: " << m_ticks << ")\n";
    for (const std::string& line : heading)
        out << "# " << line << '\n';
    ScenarioWriter writer(out);
    if (m_from)
        writer.start(*m_from);
    long long played = 0;
    auto input = m_inputs.begin();
    // The hints and answers that came before the click numbered `clicks`.
    const auto writeInputs = [&](std::size_t clicks) {
        for (; input != m_inputs.end() && input->clicksBefore <= clicks; ++input) {
            writer.tick(input->tick - played);
            played = input->tick;
            if (input->kind == ExerciseInput::Kind::Hint)
                writer.hint();
            else
                writer.answer(input->answer);
        }
    };
    for (std::size_t i = 0; i < m_clicks.size(); ++i) {
        writeInputs(i);
        const Click& click = m_clicks[i];
        writer.tick(click.tick - played);
        played = click.tick;
        const InputControl& control = controlOf(click.input);
        writer.click(control.name, trimmedCaption(control.caption));
    }
    writeInputs(m_clicks.size());
    writer.tick(m_ticks - played);
    writer.state();
    return out.str();
}

}  // namespace sekvar
