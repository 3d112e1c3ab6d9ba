#pragma once

#include "Events.h"

#include <functional>
#include <string>
#include <vector>

namespace sekvar {

// One announcement: what a listener who cannot see the window hears of one
// click or one tick.
struct Announcement {
    long long tick;    // the tick played, or for a click the ticks played before it
    bool click;        // of a click rather than of a tick
    std::string text;  // "Zanik U1. W1 wyłączony przez automat (reguła 19)."
};

// Composes, for each click and each tick, at most one announcement in Polish:
// the sentences of what happened that a listener needs to hear, in a fixed
// order, and nothing for a click or tick where nothing of that happened.
//
// A click tells the breaker it switched by hand or the switching the active
// automat refused, the supply switched, the mode, and the page or setting a
// front-panel key changed, in the words the display shows. A tick tells the
// supplies the automat found lost or back, a change of the automat that no
// click has told already, and every breaker a rule switched, with the rule.
//
// The words follow the window's: breakers "załączony"/"wyłączony" as their
// buttons and symbols say, the modes as their buttons say.
//
// What it composes depends on the events alone; it reads no clock.
class AnnouncementComposer : public EventListener {
public:
    using Sink = std::function<void(const Announcement&)>;

    // `announce` hears each announcement as soon as it is composed.
    explicit AnnouncementComposer(Sink announce);

    // Listens anew from `state` on: the automat as the state shows it, no
    // rule's action pending. For a composer subscribed in the middle of a run.
    void resume(const SimulatorState& state);

    void clicked(const ClickEvent& event) override;
    void ruleActed(const RuleActedEvent& event) override;
    void ticked(const TickEvent& event) override;

private:
    void announce(long long tick, bool click, const std::vector<std::string>& sentences);

    Sink m_announce;
    std::vector<int> m_acted;  // the rules that acted in the tick being played
    // Whether the listener expects the automat active: as the last tick found
    // it, or as the mode and the internal block set by a click since make it.
    // A tick tells a change of the automat only when it differs from this.
    bool m_automatExpected = false;
};

// Sentences as one text: each ends with a full stop, one blank between them.
std::string joinedSentences(const std::vector<std::string>& sentences);

}  // namespace sekvar
