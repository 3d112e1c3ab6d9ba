#include "StateFile.h"

#include "JsonReader.h"
#include "StateFields.h"
#include "automation/SettingPages.h"
#include "automation/TickLength.h"
#include "cli/InputFile.h"
#include "cli/Quote.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>
#include <vector>

namespace sekvar {

namespace {

using S = SimulatorState;
using Number = S::Number;

// The threshold in ticks that the tick derives from each delay.
struct DelayTicks {
    Number S::*ms;
    Number S::*ticks;
};
// Pairs a delay with its threshold for checkConsistency: 1500 ms goes with 15 ticks.
constexpr DelayTicks kDelayTicks[] = {
    {&S::LossDelayMs, &S::LossDelayTicks},
    {&S::ReturnDelayMs, &S::ReturnDelayTicks},
    {&S::OpenDelayMs, &S::OpenDelayTicks},
    {&S::CloseDelayMs, &S::CloseDelayTicks},
};

template <typename T>
std::string_view nameOf(T S::*member)
{
    for (const StateField& field : stateFields()) {
        if (const auto* p = std::get_if<T S::*>(&field.member); p && *p == member)
            return field.name;
    }
    return {};
}

// --- Writing ----------------------------------------------------------------

std::string jsonOf(bool value) { return value ? "true" : "false"; }
std::string jsonOf(Number value) { return std::to_string(value); }
std::string jsonOf(const S::Text& value) { return json::quoted(value); }

// Numbered items are counted from 1, JSON items from 0, so item 1 is written first. Three supplies
// that are on give "[true, true, true]".
template <typename T, int N>
std::string jsonOf(const Numbered<T, N>& items)
{
    std::string out = "[";
    for (int i = 1; i <= N; ++i)
        out += (i > 1 ? ", " : "") + jsonOf(items[i]);
    return out + "]";
}

// --- Reading ----------------------------------------------------------------

// Thrown while checking a parsed file, to end at the first problem.
struct Refusal {
    // Returned to the caller of readStateFileText word for word, so it has to make sense by
    // itself.
    std::string message;
};

// Does not return, and the checks rely on it: after a failed test they go straight on to
// dereference the pointer they tested.
[[noreturn]] void refuse(std::string message) { throw Refusal{std::move(message)}; }

std::string fieldName(std::string_view name) { return "field " + cli::quote(name); }

// The pointer belongs to the object and is good only as long as that lives. Null means that the
// name is absent.
const json::Value* member(const json::Object& object, std::string_view name)
{
    for (const json::Member& m : object) {
        if (m.name == name)
            return m.value.get();
    }
    return nullptr;
}

// The object's fields must be exactly `names`, each once (the reader
// refuses repeated names).
void checkNames(const json::Object& object, std::span<const std::string_view> names, std::string_view where)
{
    // Unknown names come first: a misspelled field is then reported as the file spells it, not as
    // the right name missing.
    for (const json::Member& m : object) {
        if (std::find(names.begin(), names.end(), m.name) == names.end())
            refuse(fieldName(m.name) + " is not a field of " + std::string(where));
    }
    // Once this loop has passed, member() cannot return null for any of these names, and readSaved
    // dereferences its result without a test.
    for (std::string_view name : names) {
        if (!member(object, name))
            refuse(fieldName(name) + " is missing");
    }
}

// A whole number within min..max; `what` names it in a refusal, `why` says
// where the range comes from when it is not the type's.
long long wholeNumber(const json::Value& value, const std::string& what, long long min, long long max,
                      std::string_view why = {})
{
    const auto* number = std::get_if<json::Number>(&value.data);
    if (!number)
        refuse(what + " is " + std::string(value.kindName()) + ", not a whole number");
    const std::string& text = number->text;
    const std::string shown = what + ": " + cli::bare(text);
    long long result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (end != text.data() + text.size() && error == std::errc{})
        refuse(shown + " is not a whole number");
    if (error == std::errc::result_out_of_range || (error == std::errc{} && (result < min || result > max)))
        refuse(shown + " is not within " + std::to_string(min) + ".." + std::to_string(max)
               + (why.empty() ? "" : ", " + std::string(why)));
    if (error != std::errc{})
        refuse(shown + " is not a whole number");
    return result;
}

bool boolean(const json::Value& value, const std::string& what)
{
    // Only JSON's true and false are held as bool; 0, 1 or a quoted "true" is refused.
    const auto* b = std::get_if<bool>(&value.data);
    if (!b)
        refuse(what + " is " + std::string(value.kindName()) + ", not true or false");
    return *b;
}

std::string text(const json::Value& value, const std::string& what)
{
    // Any content is accepted here; which texts a field may hold is decided by the caller or by
    // checkConsistency.
    const auto* s = std::get_if<std::string>(&value.data);
    if (!s)
        refuse(what + " is " + std::string(value.kindName()) + ", not a text");
    return *s;
}

// The counters and the delays, each by its own range; the tick thresholds
// are checked against their delays afterwards.
Number numberField(std::string_view name, const json::Value& value, const std::string& what)
{
    if (name == "Page")
        return static_cast<Number>(wholeNumber(value, what, 0, kLastSettingPage));
    if (name.ends_with("DelayMs")) {
        const auto ms = static_cast<Number>(wholeNumber(value, what, 0, kDelayMaxMs));
        if (ms % kDelayStepMs != 0)
            refuse(what + ": " + std::to_string(ms) + " is not a multiple of " + std::to_string(kDelayStepMs));
        return ms;
    }
    if (name.ends_with("DelayTicks"))
        return static_cast<Number>(wholeNumber(value, what, 0, kLongestDelayTicks));
    if (name == "OpenTicks" || name == "CloseTicks")
        return static_cast<Number>(wholeNumber(value, what, 0, kLargestRuleCount, "the most a run holds"));
    // The tick holds a supply's counter at the type's largest value.
    return static_cast<Number>(wholeNumber(value, what, 0, std::numeric_limits<Number>::max()));
}

// Fills every item or throws. Items that are numbers get the range that numberField gives to the
// array's own name.
template <typename T, int N>
void readArray(Numbered<T, N>& items, std::string_view name, const json::Value& value)
{
    const std::string what = fieldName(name);
    const auto* array = std::get_if<json::Array>(&value.data);
    if (!array)
        refuse(what + " is " + std::string(value.kindName()) + ", not an array");
    // The exact size is required before the loop, which reads N items without testing the index
    // again.
    if (array->size() != static_cast<std::size_t>(N))
        refuse(what + " has " + std::to_string(array->size()) + " items, not " + std::to_string(N));
    for (int i = 1; i <= N; ++i) {
        // Shifts between the two ways of counting: items[1] comes from element 0, and a refusal
        // calls it "item 1".
        const json::Value& item = (*array)[static_cast<std::size_t>(i - 1)];
        const std::string itemWhat = what + " item " + std::to_string(i);
        if constexpr (std::is_same_v<T, bool>)
            items[i] = boolean(item, itemWhat);
        else
            items[i] = numberField(name, item, itemWhat);
    }
}

void readField(S& state, const StateField& field, const json::Value& value)
{
    const std::string what = fieldName(field.name);
    std::visit(
        [&](auto S::*m) {
            using T = std::remove_cvref_t<decltype(state.*m)>;
            if constexpr (std::is_same_v<T, bool>)
                state.*m = boolean(value, what);
            else if constexpr (std::is_same_v<T, Number>)
                state.*m = numberField(field.name, value, what);
            else if constexpr (std::is_same_v<T, S::Text>)
                state.*m = text(value, what);
            else
                readArray(state.*m, field.name, value);
        },
        field.member);
}

// The values that only a run can tie together: the thresholds of the last
// tick and the texts the keys wrote.
void checkConsistency(const S& s)
{
    // The tick derives each threshold from its delay; a key changes the delay
    // and asks for a redraw (DisplayValid false), so until the next tick the
    // threshold may still be that of an earlier delay.
    if (s.DisplayValid) {
        for (const DelayTicks& d : kDelayTicks) {
            if (s.*d.ticks != s.*d.ms / kTickMs)
                refuse(fieldName(nameOf(d.ticks)) + ": " + std::to_string(s.*d.ticks) + " is not "
                       + std::string(nameOf(d.ms)) + " / " + std::to_string(kTickMs) + " ("
                       + std::to_string(s.*d.ms / kTickMs) + "), as the tick derives it");
        }
    }
    // A key writes a setting's text with its value; empty is the text before
    // any key or redraw, which only the starting value has.
    for (const SettingPage& page : kSettingPages) {
        const S::Text& shown = s.*page.text;
        std::string expected;
        std::string value;
        bool atStart = false;
        if (page.kind == SettingKind::Delay) {
            expected = std::to_string(s.*page.delayMs);
            value = std::string(nameOf(page.delayMs)) + " (" + expected + ")";
            atStart = s.*page.delayMs == 0;
        } else {
            const bool on = s.*page.option;
            expected = std::string(on ? page.onText : page.offText);
            value = std::string(nameOf(page.option)) + " (" + (on ? "true" : "false") + ")";
            atStart = !on;
        }
        if (shown != expected && !(shown.empty() && atStart))
            refuse(fieldName(nameOf(page.text)) + ": " + cli::quote(shown) + " does not show " + value
                   + ", which the display writes as " + json::quoted(expected));
    }
    if (!s.StatusText.empty() && s.StatusText != texts::Blocked)
        refuse(fieldName("StatusText") + ": " + cli::quote(s.StatusText) + " is neither \"\" nor "
               + json::quoted(texts::Blocked));
}

SavedState readSaved(const json::Value& document)
{
    const auto* top = std::get_if<json::Object>(&document.data);
    if (!top)
        refuse("the file holds " + std::string(document.kindName()) + ", not a JSON object");
    // The format and version first: a file of another kind or version is
    // named as such, not by the first field it lacks.
    const json::Value* format = member(*top, "format");
    if (!format)
        refuse(fieldName("format") + " is missing: not a state file");
    if (const std::string name = text(*format, fieldName("format")); name != kStateFormat)
        refuse(fieldName("format") + ": " + cli::quote(name) + " is not " + json::quoted(kStateFormat));
    const json::Value* version = member(*top, "version");
    if (!version)
        refuse(fieldName("version") + " is missing");
    const std::string versionWhat = fieldName("version");
    if (!std::holds_alternative<json::Number>(version->data))
        refuse(versionWhat + " is " + std::string(version->kindName()) + ", not a whole number");
    if (const std::string& v = std::get<json::Number>(version->data).text; v != std::to_string(kStateVersion))
        refuse(versionWhat + ": " + cli::bare(v) + " is not " + std::to_string(kStateVersion)
               + ", the version this program reads");
    static constexpr std::string_view kTop[] = {"format", "version", "tick", "state"};
    checkNames(*top, kTop, "a state file");

    SavedState saved;
    saved.tick = wholeNumber(*member(*top, "tick"), fieldName("tick"), 0, kLargestTick, "more than any run plays");
    const json::Value& stateValue = *member(*top, "state");
    const auto* state = std::get_if<json::Object>(&stateValue.data);
    if (!state)
        refuse(fieldName("state") + " is " + std::string(stateValue.kindName()) + ", not an object");
    std::vector<std::string_view> names;
    for (const StateField& field : stateFields())
        names.push_back(field.name);
    checkNames(*state, names, "the state");
    for (const StateField& field : stateFields())
        readField(saved.state, field, *member(*state, field.name));
    checkConsistency(saved.state);
    return saved;
}

}  // namespace

std::string stateFileText(const SimulatorState& state, long long tick)
{
    std::string out = "{\n";
    out += "  \"format\": " + json::quoted(kStateFormat) + ",\n";
    out += "  \"version\": " + std::to_string(kStateVersion) + ",\n";
    out += "  \"tick\": " + std::to_string(tick) + ",\n";
    out += "  \"state\": {\n";
    for (const StateField& field : stateFields()) {
        const std::string value = std::visit([&](auto S::*m) { return jsonOf(state.*m); }, field.member);
        out += "    " + json::quoted(field.name) + ": " + value;
        out += &field == &stateFields().back() ? "\n" : ",\n";
    }
    out += "  }\n}\n";
    return out;
}

StateFileResult readStateFileText(std::string_view text)
{
    json::ReadResult document = json::read(text);
    if (const auto* refusal = document.refusal())
        return *refusal;
    try {
        return readSaved(*document);
    } catch (const Refusal& refusal) {
        return cli::Refusal{.message = refusal.message};
    }
}

StateFileResult readStateFile(const std::string& path)
{
    auto read = cli::readRegularFile(path, kLargestStateFile);
    if (const auto* refusal = std::get_if<cli::FileRefusal>(&read)) {
        if (refusal->kind == cli::FileRefusal::Kind::TooLarge)
            return cli::Refusal{.message = "the file is larger than " + std::to_string(kLargestStateFile / 1024)
                                           + " KiB, too large for a state file"};
        return cli::Refusal{.message = "cannot read the file: " + refusal->reason};
    }
    return readStateFileText(std::get<std::string>(read));
}

}  // namespace sekvar
