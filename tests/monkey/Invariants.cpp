/*
 * Compares the simulator's state before and after one tick, along with the window that shows it,
 * and reports the first rule that does not hold. A single Checker is handed through four groups of
 * checks: supply counters, settings with their texts, breaker movements, and the symbols on the
 * form. Rules about a change take both states, while the rules about settings look at the new one
 * alone. As the Checker keeps the first failure, the order of the groups decides which one is
 * reported when several rules break together.
 */
#include "Invariants.h"

#include "automation/SettingTexts.h"
#include "automation/Switchboard.h"
#include "window/TForm1.h"

#include <QWidget>

#include <initializer_list>
#include <limits>
#include <sstream>

namespace sekvar {

namespace {

using Number = SimulatorState::Number;

// Collects the first violation with the place it was found.
class Checker {
public:
    // Once a failure is stored, later ones are ignored, so the report names the first broken rule
    // and not what followed from it. The parts are put into text only on that first failure, which
    // keeps the passing case cheap.
    template <typename... Parts>
    void expect(bool holds, const Parts&... parts)
    {
        if (holds || m_failure)
            return;
        std::ostringstream text;
        (text << ... << parts);
        m_failure = text.str();
    }
    std::optional<std::string> result() const { return m_failure; }

private:
    std::optional<std::string> m_failure;
};

// The value a counter must have one tick later. At the largest Number it stays where it is,
// because one more would leave the type's range.
Number countedOn(Number before) { return before == std::numeric_limits<Number>::max() ? before : before + 1; }

void checkSupplies(Checker& c, const SimulatorState& s, const SimulatorState& before)
{
    for (int k = 1; k <= kSupplies; ++k) {
        const bool on = s.SupplyOn[k];
        // The supply's present position picks the counter that runs; the other must be 0. That
        // also covers a change of position: a supply switched on after 7 loss ticks had
        // ReturnTicks 0 before, so it must now show 1 return tick and 0 loss ticks.
        const Number running = on ? s.ReturnTicks[k] : s.LossTicks[k];
        const Number idle = on ? s.LossTicks[k] : s.ReturnTicks[k];
        const Number previous = on ? before.ReturnTicks[k] : before.LossTicks[k];
        c.expect(idle == 0 && running >= 1, "U", k, ": loss/return counters ", s.LossTicks[k], "/", s.ReturnTicks[k]);
        c.expect(running == countedOn(previous), "U", k, ": counter went from ", previous, " to ", running);

        const Number threshold = on ? s.ReturnDelayTicks : s.LossDelayTicks;
        // Below the threshold the earlier VoltageSeen must be kept. With a loss threshold of 5,
        // the fourth loss tick changes nothing and the fifth makes it false. A threshold of 0
        // takes effect on the first tick, since the running counter is at least 1.
        const bool seen = running >= threshold ? on : before.VoltageSeen[k];
        c.expect(s.VoltageSeen[k] == seen, "U", k, ": VoltageSeen ", s.VoltageSeen[k], " after ", running,
                 " ticks against a threshold of ", threshold);
        c.expect(!s.VoltageValid[k] || s.VoltageSeen[k], "U", k, ": valid but not seen");
        c.expect(!s.VoltageValid[k] || !s.ReturnCyclesBlocked || before.BreakerClosed[k], "U", k,
                 ": valid with return cycles blocked while W", k, " was open");
    }
}

void checkSettings(Checker& c, const SimulatorState& s)
{
    const struct {
        const char* name;
        Number ms;
        Number ticks;
        const std::string& text;
    } delays[] = {{"loss", s.LossDelayMs, s.LossDelayTicks, s.LossDelayText},
                  {"return", s.ReturnDelayMs, s.ReturnDelayTicks, s.ReturnDelayText},
                  {"opening", s.OpenDelayMs, s.OpenDelayTicks, s.OpenDelayText},
                  {"closing", s.CloseDelayMs, s.CloseDelayTicks, s.CloseDelayText}};
    for (const auto& d : delays) {
        c.expect(d.ms >= 0 && d.ms <= 10000 && d.ms % 100 == 0, d.name, " delay of ", d.ms, " ms");
        // Ticks last 100 ms, so a delay of 2500 ms must give 25 ticks and the text "2500".
        c.expect(d.ticks == d.ms / 100, d.name, " delay of ", d.ms, " ms gives ", d.ticks, " ticks");
        c.expect(d.text == std::to_string(d.ms), d.name, " delay of ", d.ms, " ms shows \"", d.text, "\"");
    }
    c.expect(s.InternalBlockText == (s.InternalBlock ? texts::InternalBlockOn : texts::InternalBlockOff),
             "internal blocking shows \"", s.InternalBlockText, "\"");
    c.expect(s.ReturnBlockText == (s.ReturnCyclesBlocked ? texts::ReturnBlockOn : texts::ReturnBlockOff),
             "blocking of return cycles shows \"", s.ReturnBlockText, "\"");
    c.expect(s.UpsText == (s.UpsSupply ? texts::UpsOn : texts::UpsOff), "UPS supply shows \"", s.UpsText, "\"");
    c.expect(s.Page >= 0 && s.Page <= 7, "page ", s.Page);
    c.expect(s.StatusText.empty() || s.StatusText == texts::Blocked, "status text \"", s.StatusText, "\"");
    c.expect(s.AutomatActive == (s.AutoMode && !s.InternalBlock), "AutomatActive ", s.AutomatActive);
    c.expect(s.DisplayValid, "display not valid after the tick");
}

void checkRules(Checker& c, const SimulatorState& s, const SimulatorState& before)
{
    c.expect(s.OpenTicks >= 0 && s.OpenTicks <= 99, "OpenTicks ", s.OpenTicks);
    c.expect(s.CloseTicks >= 0 && s.CloseTicks <= 99, "CloseTicks ", s.CloseTicks);
    // With the automat inactive, the breakers must match the state after the clicks. The check for
    // joined supplies is then skipped, as a join made before the tick is not the rules' doing.
    if (!s.AutomatActive) {
        c.expect(s.BreakerClosed == before.BreakerClosed, "a breaker moved while the automat was not active");
        return;
    }
    // A join that already existed before the tick is accepted; a new one is a failure.
    c.expect(joinsSupplies(before.BreakerClosed) || !joinsSupplies(s.BreakerClosed), "the rules joined two supplies");
}

// The mimic shows each breaker as it was before the rules ran; on the
// settings pages the LCD shows nothing but its text.
void checkLooks(Checker& c, const TForm1& form, const SimulatorState& s, const SimulatorState& before)
{
    for (int j = 1; j <= kBreakers; ++j) {
        // isHidden asks about the widget's own state, whereas isVisible would also depend on its
        // parents being shown. For W1 the pair is shapes 1 and 24.
        const bool closedShown = !form.shape(j)->isHidden();
        const bool openShown = !form.shape(23 + j)->isHidden();
        c.expect(closedShown != openShown, "W", j, ": closed symbol ", closedShown, ", open symbol ", openShown);
        c.expect(closedShown == before.BreakerClosed[j], "W", j, " shows closed ", closedShown);
    }
    if (s.Page == 0)
        return;
    const QWidget* lcd = form.findChild<QWidget*>(QStringLiteral("Panel4"));
    // Just the direct children of Panel4 are examined, and Image2 may stay visible on any page.
    for (const QWidget* symbol : lcd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        c.expect(symbol->objectName() == QLatin1String("Image2") || symbol->isHidden(),
                 symbol->objectName().toStdString(), " shows on page ", s.Page);
}

}  // namespace

std::optional<std::string> checkAfterTick(const TForm1& form, const SimulatorState& before)
{
    const SimulatorState& s = form.state();
    Checker c;
    checkSupplies(c, s, before);
    checkSettings(c, s);
    checkRules(c, s, before);
    checkLooks(c, form, s, before);
    return c.result();
}

}  // namespace sekvar
