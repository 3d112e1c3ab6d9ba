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
    m_names.clear();
    m_captions.clear();
}

void SessionRecording::truncate(long long tick)
{
    std::erase_if(m_clicks, [tick](const Click& click) { return click.tick > tick; });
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

std::string SessionRecording::scenario() const
{
    std::ostringstream out;
    out << "# Sesja symulatora (kliknięcia: " << m_clicks.size() << ", takty: " << m_ticks << ")\n";
    ScenarioWriter writer(out);
    long long played = 0;
    for (const Click& click : m_clicks) {
        writer.tick(click.tick - played);
        played = click.tick;
        writer.click(m_names[click.control], m_captions[click.caption]);
    }
    writer.tick(m_ticks - played);
    writer.state();
    return out.str();
}

}  // namespace sekvar
