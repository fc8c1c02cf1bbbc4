// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyEventTranslator.h"

#include "editor/VirtualKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace vorn {
namespace {

// One key of a 105-key PC keyboard as X11 reports it through Qt, and what the typing rules
// must receive. Keys that only a native scan code tells apart (right Shift, right Ctrl, right
// Alt, the key between left Shift and Z) come out as their look-alikes without one.
struct PcKey {
    // Used in failure messages to tell which key failed.
    const char* name;
    // The Linux key code; x11Event sends it plus 8 as the native code.
    int linuxCode;
    int qtKey;
    // Set for keypad keys, whose events carry Qt::KeypadModifier.
    bool keypad;
    const char* text;
    // The expected set-1 scan code; extended marks keys whose code comes with the extended prefix
    // flag.
    int scanCode;
    bool extended;
    int virtualKey;
    // False for the four keys that only a native code tells apart; the test without native codes
    // skips them.
    bool sameWithoutScanCode = true;
};

// Spelled short so the keypad column lines up in the table.
constexpr bool kp = true;

// clang-format off
const PcKey pcKeys[] = {
    {"Esc", 1, Qt::Key_Escape, false, "\x1b", 1, false, vk::escape},
    {"F1", 59, Qt::Key_F1, false, "", 59, false, 0x70},
    {"F2", 60, Qt::Key_F2, false, "", 60, false, 0x71},
    {"F3", 61, Qt::Key_F3, false, "", 61, false, 0x72},
    {"F4", 62, Qt::Key_F4, false, "", 62, false, 0x73},
    {"F5", 63, Qt::Key_F5, false, "", 63, false, 0x74},
    {"F6", 64, Qt::Key_F6, false, "", 64, false, 0x75},
    {"F7", 65, Qt::Key_F7, false, "", 65, false, 0x76},
    {"F8", 66, Qt::Key_F8, false, "", 66, false, 0x77},
    {"F9", 67, Qt::Key_F9, false, "", 67, false, 0x78},
    {"F10", 68, Qt::Key_F10, false, "", 68, false, 0x79},
    {"F11", 87, Qt::Key_F11, false, "", 87, false, 0x7A},
    {"F12", 88, Qt::Key_F12, false, "", 88, false, 0x7B},
    {"Print", 99, Qt::Key_Print, false, "", 55, true, vk::snapshot},
    {"ScrollLock", 70, Qt::Key_ScrollLock, false, "", 70, false, vk::scroll},
    {"Pause", 119, Qt::Key_Pause, false, "", 69, false, vk::pause},
    {"Grave", 41, Qt::Key_QuoteLeft, false, "`", 41, false, vk::oem3},
    {"1", 2, Qt::Key_1, false, "1", 2, false, '1'},
    {"2", 3, Qt::Key_2, false, "2", 3, false, '2'},
    {"3", 4, Qt::Key_3, false, "3", 4, false, '3'},
    {"4", 5, Qt::Key_4, false, "4", 5, false, '4'},
    {"5", 6, Qt::Key_5, false, "5", 6, false, '5'},
    {"6", 7, Qt::Key_6, false, "6", 7, false, '6'},
    {"7", 8, Qt::Key_7, false, "7", 8, false, '7'},
    {"8", 9, Qt::Key_8, false, "8", 9, false, '8'},
    {"9", 10, Qt::Key_9, false, "9", 10, false, '9'},
    {"0", 11, Qt::Key_0, false, "0", 11, false, '0'},
    {"Minus", 12, Qt::Key_Minus, false, "-", 12, false, vk::oemMinus},
    {"Equal", 13, Qt::Key_Equal, false, "=", 13, false, vk::oemPlus},
    {"Backspace", 14, Qt::Key_Backspace, false, "\b", 14, false, vk::back},
    {"Tab", 15, Qt::Key_Tab, false, "\t", 15, false, vk::tab},
    {"Q", 16, Qt::Key_Q, false, "q", 16, false, 'Q'},
    {"W", 17, Qt::Key_W, false, "w", 17, false, 'W'},
    {"E", 18, Qt::Key_E, false, "e", 18, false, 'E'},
    {"R", 19, Qt::Key_R, false, "r", 19, false, 'R'},
    {"T", 20, Qt::Key_T, false, "t", 20, false, 'T'},
    {"Y", 21, Qt::Key_Y, false, "y", 21, false, 'Y'},
    {"U", 22, Qt::Key_U, false, "u", 22, false, 'U'},
    {"I", 23, Qt::Key_I, false, "i", 23, false, 'I'},
    {"O", 24, Qt::Key_O, false, "o", 24, false, 'O'},
    {"P", 25, Qt::Key_P, false, "p", 25, false, 'P'},
    {"BracketLeft", 26, Qt::Key_BracketLeft, false, "[", 26, false, vk::oem4},
    {"BracketRight", 27, Qt::Key_BracketRight, false, "]", 27, false, vk::oem6},
    {"Backslash", 43, Qt::Key_Backslash, false, "\\", 43, false, vk::oem5},
    {"CapsLock", 58, Qt::Key_CapsLock, false, "", 58, false, vk::capital},
    {"A", 30, Qt::Key_A, false, "a", 30, false, 'A'},
    {"S", 31, Qt::Key_S, false, "s", 31, false, 'S'},
    {"D", 32, Qt::Key_D, false, "d", 32, false, 'D'},
    {"F", 33, Qt::Key_F, false, "f", 33, false, 'F'},
    {"G", 34, Qt::Key_G, false, "g", 34, false, 'G'},
    {"H", 35, Qt::Key_H, false, "h", 35, false, 'H'},
    {"J", 36, Qt::Key_J, false, "j", 36, false, 'J'},
    {"K", 37, Qt::Key_K, false, "k", 37, false, 'K'},
    {"L", 38, Qt::Key_L, false, "l", 38, false, 'L'},
    {"Semicolon", 39, Qt::Key_Semicolon, false, ";", 39, false, vk::oem1},
    {"Apostrophe", 40, Qt::Key_Apostrophe, false, "'", 40, false, vk::oem7},
    {"Return", 28, Qt::Key_Return, false, "\r", 28, false, vk::enter},
    {"LeftShift", 42, Qt::Key_Shift, false, "", 42, false, vk::shift},
    {"Less102nd", 86, Qt::Key_Less, false, "<", 86, false, vk::oem102, false},
    {"Z", 44, Qt::Key_Z, false, "z", 44, false, 'Z'},
    {"X", 45, Qt::Key_X, false, "x", 45, false, 'X'},
    {"C", 46, Qt::Key_C, false, "c", 46, false, 'C'},
    {"V", 47, Qt::Key_V, false, "v", 47, false, 'V'},
    {"B", 48, Qt::Key_B, false, "b", 48, false, 'B'},
    {"N", 49, Qt::Key_N, false, "n", 49, false, 'N'},
    {"M", 50, Qt::Key_M, false, "m", 50, false, 'M'},
    {"Comma", 51, Qt::Key_Comma, false, ",", 51, false, vk::oemComma},
    {"Period", 52, Qt::Key_Period, false, ".", 52, false, vk::oemPeriod},
    {"Slash", 53, Qt::Key_Slash, false, "/", 53, false, vk::oem2},
    {"RightShift", 54, Qt::Key_Shift, false, "", 54, false, vk::shift, false},
    {"LeftCtrl", 29, Qt::Key_Control, false, "", 29, false, vk::control},
    {"LeftWin", 125, Qt::Key_Super_L, false, "", 91, true, vk::lwin},
    {"LeftAlt", 56, Qt::Key_Alt, false, "", 56, false, vk::menu},
    {"Space", 57, Qt::Key_Space, false, " ", 57, false, vk::space},
    {"RightAlt", 100, Qt::Key_Alt, false, "", 56, true, vk::menu, false},
    {"RightWin", 126, Qt::Key_Super_R, false, "", 92, true, vk::rwin},
    {"Menu", 127, Qt::Key_Menu, false, "", 93, true, vk::apps},
    {"RightCtrl", 97, Qt::Key_Control, false, "", 29, true, vk::control, false},
    {"Insert", 110, Qt::Key_Insert, false, "", 82, true, vk::insert},
    {"Home", 102, Qt::Key_Home, false, "", 71, true, vk::home},
    {"PageUp", 104, Qt::Key_PageUp, false, "", 73, true, vk::prior},
    {"Delete", 111, Qt::Key_Delete, false, "\x7f", 83, true, vk::del},
    {"End", 107, Qt::Key_End, false, "", 79, true, vk::end},
    {"PageDown", 109, Qt::Key_PageDown, false, "", 81, true, vk::next},
    {"Up", 103, Qt::Key_Up, false, "", 72, true, vk::up},
    {"Left", 105, Qt::Key_Left, false, "", 75, true, vk::left},
    {"Down", 108, Qt::Key_Down, false, "", 80, true, vk::down},
    {"Right", 106, Qt::Key_Right, false, "", 77, true, vk::right},
    {"NumLock", 69, Qt::Key_NumLock, false, "", 69, true, vk::numlock},
    {"KeypadSlash", 98, Qt::Key_Slash, kp, "/", 53, true, vk::divide},
    {"KeypadStar", 55, Qt::Key_Asterisk, kp, "*", 55, false, vk::multiply},
    {"KeypadMinus", 74, Qt::Key_Minus, kp, "-", 74, false, vk::subtract},
    {"KeypadPlus", 78, Qt::Key_Plus, kp, "+", 78, false, vk::add},
    {"KeypadEnter", 96, Qt::Key_Enter, kp, "\r", 28, true, vk::enter},
    {"Keypad7", 71, Qt::Key_7, kp, "7", 71, false, vk::numpad0 + 7},
    {"Keypad8", 72, Qt::Key_8, kp, "8", 72, false, vk::numpad0 + 8},
    {"Keypad9", 73, Qt::Key_9, kp, "9", 73, false, vk::numpad0 + 9},
    {"Keypad4", 75, Qt::Key_4, kp, "4", 75, false, vk::numpad0 + 4},
    {"Keypad5", 76, Qt::Key_5, kp, "5", 76, false, vk::numpad0 + 5},
    {"Keypad6", 77, Qt::Key_6, kp, "6", 77, false, vk::numpad0 + 6},
    {"Keypad1", 79, Qt::Key_1, kp, "1", 79, false, vk::numpad0 + 1},
    {"Keypad2", 80, Qt::Key_2, kp, "2", 80, false, vk::numpad0 + 2},
    {"Keypad3", 81, Qt::Key_3, kp, "3", 81, false, vk::numpad0 + 3},
    {"Keypad0", 82, Qt::Key_0, kp, "0", 82, false, vk::numpad0},
    {"KeypadPeriod", 83, Qt::Key_Period, kp, ".", 83, false, vk::decimal},
    {"KeypadHome", 71, Qt::Key_Home, kp, "", 71, false, vk::home},
    {"KeypadUp", 72, Qt::Key_Up, kp, "", 72, false, vk::up},
    {"KeypadPageUp", 73, Qt::Key_PageUp, kp, "", 73, false, vk::prior},
    {"KeypadLeft", 75, Qt::Key_Left, kp, "", 75, false, vk::left},
    {"KeypadClear", 76, Qt::Key_Clear, kp, "", 76, false, vk::clear},
    {"KeypadRight", 77, Qt::Key_Right, kp, "", 77, false, vk::right},
    {"KeypadEnd", 79, Qt::Key_End, kp, "", 79, false, vk::end},
    {"KeypadDown", 80, Qt::Key_Down, kp, "", 80, false, vk::down},
    {"KeypadPageDown", 81, Qt::Key_PageDown, kp, "", 81, false, vk::next},
    {"KeypadInsert", 82, Qt::Key_Insert, kp, "", 82, false, vk::insert},
    {"KeypadDelete", 83, Qt::Key_Delete, kp, "", 83, false, vk::del},
};
// clang-format on

// The event X11 delivers: keycode = Linux code + 8; the keysym, which is no virtual-key code,
// as the native virtual key (for printable keys their character, e.g. 0x61 for "a", which
// read as a virtual-key code would be keypad 1).
QKeyEvent x11Event(const PcKey& k, QEvent::Type type = QEvent::KeyPress, quint32 state = 0,
                   bool repeat = false) {
    // The table's text is read as Latin-1, one character per byte.
    const QString text = QString::fromLatin1(k.text);
    // The keysym is the single character's code if it is at least 0x20, otherwise 0: "a" gives
    // 0x61, Esc and empty texts give 0, Delete gives 0x7F.
    const quint32 keysym = text.size() == 1 && text[0] >= QChar(0x20) ? text[0].unicode() : 0;
    // Qt's full constructor: the native scan code is the Linux code plus 8 (Esc: 1 + 8 = 9), the
    // keysym goes in as native virtual key, and state as native modifiers.
    return QKeyEvent(type, k.qtKey, k.keypad ? Qt::KeypadModifier : Qt::NoModifier,
                     static_cast<quint32>(k.linuxCode + 8), keysym, state, text, repeat);
}

// The event a platform without native codes delivers.
QKeyEvent plainEvent(const PcKey& k) {
    // No native scan code, virtual key or modifiers: only Qt's key, the keypad modifier and the
    // text remain.
    return QKeyEvent(QEvent::KeyPress, k.qtKey, k.keypad ? Qt::KeypadModifier : Qt::NoModifier,
                     QString::fromLatin1(k.text));
}

// Every table key, given native codes, must come out with its scan code, extended flag and virtual
// key.
TEST(KeyEventTranslator, EveryKeyOfAPcKeyboardUnderX11) {
    for (const PcKey& k : pcKeys) {
        const auto key = KeyEventTranslator::translate(x11Event(k));
        ASSERT_TRUE(key) << k.name;
        EXPECT_EQ(key->scanCode, k.scanCode) << k.name;
        EXPECT_EQ(key->extended, k.extended) << k.name;
        EXPECT_EQ(key->virtualKey, k.virtualKey) << k.name;
        // Control characters (Esc, Tab, Enter, Delete) tell nothing: the key's rules decide.
        const std::string text = k.text;
        // Only texts starting at a space and below Delete count as typed; Esc, Backspace, Tab,
        // Return, Delete and keys without text expect no typed text.
        const bool printable = !text.empty() && text[0] >= ' ' && text[0] != '\x7f';
        EXPECT_EQ(key->typed, printable ? std::optional(text) : std::nullopt) << k.name;
        // The table sends no repeat and an empty native state, so no lock may appear set.
        EXPECT_FALSE(key->repeat || key->capsLock || key->numLock) << k.name;
        EXPECT_EQ(key->altHeld, k.qtKey == Qt::Key_Alt) << k.name; // Qt adds the key's modifier
    }
}

// Without native codes the translator must rebuild the key from Qt's key, keypad flag and text:
// for example Key_Enter with the keypad flag must give scan code 28, extended.
TEST(KeyEventTranslator, EveryKeyOfAPcKeyboardWithoutNativeCodes) {
    for (const PcKey& k : pcKeys) {
        if (!k.sameWithoutScanCode)
            continue;
        const auto key = KeyEventTranslator::translate(plainEvent(k));
        ASSERT_TRUE(key) << k.name;
        EXPECT_EQ(key->scanCode, k.scanCode) << k.name;
        EXPECT_EQ(key->extended, k.extended) << k.name;
        EXPECT_EQ(key->virtualKey, k.virtualKey) << k.name;
    }
}

TEST(KeyEventTranslator, ShiftedSymbolsWithoutNativeCodesNameTheirKey) {
    // A shifted symbol without text or native code names its unshifted key: ! gives 2 (the 1 key),
    // Backtab gives 15 (Tab).
    const std::pair<int, int> symbols[] = {
        {Qt::Key_Exclam, 2},      {Qt::Key_ParenRight, 11}, {Qt::Key_Underscore, 12},
        {Qt::Key_BraceRight, 27}, {Qt::Key_QuoteDbl, 40},   {Qt::Key_AsciiTilde, 41},
        {Qt::Key_Bar, 43},        {Qt::Key_Question, 53},   {Qt::Key_Backtab, 15}};
    for (const auto& [qtKey, scanCode] : symbols) {
        const auto key =
            KeyEventTranslator::translate(QKeyEvent(QEvent::KeyPress, qtKey, Qt::ShiftModifier));
        ASSERT_TRUE(key) << qtKey;
        EXPECT_EQ(key->scanCode, scanCode) << qtKey;
        EXPECT_FALSE(key->extended) << qtKey;
    }
}

TEST(KeyEventTranslator, LockKeysComeFromTheNativeState) {
    // Index 45 is checked by name so a change to the table fails here instead of testing another
    // key.
    const PcKey& a = pcKeys[45];
    ASSERT_STREQ(a.name, "A");
    // All four combinations of the two lock bits.
    const quint32 states[] = {0, KeyEventTranslator::capsLockBit, KeyEventTranslator::numLockBit,
                              KeyEventTranslator::capsLockBit | KeyEventTranslator::numLockBit};
    for (const quint32 state : states) {
        const auto key = KeyEventTranslator::translate(x11Event(a, QEvent::KeyPress, state));
        ASSERT_TRUE(key);
        // The assertions take capsLockBit as 0x02 and numLockBit as 0x10 in the native state.
        EXPECT_EQ(key->capsLock, (state & 0x02) != 0) << state;
        EXPECT_EQ(key->numLock, (state & 0x10) != 0) << state;
    }
}

// Without a native state the locks are read from what was typed: an upper-case letter without
// Shift, or a lower-case one with Shift, means Caps Lock is on; a keypad digit means Num Lock is
// on, a keypad cursor key that it is off.
TEST(KeyEventTranslator, LockKeysWithoutNativeStateComeFromTheTypedKey) {
    const auto caps = KeyEventTranslator::translate(
        QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A")));
    const auto shifted = KeyEventTranslator::translate(
        QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A")));
    const auto capsShifted = KeyEventTranslator::translate(
        QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("a")));
    const auto digit = KeyEventTranslator::translate(
        QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7")));
    const auto cursor = KeyEventTranslator::translate(
        QKeyEvent(QEvent::KeyPress, Qt::Key_Home, Qt::KeypadModifier));
    ASSERT_TRUE(caps && shifted && capsShifted && digit && cursor);
    EXPECT_TRUE(caps->capsLock);
    EXPECT_FALSE(shifted->capsLock);
    EXPECT_TRUE(capsShifted->capsLock);
    EXPECT_TRUE(digit->numLock);
    EXPECT_FALSE(cursor->numLock);
}

TEST(KeyEventTranslator, RepeatAltAndReleaseArePassedOn) {
    const PcKey& a = pcKeys[45];
    const auto repeated =
        KeyEventTranslator::translate(x11Event(a, QEvent::KeyPress, 0, /*repeat=*/true));
    ASSERT_TRUE(repeated);
    EXPECT_TRUE(repeated->repeat);
    // Releases are translated too and keep the key's scan code, 30 for A.
    const auto released = KeyEventTranslator::translate(x11Event(a, QEvent::KeyRelease));
    ASSERT_TRUE(released);
    EXPECT_EQ(released->scanCode, 30);
    // An Alt-modified Q press, with Linux code 24 and a native state, must come out with altHeld.
    const auto alt = KeyEventTranslator::translate(QKeyEvent(
        QEvent::KeyPress, Qt::Key_Q, Qt::AltModifier, 24 + 8, 'q', 0x08, QStringLiteral("q")));
    ASSERT_TRUE(alt);
    EXPECT_TRUE(alt->altHeld);
}

// A key no PC keyboard has gives no result, with or without a native code.
TEST(KeyEventTranslator, KeysOfNoPcKeyboardGiveNothing) {
    EXPECT_FALSE(KeyEventTranslator::translate(
        QKeyEvent(QEvent::KeyPress, Qt::Key_VolumeMute, Qt::NoModifier)));
    // Linux code 113 (mute) has no set-1 code of ours: Qt's key decides, and names nothing.
    EXPECT_FALSE(KeyEventTranslator::translate(
        QKeyEvent(QEvent::KeyPress, Qt::Key_VolumeMute, Qt::NoModifier, 113 + 8, 0, 0)));
    // Linux codes 0 and 120 have no set-1 code; 121 maps to 126, not extended.
    EXPECT_FALSE(KeyEventTranslator::fromLinuxCode(0));
    EXPECT_FALSE(KeyEventTranslator::fromLinuxCode(120));
    EXPECT_EQ(KeyEventTranslator::fromLinuxCode(121), (SetOneCode{126, false}));
}

// A key press under X11 (Linux code + 8) with what the layout typed.
QKeyEvent typedEvent(int linuxCode, int qtKey, const QString& text,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return QKeyEvent(QEvent::KeyPress, qtKey, modifiers, static_cast<quint32>(linuxCode + 8), 0, 0,
                     text);
}

// Other layouts than the US one: the physical key stays, the typed character is the layout's,
// as code page 437 bytes.
TEST(KeyEventTranslator, TypedCharactersFollowTheLayout) {
    // unsendable holds typed text that has no code page 437 byte; typed holds the byte text, or
    // nothing.
    struct Case {
        const char* what;
        QKeyEvent event;
        int scanCode;
        std::optional<std::string> typed;
        std::string unsendable;
    };
    // The scan code follows the physical key (German z on Linux 21 gives 21), and typed holds the
    // layout's character as a byte. The euro and emoji go to unsendable with an empty typed; the
    // dead key also gives an empty typed, while Ctrl+A and F5 give none.
    const Case cases[] = {
        {"German z on the US Y key", typedEvent(21, Qt::Key_Z, "z"), 21, "z", ""},
        {"German Y on the US Z key", typedEvent(44, Qt::Key_Y, "Y", Qt::ShiftModifier), 44, "Y",
         ""},
        {"AltGr+Q gives @", typedEvent(16, Qt::Key_At, "@"), 16, "@", ""},
        {"German # on the US backslash key", typedEvent(43, Qt::Key_NumberSign, "#"), 43, "#", ""},
        {"a umlaut", typedEvent(40, Qt::Key_Adiaeresis, QString::fromUtf8("ä")), 40, "\x84", ""},
        {"sharp s", typedEvent(12, Qt::Key_ssharp, QString::fromUtf8("ß")), 12, "\xE1", ""},
        {"French e acute", typedEvent(3, Qt::Key_Eacute, QString::fromUtf8("é")), 3, "\x82", ""},
        {"euro sign", typedEvent(18, Qt::Key_E, QString::fromUtf8("€")), 18, "", "€"},
        {"an emoji", typedEvent(18, 0, QString::fromUtf8("🙂")), 18, "", "🙂"},
        {"German dead circumflex", typedEvent(41, Qt::Key_Dead_Circumflex, ""), 41, "", ""},
        {"Ctrl+A types no control character",
         typedEvent(30, Qt::Key_A, "\x01", Qt::ControlModifier), 30, std::nullopt, ""},
        {"F5 tells no text", typedEvent(63, Qt::Key_F5, ""), 63, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto key = KeyEventTranslator::translate(c.event);
        ASSERT_TRUE(key) << c.what;
        EXPECT_EQ(key->scanCode, c.scanCode) << c.what;
        EXPECT_EQ(key->typed, c.typed) << c.what;
        EXPECT_EQ(key->unsendable, c.unsendable) << c.what;
    }
}

// A virtual keyboard (an on-screen keyboard, an input method, a test tool) brings its own
// keymap and places its characters at any key code, Esc's too: what it typed decides.
TEST(KeyEventTranslator, VirtualKeyboardsKeymapsDoNotTurnCharactersIntoFunctionKeys) {
    // Esc's code with "A" gives A's scan code 30; Return's text at A's code gives 28; "1" at F1's
    // code gives 2.
    const auto a = KeyEventTranslator::translate(typedEvent(1, Qt::Key_A, "A", Qt::ShiftModifier));
    const auto enter = KeyEventTranslator::translate(typedEvent(30, Qt::Key_Return, "\r"));
    const auto digit = KeyEventTranslator::translate(typedEvent(59, Qt::Key_1, "1"));
    ASSERT_TRUE(a && enter && digit);
    EXPECT_EQ(a->scanCode, 30);
    EXPECT_EQ(a->typed, "A");
    EXPECT_EQ(enter->scanCode, 28);
    EXPECT_EQ(digit->scanCode, 2);
}

// Ctrl and Meta set controlHeld and superHeld alone.
TEST(KeyEventTranslator, ModifiersHeldAndCommittedText) {
    const auto ctrl =
        KeyEventTranslator::translate(typedEvent(44, Qt::Key_Z, "\x1a", Qt::ControlModifier));
    const auto super =
        KeyEventTranslator::translate(typedEvent(38, Qt::Key_L, "l", Qt::MetaModifier));
    ASSERT_TRUE(ctrl && super);
    EXPECT_TRUE(ctrl->controlHeld);
    EXPECT_FALSE(ctrl->altHeld || ctrl->superHeld);
    EXPECT_TRUE(super->superHeld);
    // Committed text, such as from an input method, has no key: scan code 0, and â becomes byte
    // 0x83.
    const KeyEvent composed = KeyEventTranslator::committed(QString::fromUtf8("â"));
    EXPECT_EQ(composed.scanCode, 0);
    EXPECT_EQ(composed.typed, "\x83");
}

// A widget that keeps what the translator made of the events sent to it.
class KeyRecorder : public QWidget {
public:
    std::vector<KeyEvent> pressed;
    std::vector<KeyEvent> released;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (const auto key = KeyEventTranslator::translate(*event))
            pressed.push_back(*key);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (const auto key = KeyEventTranslator::translate(*event))
            released.push_back(*key);
    }
};

// sendEvent delivers at once; the native codes survive delivery, so right Shift keeps scan code 54
// on press and release, and the press keeps Caps Lock from its native state.
TEST(KeyEventTranslator, SentEventsKeepTheirNativeCodes) {
    KeyRecorder widget;
    const PcKey& rightShift = pcKeys[69];
    ASSERT_STREQ(rightShift.name, "RightShift");
    QKeyEvent press = x11Event(rightShift, QEvent::KeyPress, KeyEventTranslator::capsLockBit);
    QKeyEvent release = x11Event(rightShift, QEvent::KeyRelease);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
    ASSERT_EQ(widget.pressed.size(), 1u);
    ASSERT_EQ(widget.released.size(), 1u);
    EXPECT_EQ(widget.pressed[0].scanCode, 54);
    EXPECT_TRUE(widget.pressed[0].capsLock);
    EXPECT_EQ(widget.released[0].scanCode, 54);
}

} // namespace
} // namespace vorn
