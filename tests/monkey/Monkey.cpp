// sekvar-monkey: long random sequences of clicks and ticks on the real window,
// offscreen, from a fixed seed, checking after every tick what must always
// hold. The same seed plays the same sequence.
//
// Stops after N events (a click or a tick each) or S seconds, whichever comes
// first; reports events per second, or the first failure with the events that
// led to it.

#include "Invariants.h"
#include "cli/Console.h"
#include "cli/Quote.h"
#include "window/TForm1.h"
#include "window/widgets/Visibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <bitset>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <deque>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace sekvar {
namespace {

constexpr cli::Option kOptions[] = {
    {"seed", "N", "the seed of the random sequence (default 1); the same seed plays the same run"},
    {"events", "N", "stop after N events, a click or a tick each (default 100000)"},
    {"seconds", "S", "stop after S seconds; with no --events, run until then"},
};

constexpr cli::Program kProgram{
    .name = "sekvar-monkey",
    .synopsis = "[--seed N] [--events N] [--seconds S]",
    .summary = "Clicks and ticks the simulator's window, offscreen, at random from a fixed seed, and\n"
               "checks after every tick what must always hold.",
    .options = kOptions,
    .epilog = "Exit status: 0 when every check held; 1 on the first check that failed (the\n"
              "events that led to it are printed) or a failed write; 2 for a bad option.",
};

struct Options {
    std::uint64_t seed = 1;
    long long events = 100000;
    double seconds = 0;  // 0: no time budget
};

// The number 1..most that the whole text spells in decimal digits, or nothing.
std::optional<long long> wholeNumber(const std::string& text, long long most)
{
    long long n = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and accepts no plus sign. Empty text and a value too large for
    // long long come back as an error, "12x" stops before the end, and "-5" parses but falls below
    // 1.
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    if (error != std::errc{} || stop != end || n < 1 || n > most)
        return std::nullopt;
    return n;
}

// The options' values; on a bad one returns nothing and `error` says what was wrong.
std::optional<Options> readOptions(const cli::Arguments& arguments, std::string& error)
{
    Options options;
    for (const cli::Option& option : kOptions) {
        const std::optional<std::string> text = arguments.value(option.name);
        if (!text)
            continue;
        // One upper bound serves all three options: 10^12 fits in long long and converts to double
        // without rounding.
        const std::optional<long long> value = wholeNumber(*text, 1000000000000LL);
        if (!value) {
            error = "--" + std::string(option.name) + " needs a whole number from 1 to 10^12, not " + cli::quote(*text);
            return std::nullopt;
        }
        // The last branch takes whatever is neither seed nor events, so a new entry in kOptions
        // needs a branch of its own here or it would set the seconds.
        if (option.name == "seed")
            options.seed = static_cast<std::uint64_t>(*value);
        else if (option.name == "events")
            options.events = *value;
        else
            options.seconds = static_cast<double>(*value);
    }
    // Without this, the default of 100000 events could end a run that was given only a time.
    if (options.seconds > 0 && !arguments.has("events"))
        options.events = std::numeric_limits<long long>::max();
    return options;
}

// What the monkey can do, with how often it tries each.
enum class Action { Tick, Supply, Breaker, Mode, PageKey, SettingKey, InfoPage };

// The weight is relative to the sum of all weights, and the controls are the object names by which
// step() finds the buttons. Tick has no controls, so step() must deal with it before it draws a
// name from the list.
struct Choice {
    Action action;
    int weight;
    std::vector<const char*> controls;
};

const std::vector<Choice>& choices()
{
    static const std::vector<Choice> all = {
        {Action::Tick, 12, {}},
        {Action::Supply, 6, {"Button11", "Button12", "Button13", "Button14", "Button15", "Button16"}},
        {Action::Breaker,
         4,
         {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
          "Button10"}},
        {Action::Mode, 2, {"Button17", "Button18"}},
        {Action::PageKey, 3, {"BitBtn2", "BitBtn4"}},
        {Action::SettingKey, 4, {"BitBtn1", "BitBtn3"}},
        {Action::InfoPage, 1, {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"}},
    };
    return all;
}

struct Tally {
    long long clicks = 0;
    long long ticks = 0;
    long long activeTicks = 0;   // ticks with the automat active
    long long ruleSwitches = 0;  // breakers the rules closed or opened
    // One bit for each delay from 0 to 10000 ms in steps of 100, shared by the four delays: 2500
    // ms sets bit 25.
    std::bitset<101> delaysReached;
    long long events() const { return clicks + ticks; }
};

// Every random draw comes from the one generator, so adding, removing or reordering a draw changes
// what a given seed plays. The form is held by reference and must outlive the monkey.
class Monkey {
public:
    Monkey(TForm1& form, std::uint64_t seed)
        : m_form(form)
        , m_random(seed)
    {}

    // Plays one action; returns the first failure of a check.
    std::optional<std::string> step(Tally& tally)
    {
        const Choice& choice = pick();
        // A first roll gives 1 to 3 ticks in 70% of cases; a second splits the rest, leaving about
        // 25% for 4 to 30 ticks and 5% for 31 to 150. The longest runs go past 100 ticks, the
        // length of a 10000 ms delay, so that even that delay can expire between clicks.
        if (choice.action == Action::Tick)
            return ticks(between(1, 100) <= 70   ? between(1, 3)
                         : between(1, 100) <= 83 ? between(4, 30)
                                                 : between(31, 150),
                         tally);
        const char* name = choice.controls[static_cast<std::size_t>(between(0, int(choice.controls.size()) - 1))];
        auto* button = m_form.findChild<QAbstractButton*>(QLatin1String(name));
        // An unreachable button ends the step without counting an event, so a step does not always
        // bring the run nearer to its event limit.
        if (!isReachable(button))
            return std::nullopt;
        // settingPresses() may replace both the button and its name, so the clicks and the
        // remembered action below refer to the key it chose. It gives 0 when the delay already has
        // the drawn value.
        const int presses = choice.action == Action::SettingKey ? settingPresses(button, name) : 1;
        if (presses == 0)
            return std::nullopt;
        // The presses follow one another with no tick between them, and nothing is checked until
        // the next tick.
        for (int i = 0; i < presses; ++i)
            button->click();
        remember(std::string("click ") + name + (presses > 1 ? " x" + std::to_string(presses) : ""));
        tally.clicks += presses;
        return std::nullopt;
    }

    const std::deque<std::string>& lastActions() const { return m_last; }

private:
    std::optional<std::string> ticks(int count, Tally& tally)
    {
        // Remembered before the loop, so that a run of ticks that fails partway still appears as
        // the last action.
        remember("tick " + std::to_string(count));
        for (int i = 0; i < count; ++i) {
            // This has to be a copy, since the tick changes the form's state. Taking it anew for
            // each tick also keeps breakers moved by clicks out of ruleSwitches.
            const SimulatorState before = m_form.state();
            m_form.Timer1Timer();
            ++tally.ticks;
            const SimulatorState& s = m_form.state();
            tally.activeTicks += s.AutomatActive;
            for (int j = 1; j <= kBreakers; ++j)
                tally.ruleSwitches += s.BreakerClosed[j] != before.BreakerClosed[j];
            for (SimulatorState::Number ms : {s.LossDelayMs, s.ReturnDelayMs, s.OpenDelayMs, s.CloseDelayMs})
                tally.delaysReached.set(static_cast<std::size_t>(ms / 100));
            if (auto failure = checkAfterTick(m_form, before))
                return failure;
        }
        return std::nullopt;
    }

    // On a delay page, the keys drive the delay to a value drawn mostly from
    // the short ones (0, 100 ms, a few hundred), else from the whole range, by
    // the shorter way round (through the wrap-around if need be).
    int settingPresses(QAbstractButton*& button, const char*& name)
    {
        const SimulatorState& s = m_form.state();
        // The other pages have no delay to steer, so the drawn key is pressed once.
        if (s.Page < 1 || s.Page > 4)
            return 1;
        const SimulatorState::Number delays[] = {s.LossDelayMs, s.ReturnDelayMs, s.OpenDelayMs, s.CloseDelayMs};
        const int from = delays[s.Page - 1] / 100;
        const int to = between(1, 100) <= 70 ? between(0, 5) : between(0, 100);
        // Adding 101 keeps the remainder from going negative. From 200 ms to 9800 ms, from is 2
        // and to is 98: up is 197 % 101 = 96, so the down key gets there in 101 - 96 = 5 presses,
        // through 0 and 10000. As 101 is odd, the two ways are never equally long.
        const int up = (to - from + 101) % 101;  // 101 values, 10000 wraps to 0
        name = up <= 101 - up ? "BitBtn1" : "BitBtn3";
        button = m_form.findChild<QAbstractButton*>(QLatin1String(name));
        return up <= 101 - up ? up : 101 - up;
    }

    // Takes each weight off the roll until it reaches 0 or less, so a choice comes up in
    // proportion to its weight. The weights add up to 32; a roll of 15 becomes 3 after Tick and -3
    // after Supply, which picks Supply.
    const Choice& pick()
    {
        int total = 0;
        for (const Choice& c : choices())
            total += c.weight;
        int roll = between(1, total);
        for (const Choice& c : choices()) {
            if ((roll -= c.weight) <= 0)
                return c;
        }
        return choices().front();
    }

    // Both ends are included, and low must not exceed high. The standard fixes the numbers of
    // mt19937_64 but not how the distribution maps them, so a seed may play differently with
    // another standard library.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    void remember(std::string action)
    {
        m_last.push_back(std::move(action));
        // Keeps the latest 30 actions, a run of ticks or presses counting as one. A long run
        // therefore reports just its tail; the seed is what replays the whole.
        if (m_last.size() > 30)
            m_last.pop_front();
    }

    TForm1& m_form;
    std::mt19937_64 m_random;
    std::deque<std::string> m_last;
};

int run(const Options& options, cli::Console& console)
{
    TForm1 form;
    Monkey monkey(form, options.seed);
    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    while (tally.events() < options.events && (options.seconds == 0 || elapsed() < options.seconds)) {
        if (const auto failure = monkey.step(tally)) {
            cli::CheckedStream& err = console.err();
            err << "sekvar-monkey: seed " << options.seed << ", after " << tally.events() << " events: " << *failure
                << "\nthe last actions:\n";
            for (const std::string& action : monkey.lastActions())
                err << "  " << action << '\n';
            return console.finish(cli::kFailed);
        }
    }
    const double seconds = elapsed();
    char summary[512];
    std::snprintf(summary, sizeof summary,
                  "sekvar-monkey: seed %llu: %lld events (%lld clicks, %lld ticks) in %.2f s, %.0f events/s; "
                  "%lld ticks with the automat active, %lld breaker switchings by the rules, "
                  "%zu of 101 delay values reached; every check held\n",
                  static_cast<unsigned long long>(options.seed), tally.events(), tally.clicks, tally.ticks, seconds,
                  static_cast<double>(tally.events()) / seconds, tally.activeTicks, tally.ruleSwitches,
                  tally.delaysReached.count());
    console.out() << summary;
    return console.finish(0);
}

}  // namespace
}  // namespace sekvar

int main(int argc, char* argv[])
{
    using namespace sekvar;
    cli::Console console(kProgram);
    const std::optional<cli::Arguments> arguments = console.readCommandLine(argc, argv);
    if (!arguments)
        return console.exitStatus();
    std::string error;
    const std::optional<Options> options = readOptions(*arguments, error);
    if (!options)
        return console.usageError(error);
    cli::PrivateRuntimeFolder runtime;
    // Qt reads this variable when the application is constructed, so it must be set first. A value
    // already in the environment is kept, which lets a run use another platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // With a count of 1, Qt sees the program name and none of the monkey's own options.
    // QApplication keeps a reference to the count, so the variable must live as long as the
    // application.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    runtime.remove();
    return run(*options, console);
}
