#pragma once

// What a failed comparison of scenario lines prints.

#include "scenario/ScenarioReader.h"
#include "tests/support/RefusalPrinter.h"

#include <ostream>

namespace sekvar {

inline void PrintTo(const ClickCommand& c, std::ostream* out) { *out << "click " << c.control; }
inline void PrintTo(const TickCommand& c, std::ostream* out) { *out << "tick " << c.count; }
inline void PrintTo(const StateCommand&, std::ostream* out) { *out << "state"; }
inline void PrintTo(const HintCommand&, std::ostream* out) { *out << "hint"; }
inline void PrintTo(const AnswerCommand& c, std::ostream* out) { *out << "answer " << c.text; }
inline void PrintTo(const StartCommand& c, std::ostream* out) { *out << "start [" << c.label << "] " << c.text; }

}  // namespace sekvar
