#include "ScenarioPlayer.h"

#include "TraceJson.h"
#include "cli/Quote.h"
#include "window/TForm1.h"
#include "window/widgets/Visibility.h"

#include <QAbstractButton>
#include <QRegularExpression>

#include <ostream>
#include <sstream>
#include <vector>

namespace sekvar {

namespace {

constexpr long long kMaxTickCount = 1000000;

std::vector<std::string> words(const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> result;
    for (std::string word; stream >> word;)
        result.push_back(word);
    return result;
}

bool isClickable(const std::string& name)
{
    static const QRegularExpression clickable(
        QStringLiteral("^(Button([1-9]|1[0-8])|BitBtn[1-4]|SpeedButton[1-4])$"));
    return clickable.match(QString::fromStdString(name)).hasMatch();
}

}  // namespace

ScenarioPlayer::ScenarioPlayer(TForm1& form, std::ostream& out, bool printState)
    : m_form(form)
    , m_out(out)
    , m_printState(printState)
{
}

std::optional<std::string> ScenarioPlayer::play(const std::string& line)
{
    const std::vector<std::string> w = words(line);
    if (w.empty() || w[0][0] == '#')
        return std::nullopt;
    const std::string& command = w[0];
    if (command == "click") {
        if (w.size() != 2)
            return "click takes one control name";
        return click(w[1]);
    }
    if (command == "tick") {
        if (w.size() > 2)
            return "tick takes at most one count";
        return tick(w.size() == 2 ? w[1] : "1");
    }
    if (command == "state") {
        if (w.size() != 1)
            return "state takes no arguments";
        if (m_printState)
            m_out << traceJson(m_form, m_ticks) << '\n';
        return std::nullopt;
    }
    return "unknown command " + cli::quote(command);
}

std::optional<std::string> ScenarioPlayer::click(const std::string& name)
{
    auto* control = isClickable(name) ? m_form.findChild<QAbstractButton*>(QString::fromStdString(name)) : nullptr;
    if (!control)
        return "unknown control " + cli::quote(name);
    if (!isReachable(control))
        return "control " + cli::quote(name) + " is hidden";
    control->click();
    return std::nullopt;
}

std::optional<std::string> ScenarioPlayer::tick(const std::string& count)
{
    const bool digits = !count.empty() && count.find_first_not_of("0123456789") == std::string::npos;
    const auto significant = count.find_first_not_of('0');
    const bool small = digits && significant != std::string::npos && count.size() - significant <= 7;
    const long long n = small ? std::stoll(count.substr(significant)) : 0;
    if (n < 1 || n > kMaxTickCount)
        return "bad tick count " + cli::quote(count) + ": expected a whole number from 1 to 1000000";
    for (long long i = 0; i < n; ++i)
        m_form.Timer1Timer();
    m_ticks += n;
    return std::nullopt;
}

}  // namespace sekvar
