#include "SessionRecording.h"

#include "scenario/ScenarioWriter.h"

#include <algorithm>
#include <sstream>

namespace sekvar {

SessionRecording::SessionRecording(long long start)
    : m_start(start)
{}

void SessionRecording::restart(long long start)
{
    m_start = start;
    m_ticks = 0;
    m_clicks.clear();
    m_inputs.clear();
    m_names.clear();
    m_captions.clear();
}

void SessionRecording::truncate(long long tick)
{
    std::erase_if(m_clicks, [tick](const Click& click) { return click.tick > tick; });
    // Those kept came after kept clicks only, so their places stay right.
    std::erase_if(m_inputs, [tick](const ExerciseInput& input) { return input.tick > tick; });
    m_ticks = std::min(m_ticks, tick);
}

// The window has a few dozen controls and each a caption or two, so the
// lists stay short and a linear search is the cheapest.
std::uint16_t SessionRecording::indexOf(std::vector<std::string>& texts, std::string_view text)
{
    const auto found = std::find(texts.begin(), texts.end(), text);
    if (found != texts.end())
        return static_cast<std::uint16_t>(found - texts.begin());
    texts.emplace_back(text);
    return static_cast<std::uint16_t>(texts.size() - 1);
}

void SessionRecording::clicked(const ClickEvent& event)
{
    m_clicks.push_back({event.tick - m_start, indexOf(m_names, event.control), indexOf(m_captions, event.caption)});
}

void SessionRecording::hint() { m_inputs.push_back({ExerciseInput::Kind::Hint, m_ticks, m_clicks.size(), {}}); }

void SessionRecording::answer(std::string_view text)
{
    m_inputs.push_back({ExerciseInput::Kind::Answer, m_ticks, m_clicks.size(), std::string(text)});
}

std::string SessionRecording::scenario() const
{
    std::ostringstream out;
    out << "# Sesja symulatora (kliknięcia: " << m_clicks.size() << ", takty: " << m_ticks << ")\n";
    ScenarioWriter writer(out);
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
        writer.click(m_names[click.control], m_captions[click.caption]);
    }
    writeInputs(m_clicks.size());
    writer.tick(m_ticks - played);
    writer.state();
    return out.str();
}

}  // namespace sekvar
