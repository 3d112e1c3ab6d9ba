#include "Input.h"

#include "controls/OperatorSwitches.h"

#include <array>

namespace sekvar {

namespace {

using K = Input::Kind;

constexpr std::array<InputControl, 26> kControls = {{
    {Input::breaker(1, true), "Button1", "Zał. W1"},
    {Input::breaker(1, false), "Button2", "Wył. W1"},
    {Input::breaker(2, true), "Button3", "Zał. W2"},
    {Input::breaker(2, false), "Button4", "Wył. W2"},
    {Input::breaker(3, true), "Button5", "Zał. W3"},
    {Input::breaker(3, false), "Button6", "Wył. W3"},
    {Input::breaker(4, true), "Button7", "Zał. W4"},
    {Input::breaker(4, false), "Button8", "Wył. W4"},
    {Input::breaker(5, true), "Button9", "Zał. W5"},
    {Input::breaker(5, false), "Button10", "Wył. W5"},
    {Input::supply(1, true), "Button11", "Zał. U1"},
    {Input::supply(1, false), "Button12", "Wył. U1"},
    {Input::supply(2, true), "Button13", "Zał. U2"},
    {Input::supply(2, false), "Button14", "Wył. U2"},
    {Input::supply(3, true), "Button15", "Zał. U3"},
    {Input::supply(3, false), "Button16", "Wył. U3"},
    {Input::mode(false), "Button17", " Blokada SZR. Praca ręczna"},
    {Input::mode(true), "Button18", "Praca automatyczna"},
    {Input::key(Key::Up), "BitBtn1", "Zwiększ nastawę"},
    {Input::key(Key::Right), "BitBtn2", "Następna strona"},
    {Input::key(Key::Down), "BitBtn3", "Zmniejsz nastawę"},
    {Input::key(Key::Left), "BitBtn4", "Poprzednia strona"},
    {Input::page(1), "SpeedButton1", "O firmie"},
    {Input::page(2), "SpeedButton2", "Opis programu symulatora"},
    {Input::page(3), "SpeedButton3", "Opis Sekvar"},
    {Input::page(0), "SpeedButton4", "Powrót do symulacji"},
}};

// The operator buttons' inputs agree with the table of what they switch.
constexpr bool agreesWithOperatorSwitches()
{
    for (const OperatorSwitch& row : kOperatorSwitches) {
        const Input input = kControls[static_cast<std::size_t>(row.button - 1)].input;
        const K kind = row.what == Switched::Breaker ? K::Breaker : K::Supply;
        if (input.kind != kind || input.index != row.index || input.on != row.on)
            return false;
    }
    return true;
}
static_assert(agreesWithOperatorSwitches());

}  // namespace

const InputControl& controlOf(Input input)
{
    for (const InputControl& control : kControls) {
        if (control.input == input)
            return control;
    }
    return kControls.back();  // unreachable for the inputs the factories make
}

std::optional<Input> inputNamed(std::string_view name)
{
    for (const InputControl& control : kControls) {
        if (control.name == name)
            return control.input;
    }
    return std::nullopt;
}

const InputControl* inputControlsBegin() { return kControls.data(); }
const InputControl* inputControlsEnd() { return kControls.data() + kControls.size(); }

std::string_view trimmedCaption(std::string_view caption)
{
    while (!caption.empty() && caption.front() == ' ')
        caption.remove_prefix(1);
    while (!caption.empty() && caption.back() == ' ')
        caption.remove_suffix(1);
    return caption;
}

}  // namespace sekvar
