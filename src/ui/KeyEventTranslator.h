// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/KeyEvent.h"

#include <optional>

class QKeyEvent;
class QString;

namespace vorn {

// A PC scan code (set 1) with its extended marker.
struct SetOneCode {
    int scanCode;
    bool extended;
    friend bool operator==(const SetOneCode&, const SetOneCode&) = default;
};

// Makes the typing rules' key events from Qt's. The native scan code (X11 and Wayland key
// codes) names the physical key and the native modifiers carry the lock keys; where a platform
// gives no native scan code (offscreen) the Qt key and the keypad modifier stand in for it on a
// US layout. The virtual-key code comes from a fixed US table either way. What the user's
// layout typed comes with it, in the keyboard's code page.
class KeyEventTranslator {
public:
    // X11 key event state bits of the lock keys (the state before the event).
    static constexpr unsigned capsLockBit = 0x02;
    static constexpr unsigned numLockBit = 0x10;
    // X11 keycodes are Linux input codes plus 8.
    static constexpr int x11KeycodeOffset = 8;

    // The key event; nothing for a key that is no key of a PC keyboard.
    static std::optional<KeyEvent> translate(const QKeyEvent& event);
    // Text an input method committed (a dead key's or a compose sequence's character): typed
    // without a key of its own.
    static KeyEvent committed(const QString& text);

    // The set-1 code of a Linux input code; nothing for a code without one.
    static std::optional<SetOneCode> fromLinuxCode(int linuxCode);
    // The set-1 code of the key that gives a Qt key on a US layout (`keypad`: the event came
    // from the numeric keypad); nothing for a key without one.
    static std::optional<SetOneCode> fromQtKey(int qtKey, bool keypad);

private:
    static std::optional<SetOneCode> physicalKey(int linuxCode, const QKeyEvent& event);
    // A key of the main block that types a character on every layout.
    static bool typesCharacterKey(SetOneCode code);
    static bool isPrintable(const QString& text);
    static void typedText(int qtKey, const QString& text, KeyEvent& key);
};

} // namespace vorn
