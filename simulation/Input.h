#pragma once

#include <optional>
#include <string_view>

namespace sekvar {

// The four keys of the front panel, as the panel lays them out.
enum class Key : unsigned char { Up, Right, Down, Left };

// What the user does to the device: switches a supply on or off, closes or
// opens a breaker by hand, chooses the mode, presses a key of the front
// panel, or opens an information page (1..3) or returns from one (0). Each
// is made with exactly one control of the device; its name and caption are
// what files and the window call it.
struct Input {
    enum class Kind : unsigned char { Supply, Breaker, Mode, Key, Page };

    Kind kind;
    unsigned char index = 0;  // k of Uk, j of Wj, the key, the page
    bool on = false;          // switched on, closed, automatic

    static constexpr Input supply(int k, bool on) { return {Kind::Supply, static_cast<unsigned char>(k), on}; }
    static constexpr Input breaker(int j, bool closed)
    {
        return {Kind::Breaker, static_cast<unsigned char>(j), closed};
    }
    static constexpr Input mode(bool automatic) { return {Kind::Mode, 0, automatic}; }
    static constexpr Input key(Key key) { return {Kind::Key, static_cast<unsigned char>(key), false}; }
    static constexpr Input page(int page) { return {Kind::Page, static_cast<unsigned char>(page), false}; }

    bool operator==(const Input&) const = default;
};

// The control an input is made with: its object name ("Button11") and
// caption as the user reads it ("Zał. U1"; a key's accessible name).
struct InputControl {
    Input input;
    std::string_view name;
    std::string_view caption;  // UTF-8, as the layout writes it (blanks included)
};

const InputControl& controlOf(Input input);

// The input made with the control of this object name, or nothing for a name
// that is no button of the device.
std::optional<Input> inputNamed(std::string_view name);

// Every control that makes an input, in the order of their names: Button1..18,
// BitBtn1..4, SpeedButton1..4.
const InputControl* inputControlsBegin();
const InputControl* inputControlsEnd();

// The caption with its blanks at either end left out, as a click is told.
std::string_view trimmedCaption(std::string_view caption);

}  // namespace sekvar
