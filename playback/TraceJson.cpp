#include "TraceJson.h"

#include "controls/ControlNames.h"
#include "session/JsonReader.h"
#include "session/StateFields.h"
#include "simulation/Simulation.h"

#include <variant>

namespace sekvar {

namespace {

class JsonWriter {
public:
    std::string text;

    void key(std::string_view name)
    {
        separate();
        text += json::quoted(name);
        text += ':';
        m_first = true;
    }
    void value(bool v)
    {
        separate();
        text += v ? "true" : "false";
    }
    void value(long long v)
    {
        separate();
        text += std::to_string(v);
    }
    void value(const std::string& v)
    {
        separate();
        text += json::quoted(v);
    }
    void open(char bracket)
    {
        separate();
        text += bracket;
        m_first = true;
    }
    void close(char bracket)
    {
        text += bracket;
        m_first = false;
    }

    template <typename T, int N>
    void value(const Numbered<T, N>& items)
    {
        open('[');
        for (const T& item : items)
            value(static_cast<std::conditional_t<std::is_same_v<T, bool>, bool, long long>>(item));
        close(']');
    }

private:
    void separate()
    {
        if (!m_first)
            text += ',';
        m_first = false;
    }

    bool m_first = true;
};

template <typename T>
void member(JsonWriter& json, std::string_view name, const T& v)
{
    json.key(name);
    if constexpr (std::is_same_v<T, SimulatorState::Number>)
        json.value(static_cast<long long>(v));
    else
        json.value(v);
}

void writeState(JsonWriter& json, const SimulatorState& s)
{
    json.open('{');
    for (const StateField& field : stateFields())
        std::visit([&](auto SimulatorState::*m) { member(json, field.name, s.*m); }, field.member);
    json.close('}');
}

void writeControl(JsonWriter& json, const DeviceLook& look, const std::string& name)
{
    json.key(name);
    json.open('{');
    member(json, "visible", look.shown(name));
    if (name.starts_with("Shape"))
        member(json, "fill", std::string(colourName(look.shape.at(std::stoul(name.substr(5))).fill)));
    json.close('}');
}

void writeControls(JsonWriter& json, const DeviceLook& look)
{
    json.open('{');
    // Every named control but the toolbar, which shows nothing of the state.
    for (const std::string& name : controlNames()) {
        if (!name.starts_with("ToolBar"))
            writeControl(json, look, name);
    }
    json.close('}');
}

void writeLcd(JsonWriter& json, const DeviceLook& look)
{
    json.open('[');
    for (const LcdText& text : look.lcdTexts) {
        json.open('{');
        member(json, "x", static_cast<long long>(text.x));
        member(json, "y", static_cast<long long>(text.y));
        member(json, "text", text.text);
        json.close('}');
    }
    json.close(']');
}

}  // namespace

std::string traceJson(const Simulation& simulation, long long ticks)
{
    JsonWriter json;
    json.open('{');
    member(json, "ticks", ticks);
    json.key("state");
    writeState(json, simulation.state());
    json.key("controls");
    writeControls(json, simulation.look());
    json.key("lcd");
    writeLcd(json, simulation.look());
    json.close('}');
    return json.text;
}

}  // namespace sekvar
