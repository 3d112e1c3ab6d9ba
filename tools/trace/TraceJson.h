#pragma once

#include <string>

namespace sekvar {

class TForm1;

// The state and the look of the window as one line of JSON:
// {"ticks":N,"state":{...},"controls":{...},"lcd":[...]}
std::string traceJson(const TForm1& form, long long ticks);

}  // namespace sekvar
