#include "StateFields.h"

namespace sekvar {

namespace {

using S = SimulatorState;

const StateField kFields[] = {
    {"SupplyOn", &S::SupplyOn},
    {"VoltageSeen", &S::VoltageSeen},
    {"VoltageValid", &S::VoltageValid},
    {"LossTicks", &S::LossTicks},
    {"ReturnTicks", &S::ReturnTicks},
    {"BreakerClosed", &S::BreakerClosed},
    {"AutoMode", &S::AutoMode},
    {"InternalBlock", &S::InternalBlock},
    {"ReturnCyclesBlocked", &S::ReturnCyclesBlocked},
    {"UpsSupply", &S::UpsSupply},
    {"AutomatActive", &S::AutomatActive},
    {"LossDelayMs", &S::LossDelayMs},
    {"ReturnDelayMs", &S::ReturnDelayMs},
    {"OpenDelayMs", &S::OpenDelayMs},
    {"CloseDelayMs", &S::CloseDelayMs},
    {"LossDelayTicks", &S::LossDelayTicks},
    {"ReturnDelayTicks", &S::ReturnDelayTicks},
    {"OpenDelayTicks", &S::OpenDelayTicks},
    {"CloseDelayTicks", &S::CloseDelayTicks},
    {"LossDelayText", &S::LossDelayText},
    {"ReturnDelayText", &S::ReturnDelayText},
    {"OpenDelayText", &S::OpenDelayText},
    {"CloseDelayText", &S::CloseDelayText},
    {"InternalBlockText", &S::InternalBlockText},
    {"ReturnBlockText", &S::ReturnBlockText},
    {"UpsText", &S::UpsText},
    {"StatusText", &S::StatusText},
    {"Page", &S::Page},
    {"DisplayValid", &S::DisplayValid},
    {"OpenTicks", &S::OpenTicks},
    {"CloseTicks", &S::CloseTicks},
};

}  // namespace

std::span<const StateField> stateFields() { return kFields; }

}  // namespace sekvar
