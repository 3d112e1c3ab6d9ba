#include "ClassXapi.h"

#include "automation/TickLength.h"
#include "cli/CommandLine.h"
#include "cli/Quote.h"
#include "session/JsonReader.h"

namespace sekvar {

namespace {

constexpr std::string_view kVerbs = "http://adlnet.gov/expapi/verbs/";
constexpr std::string_view kSimulation = "http://adlnet.gov/expapi/activities/simulation";

// 85 as "0.85", 100 as "1", 7 as "0.07".
std::string scaled(int score)
{
    if (score >= 100)
        return "1";
    std::string digits = std::to_string(score);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits.empty() ? "0" : "0." + digits;
}

// "2027-01-03 10:15" at "+01:00" as "2027-01-03T10:15:00+01:00"; with no
// offset known (a heading written before it had one), local time as it is.
std::string timestamp(const Sitting& sitting)
{
    return sitting.startedAt.substr(0, 10) + "T" + sitting.startedAt.substr(11) + ":00" + sitting.utcOffset;
}

std::string actor(const GradedSession& session, std::string_view home)
{
    const std::string& name = session.sitting.trainee;
    std::string json = "{\"objectType\":\"Agent\",";
    if (!name.empty())
        json += "\"name\":" + json::quoted(name) + ",";
    return json + "\"account\":{\"homePage\":" + json::quoted(home)
           + ",\"name\":" + json::quoted(name.empty() ? session.file : name) + "}}";
}

std::string verb(std::string_view id, std::string_view polish)
{
    return "{\"id\":" + json::quoted(std::string(kVerbs) + std::string(id))
           + ",\"display\":{\"en-US\":" + json::quoted(id) + ",\"pl-PL\":" + json::quoted(polish) + "}}";
}

std::string activity(const GradedSession& session, std::string_view home)
{
    return "{\"objectType\":\"Activity\",\"id\":" + json::quoted(exerciseIri(home, session.sitting))
           + ",\"definition\":{\"name\":{\"pl-PL\":" + json::quoted(session.sitting.exerciseTitle)
           + "},\"type\":" + json::quoted(kSimulation) + "}}";
}

std::string context(const GradedSession& session, std::string_view home)
{
    const std::string grader = "sekvar-trace " + std::string(cli::programVersion());
    const std::string sat = session.sitting.version.empty() ? grader : "sekvar-simulator " + session.sitting.version;
    return "{\"platform\":" + json::quoted(sat) + ",\"language\":\"pl-PL\",\"extensions\":{"
           + json::quoted(std::string(home) + "xapi/grader") + ":" + json::quoted(grader) + ","
           + json::quoted(std::string(home) + "xapi/session") + ":" + json::quoted(session.file) + "}}";
}

std::string statement(const GradedSession& session, std::string_view home, const std::string& verbJson,
                      const std::string& result)
{
    std::string json = "{\"actor\":" + actor(session, home) + ",\"verb\":" + verbJson
                       + ",\"object\":" + activity(session, home) + ",\"result\":" + result;
    if (!session.sitting.startedAt.empty())
        json += ",\"timestamp\":" + json::quoted(timestamp(session.sitting));
    return json + ",\"context\":" + context(session, home) + "}";
}

}  // namespace

std::optional<std::string> xapiHome(std::string_view home)
{
    const std::size_t scheme = home.starts_with("https://") ? 8 : home.starts_with("http://") ? 7 : 0;
    if (scheme == 0 || home.size() == scheme || home[scheme] == '/')
        return std::nullopt;
    for (const char c : home) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f || c == '"' || c == '<' || c == '>' || c == '\\' || c == '`' || c == '{'
            || c == '}' || c == '|' || c == '^')
            return std::nullopt;
    }
    std::string text(home);
    if (!text.ends_with('/'))
        text += '/';
    return text;
}

std::string exerciseIri(std::string_view home, const Sitting& sitting)
{
    if (!sitting.exerciseFile.sha256.empty())
        return std::string(home) + "exercises/sha256/" + sitting.exerciseFile.sha256;
    return std::string(home) + "exercises/" + cli::percentEncoded(sitting.exerciseName);
}

std::string isoDuration(long long ticks)
{
    const long long ms = ticks * kTickMs;
    const long long hours = ms / 3'600'000, minutes = ms / 60'000 % 60, seconds = ms / 1000 % 60;
    std::string text = "PT";
    if (hours > 0)
        text += std::to_string(hours) + "H";
    if (hours > 0 || minutes > 0)
        text += std::to_string(minutes) + "M";
    text += std::to_string(seconds);
    if (ms % 1000 != 0) {
        std::string fraction = std::to_string(1000 + ms % 1000).substr(1);  // "300" of 0.3 s
        while (fraction.back() == '0')
            fraction.pop_back();
        text += '.' + fraction;
    }
    return text + "S";
}

std::string classXapi(const std::vector<GradedSession>& graded, std::string_view home)
{
    std::string json = "[";
    for (const GradedSession& session : graded) {
        const SessionFigures figures = figuresOf(session.grading->monitor());
        const std::string duration = json::quoted(isoDuration(figures.ticks));
        const std::string completed = "{\"completion\":true,\"duration\":" + duration + "}";
        const std::string scored = "{\"score\":{\"scaled\":" + scaled(figures.score)
                                   + ",\"raw\":" + std::to_string(figures.score)
                                   + ",\"min\":0,\"max\":100},\"success\":" + (figures.passed ? "true" : "false")
                                   + ",\"completion\":true,\"duration\":" + duration + "}";
        if (json.size() > 1)
            json += ",\n";
        json += statement(session, home, verb("completed", "ukończył(a)"), completed) + ",\n";
        json += statement(session, home,
                          figures.passed ? verb("passed", "zaliczył(a)") : verb("failed", "nie zaliczył(a)"), scored);
    }
    return json + "]\n";
}

}  // namespace sekvar
