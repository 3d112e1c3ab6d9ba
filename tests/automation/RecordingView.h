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

    void ShowLcdPage(const SimulatorState& s) override { log("ShowLcdPage", s); }
    void DrawLcdText(const SimulatorState& s) override { log("DrawLcdText", s); }
    void ShowVoltageLamp(const SimulatorState& s, int k) override { log("ShowVoltageLamp " + std::to_string(k), s); }
    void ShowLcdSupply(const SimulatorState& s, int k) override { log("ShowLcdSupply " + std::to_string(k), s); }
    void ShowModeLamps(const SimulatorState& s) override { log("ShowModeLamps", s); }
    void ShowBlockingLed(const SimulatorState& s) override { log("ShowBlockingLed", s); }
    void ShowLcdBlockStatus(const SimulatorState& s) override { log("ShowLcdBlockStatus", s); }
    void ShowBlockLamp(const SimulatorState& s) override { log("ShowBlockLamp", s); }
    void ShowBreakerSymbols(const SimulatorState& s, int j) override
    {
        log("ShowBreakerSymbols " + std::to_string(j), s);
    }
    void ShowLcdBreaker(const SimulatorState& s, int j) override { log("ShowLcdBreaker " + std::to_string(j), s); }
    void RuleActed(const SimulatorState&, int) override {}  // heard in TransferRulesTest

private:
    void log(std::string name, const SimulatorState& s) { m_calls.push_back({std::move(name), s}); }

    std::vector<Call> m_calls;
};

}  // namespace sekvar::test
