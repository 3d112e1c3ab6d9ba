#pragma once

// What the station's tests start from: normal operation, a scenario read
// from its text, and a small exercise with the title, instruction and start
// every test shares and the lines under test.

#include "automation/SimulatorState.h"
#include "exercises/ExerciseReader.h"
#include "scenario/ScenarioScript.h"

#include <gtest/gtest.h>

#include <string>

namespace sekvar::test {

// Normal operation: all supplies on and seen, W1 to W3 closed, automatic operation.
inline SimulatorState normalOperation()
{
    SimulatorState s;
    s.SupplyOn = {{true, true, true}};
    s.VoltageSeen = {{true, true, true}};
    s.VoltageValid = {{true, true, true}};
    s.BreakerClosed = {{true, true, true, false, false}};
    s.AutoMode = true;
    return s;
}

// A scenario the test knows to be good; a bad one fails the test.
inline ScenarioScript script(const std::string& text)
{
    auto read = readScenarioScript(text);
    EXPECT_TRUE(read);
    return read ? *read : ScenarioScript{};
}

inline Exercise trialExercise(const std::string& body)
{
    const auto read = readExercise("sekvar-exercise 1\ntitle Próba\ninstruction Ćwiczenie próbne.\n"
                                   "start ready praca-normalna\n"
                                   + body);
    if (const auto* refusal = read.refusal())
        ADD_FAILURE() << refusal->text();
    return *read;
}

}  // namespace sekvar::test
