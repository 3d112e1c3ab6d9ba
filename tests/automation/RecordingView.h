#pragma once

// A view of the tick for tests: it draws nothing and keeps the calls.

#include "automation/TickView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace sekvar::test {

// Logs every call the tick makes on its view, with the state as the call saw it.
class RecordingView : public TickView {
public:
    struct Call {
        std::string name;
        SimulatorState state;
    };

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const Call& call : m_calls)
            result.push_back(call.name);
        return result;
    }

    const std::vector<Call>& calls() const { return m_calls; }

    // The state that the occurrence-th call named `name` saw (counted from 0).
    SimulatorState seenBy(const std::string& name, int occurrence = 0) const
    {
        for (const Call& call : m_calls) {
            if (call.name == name && occurrence-- == 0)
                return call.state;
        }
        ADD_FAILURE() << "no call " << name;
        return {};
    }

    void showLcdPage(const SimulatorState& s) override { log("showLcdPage", s); }
    void drawLcdText(const SimulatorState& s) override { log("drawLcdText", s); }
    void showVoltageLamp(const SimulatorState& s, int k) override { log("showVoltageLamp " + std::to_string(k), s); }
    void ShowLcdSupply(const SimulatorState& s, int k) override { log("ShowLcdSupply " + std::to_string(k), s); }
    void showModeLamps(const SimulatorState& s) override { log("showModeLamps", s); }
    void ShowBlockingLed(const SimulatorState& s) override { log("ShowBlockingLed", s); }
    void ShowLcdBlockStatus(const SimulatorState& s) override { log("ShowLcdBlockStatus", s); }
    void showBlockLamp(const SimulatorState& s) override { log("showBlockLamp", s); }
    void showBreakerSymbols(const SimulatorState& s, int j) override
    {
        log("showBreakerSymbols " + std::to_string(j), s);
    }
    void ShowLcdBreaker(const SimulatorState& s, int j) override { log("ShowLcdBreaker " + std::to_string(j), s); }
    void ruleActed(const SimulatorState&, int) override {}  // heard in TransferRulesTest

private:
    void log(std::string name, const SimulatorState& s) { m_calls.push_back({std::move(name), s}); }

    std::vector<Call> m_calls;
};

}  // namespace sekvar::test
