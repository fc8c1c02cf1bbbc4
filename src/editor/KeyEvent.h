// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace vorn {

// A key press or release as the typing rules need it, whatever the platform delivered: the
// physical key as a PC scan code (set 1) with the extended marker, the Windows-style
// virtual-key code that decides keypad digits against cursor functions, and what the user's
// keyboard layout typed with it.
struct KeyEvent {
    int scanCode = 0; // set 1, without the 0xE0 prefix; 0 for text typed without a key
    bool extended = false;
    bool repeat = false; // an auto-repeated key-down
    int virtualKey = 0;
    // The characters the user's layout typed, as code page 437 bytes: empty for a dead key
    // or a character the keyboard cannot send; nothing where the platform tells no text.
    std::optional<std::string> typed;
    // A typed character the keyboard cannot send (no code page 437 byte), in UTF-8.
    std::string unsendable;
    bool capsLock = false;
    bool numLock = false;
    // Modifiers held with the key: a combination with any of them is a shortcut's.
    bool altHeld = false;
    bool controlHeld = false;
    bool superHeld = false;

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

} // namespace vorn
