/*
 * Reads a scenario line into an error or a command and dispatches the command by its type to the
 * matching apply overload. Errors travel back as text and an empty optional means the line was
 * accepted, so a caller sees a parse error and a refused click alike.
 */
#include "ScenarioPlayer.h"

#include "TraceJson.h"
#include "cli/Quote.h"
#include "scenario/ScenarioReader.h"
#include "window/TForm1.h"
#include "window/widgets/Visibility.h"

#include <QAbstractButton>

#include <ostream>

namespace sekvar {

ScenarioPlayer::ScenarioPlayer(TForm1& form, std::ostream& out, bool printState)
    : m_form(form)
    , m_out(out)
    , m_printState(printState)
    , m_ticks(form.events().ticks())
{}

std::optional<std::string> ScenarioPlayer::play(std::string_view line)
{
    const ScenarioLine reading = readScenarioLine(line);
    if (const auto* error = std::get_if<ScenarioError>(&reading))
        return error->message;
    // A reading that is neither error nor command falls through and counts as accepted, with
    // nothing played.
    if (const auto* command = std::get_if<ScenarioCommand>(&reading))
        return std::visit([this](const auto& c) { return apply(c); }, *command);
    return std::nullopt;
}

// The language names the controls a scenario may click; whether one can be
// reached now is the window's to say.
std::optional<std::string> ScenarioPlayer::apply(const ClickCommand& click)
{
    auto* control = m_form.findChild<QAbstractButton*>(QString::fromStdString(click.control));
    if (!control)
        return "unknown control " + cli::quote(click.control);
    // click() would fire on a hidden button too, so this check has to come first.
    if (!isReachable(control))
        return "control " + cli::quote(click.control) + " is hidden";
    control->click();
    return std::nullopt;
}

std::optional<std::string> ScenarioPlayer::apply(const TickCommand& tick)
{
    for (long long i = 0; i < tick.count; ++i)
        m_form.Timer1Timer();
    // Continues from the form's own count, taken once in the constructor: 20 ticks before and 5
    // here give 25.
    m_ticks += tick.count;
    return std::nullopt;
}

std::optional<std::string> ScenarioPlayer::apply(const StateCommand&)
{
    if (m_printState)
        m_out << traceJson(m_form, m_ticks) << '\n';
    return std::nullopt;
}

}  // namespace sekvar
