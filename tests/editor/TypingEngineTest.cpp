// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TypingEngine.h"

#include "document/SettingsStore.h"
#include "document/TemplateDocument.h"
#include "editor/VirtualKeys.h"
#include "image/KeyTextChecks.h"
#include "image/KeyTextEncoder.h"
#include "support/RecordedMessages.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace vorn {
namespace {

// Builds a key press from its scan code alone. The virtual key comes from usVirtualKey, so one
// scan code can give two keys: pcKey(71) is a keypad digit, while pcKey(71, false, false) is the
// same key acting as a cursor key. Every other KeyEvent field keeps its default.
KeyEvent pcKey(int scanCode, bool extended = false, bool keypadDigits = true) {
    KeyEvent key;
    key.scanCode = scanCode;
    key.extended = extended;
    key.virtualKey = usVirtualKey(scanCode, extended, keypadDigits);
    return key;
}

// Keys by name as the scenarios spell them: a letter or digit stands for its key.
KeyEvent namedKey(const std::string& name) {
    // The map is built once, on the first call. Names ending in "off" pass keypadDigits as false.
    // Pairs such as Ctrl/RCtrl, KPStar/Print and KP7/Home share a scan code and differ only in the
    // extended flag.
    static const std::map<std::string, KeyEvent> named{
        {"Esc", pcKey(1)},
        {"BS", pcKey(14)},
        {"Tab", pcKey(15)},
        {"Enter", pcKey(28)},
        {"Ctrl", pcKey(29)},
        {"RCtrl", pcKey(29, true)},
        {"Shift", pcKey(42)},
        {"RShift", pcKey(54)},
        {"Space", pcKey(57)},
        {"Caps", pcKey(58)},
        {"F1", pcKey(59)},
        {"F10", pcKey(68)},
        {"Home", pcKey(71, true)},
        {"Up", pcKey(72, true)},
        {"Left", pcKey(75, true)},
        {"Right", pcKey(77, true)},
        {"End", pcKey(79, true)},
        {"Down", pcKey(80, true)},
        {"Del", pcKey(83, true)},
        {"KP7", pcKey(71)},
        {"KP7off", pcKey(71, false, false)},
        {"KP4off", pcKey(75, false, false)},
        {"KP9off", pcKey(73, false, false)},
        {"KP5off", pcKey(76, false, false)},
        {"KPStar", pcKey(55)},
        {"Alt", pcKey(56)},
        {"Print", pcKey(55, true)},
        {"Grave", pcKey(41)},
        {"Slash", pcKey(53)},
    };
    // Named keys are looked up first, so only names missing from the map reach the letter and
    // digit rows.
    if (const auto it = named.find(name); it != named.end())
        return it->second;
    // Each row lists its keys from left to right, and firsts holds the scan code of the row's
    // first key. A key's code is that first code plus its position: "e" sits at index 2 of
    // "qwertyuiop", so it gets 16 + 2 = 18.
    static const std::string rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int firsts[] = {2, 16, 30, 44};
    // The size check stops a longer name that happens to be part of a row, such as "qw", from
    // passing as a single key.
    for (int r = 0; r < 4; ++r)
        if (const auto at = rows[r].find(name); name.size() == 1 && at != std::string::npos)
            return pcKey(firsts[r] + static_cast<int>(at));
    // An unknown name fails the test without stopping it and yields a default KeyEvent, so the
    // remaining steps still run.
    ADD_FAILURE() << "no key named " << name;
    return {};
}

// Editing one document through TypingEngine, as the view would.
class Editor {
public:
    // Members are built in declaration order, so settings and messages exist before doc takes
    // them, and doc and state exist before selection takes them. Reordering the fields below would
    // hand these constructors objects not yet built.
    explicit Editor(int model)
        : doc(settings, messages, DocumentPlaces{}, model)
        , selection(doc, state, messages) {
        doc.startNewTemplate();
        // No callback is passed here; UpdatesResetTheSelection is the test that passes one and
        // checks when it runs.
        selection.initialUpdate(nullptr);
    }

    // Clicks the middle of the slot's rectangle, using integer halves of its width and height.
    // Edges are avoided because, as RepaintsWhatChanged shows, a click on the edge of a key cap is
    // not inside it.
    void clickSlot(int slot) {
        const auto [x, y] = doc.layout().slotPos()[slot];
        const auto [w, h] = doc.layout().slotSize()[slot];
        selection.mouseDown(x + w / 2, y + h / 2);
    }
    // The click comes first because selecting a slot resets the caret and sets the key's mode, as
    // SelectingAKeyResetsTheCaretAndSetsItsMode shows. The text and ascii flag written afterwards
    // are what the scenario then works with.
    void select(int slot, const std::string& text, bool ascii) {
        clickSlot(slot);
        doc.setKeyText(state.selectedKey, text);
        state.keyIsAscii[state.selectedKey] = ascii;
    }
    // Steps: key names pressed in turn; "^Name" releases the key; "Name*N" presses it N times;
    // "+Name" presses it with Caps Lock on; "@x,y" clicks at (x, y).
    void run(const std::string& steps) {
        // Steps are split on whitespace, so no step can hold a space. The forms are told apart by
        // the first character and an optional "*".
        std::istringstream in(steps);
        for (std::string step; in >> step;) {
            if (step[0] == '@') {
                // For "@694,340" the comma is at index 4, so substr(1, 3) gives "694" and the text
                // after the comma gives "340".
                const auto comma = step.find(',');
                selection.mouseDown(std::stoi(step.substr(1, comma - 1)),
                                    std::stoi(step.substr(comma + 1)));
                continue;
            }
            if (step[0] == '^') {
                // A release names the key without the "^", and it takes no count and no Caps Lock
                // prefix.
                selection.keyUp(namedKey(step.substr(1)));
                continue;
            }
            int times = 1;
            // "q*90" gives times 90 and cuts the step back to "q". A leading "+" survives the cut,
            // so "+a*2" presses a twice with Caps Lock on.
            if (const auto star = step.find('*'); star != std::string::npos) {
                times = std::stoi(step.substr(star + 1));
                step.resize(star);
            }
            KeyEvent key = namedKey(step[0] == '+' ? step.substr(1) : step);
            // step still starts with "+" here, so the flag is set after the lookup above has
            // stripped the prefix from the name.
            key.capsLock = step[0] == '+';
            // Repeated presses are separate keyDown calls with no release between them, and repeat
            // stays false.
            for (int i = 0; i < times; ++i)
                selection.keyDown(key);
        }
    }

    SettingsStore settings;
    // Records the status lines and messages the engine and document report; the tests compare them
    // as strings such as "beep: ...".
    test::RecordedMessages messages;
    TemplateDocument doc;
    EditingState state;
    // The engine under test; it is built on doc, state and messages and is driven only through its
    // key, mouse and paste calls.
    TypingEngine selection;
};

// Fills key `key` with plain characters until the template has exactly `space` bytes left.
void leaveSpace(TemplateDocument& doc, int key, int space) {
    // Clearing the key first makes spaceLeft count without the key's old text. The key is then
    // filled with spaceLeft() - space plain characters, so with 40 bytes free and space 0 it gets
    // 40 "x"s. An ASSERT inside a helper only returns from the helper; the test goes on.
    doc.setKeyText(key, {});
    doc.setKeyText(key, std::string(static_cast<std::size_t>(doc.spaceLeft() - space), 'x'));
    ASSERT_EQ(doc.spaceLeft(), space);
}

// Marks an expectation that is not compared. For caretColumn before the steps, it means the column
// starts equal to the caret index.
constexpr int unchecked = -1;

// Scenarios set these fields with designated initializers, which must follow this declaration
// order. Expectations whose default is a value are still enforced, so every scenario checks the
// warning and the message count.
struct Scenario {
    const char* name;
    const char* steps;
    const char* text = ""; // the selected key's text before the steps
    bool ascii = true;     // its mode
    bool decimal = false;  // shown in the decimal display
    int model = 2013;
    int slot = 0;       // the key selected before the steps
    int caretIndex = 0; // the caret before the steps (column follows the index)
    int caretColumn = unchecked;
    // Runs on the document before the key is selected, so the text and mode that select writes
    // come after it.
    std::function<void(TemplateDocument&)> prepare = nullptr;
    // After the steps:
    const char* expectText = nullptr; // the first selected key's text
    int expectIndex = unchecked;
    int expectColumn = unchecked;
    int expectDisplayIndex = unchecked;
    int expectSlot = unchecked;
    bool expectWarning = false;
    int expectMessages = 0;
    // Runs last, after every other expectation, with read-only access to the document.
    std::function<void(const TemplateDocument&)> check = nullptr;
};

class Typing : public ::testing::TestWithParam<Scenario> {};

// Each scenario gets its own Editor, so no engine or document state carries over between
// parameters.
TEST_P(Typing, Scenario) {
    const Scenario& s = GetParam();
    Editor editor(s.model);
    if (s.prepare)
        s.prepare(editor.doc);
    editor.select(s.slot, s.text, s.ascii);
    // The key is taken before the steps because arrows or clicks may select another slot;
    // expectText is checked on this first key.
    const int key = editor.state.selectedKey;
    editor.state.caretIndex = s.caretIndex;
    editor.state.caretColumn = s.caretColumn == unchecked ? s.caretIndex : s.caretColumn;
    // Set after select, because clicking a slot other than the selected one turns the decimal
    // display off.
    editor.state.decimalDisplay = s.decimal;

    editor.run(s.steps);

    const EditingState& st = editor.state;
    if (s.expectText) {
        EXPECT_EQ(editor.doc.keyText()[key], s.expectText);
    }
    // Index, column and display index are compared only where the scenario gives a value. A
    // failure prints all three, so the whole caret state shows at once.
    for (const auto& [expected, actual] : {std::pair{s.expectIndex, st.caretIndex},
                                           {s.expectColumn, st.caretColumn},
                                           {s.expectDisplayIndex, st.caretDisplayIndex}}) {
        if (expected != unchecked) {
            EXPECT_EQ(actual, expected) << "caret index, column, display index: " << st.caretIndex
                                        << ' ' << st.caretColumn << ' ' << st.caretDisplayIndex;
        }
    }
    // Without expectSlot, the selection must end where it started. In every scenario exactly one
    // slot is highlighted, and it is the selected one.
    EXPECT_EQ(st.selectedSlot, s.expectSlot == unchecked ? s.slot : s.expectSlot);
    EXPECT_EQ(std::ranges::count(st.slotHighlight, true), 1);
    EXPECT_TRUE(st.slotHighlight[st.selectedSlot]);
    // Both default to none, so a scenario that does not mention them fails on any red warning line
    // or message box.
    EXPECT_EQ(st.invalidTextWarning, s.expectWarning);
    EXPECT_EQ(editor.messages.messages.size(), static_cast<std::size_t>(s.expectMessages));
    if (s.check)
        s.check(editor.doc);
}

// What "q*90" must leave in the key.
const std::string ninety(90, 'q');
// A line longer than the 86 columns the content line shows.
const std::string hundred = [] {
    std::string line;
    for (int i = 0; i < 10; ++i)
        line += "0123456789";
    return line;
}();
// Typing "a" with the caret at index 90 puts it after the first 90 digits.
const std::string hundredTypedAt90 = hundred.substr(0, 90) + "a" + hundred.substr(90);
// The inserted "[F1]" is four characters long, which moves the caret from 84 to 88.
const std::string hundredF1At84 = hundred.substr(0, 84) + "[F1]" + hundred.substr(84);
// Backspace with the caret at 90 removes the character at index 89.
const std::string hundredWithout89 = hundred.substr(0, 89) + hundred.substr(90);
const std::string eightyFour(84, 'q');
// Each A takes four cells there, matching the step from caret index 1 to display index 4 in
// DecimalRightMovesByTokens. Token index n therefore shows at 4n, so index 23 is display index 92.
const std::string thirtyA(30, 'A'); // 120 characters in the decimal display

// Ninety q's leave index 90 but column 85, the last of the 86 columns shown. "Esc F1" at index 84
// and column 83 moves the index by four to 88, while the column, which would reach 87, stops at
// 85. Backspace at index 90, column 85 gives 89 and 84. In decimal mode, End then Left on "Ab[CR]"
// lands on index 2, cell 8, the start of the last token. Each name becomes the test's suffix, so
// names must stay unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    TypingEngine, Typing,
    ::testing::Values(
        Scenario{.name = "EscEscF1InScanModeGivesBothWords",
                 .steps = "Esc Esc F1",
                 .ascii = false,
                 .expectText = "[ESC][F1]",
                 .expectIndex = 9,
                 .expectColumn = 9},
        Scenario{.name = "EscShiftGivesShiftWordAndLowerCaseAfter",
                 .steps = "Esc Shift a ^Shift Shift a",
                 .expectText = "[Shift]aA"},
        Scenario{.name = "NinetyCharactersScrollTheLine",
                 .steps = "q*90",
                 .expectText = ninety.c_str(),
                 .expectIndex = 90,
                 .expectColumn = 85},
        Scenario{.name = "LeftAtColumn0Scrolls",
                 .steps = "Left",
                 .text = "abcdefghijklmnop",
                 .caretIndex = 10,
                 .caretColumn = 0,
                 .expectIndex = 9,
                 .expectColumn = 0},
        Scenario{.name = "LeftAtColumn0OfALongLineScrollsAndRightComesBack",
                 .steps = "Left Left Right",
                 .text = hundred.c_str(),
                 .caretIndex = 20,
                 .caretColumn = 0,
                 .expectIndex = 19,
                 .expectColumn = 1},
        Scenario{.name = "RightFromColumn84StopsAtColumn85",
                 .steps = "Right Right Right",
                 .text = hundred.c_str(),
                 .caretIndex = 84,
                 .expectIndex = 87,
                 .expectColumn = 85},
        Scenario{.name = "RightAtColumn85ScrollsTheLine",
                 .steps = "Right",
                 .text = hundred.c_str(),
                 .caretIndex = 90,
                 .caretColumn = 85,
                 .expectIndex = 91,
                 .expectColumn = 85},
        Scenario{.name = "RightAtTheEndOfAScrolledLineStays",
                 .steps = "Right",
                 .text = hundred.c_str(),
                 .caretIndex = 100,
                 .caretColumn = 85,
                 .expectIndex = 100,
                 .expectColumn = 85},
        Scenario{.name = "EndOfALongLineIsColumn85",
                 .steps = "End Right",
                 .text = hundred.c_str(),
                 .expectIndex = 100,
                 .expectColumn = 85},
        Scenario{.name = "EndOfALineOf84IsColumn84",
                 .steps = "End",
                 .text = eightyFour.c_str(),
                 .expectIndex = 84,
                 .expectColumn = 84},
        Scenario{.name = "TypingAtColumn85KeepsTheColumn",
                 .steps = "a",
                 .text = hundred.c_str(),
                 .caretIndex = 90,
                 .caretColumn = 85,
                 .expectText = hundredTypedAt90.c_str(),
                 .expectIndex = 91,
                 .expectColumn = 85},
        Scenario{.name = "AWordTypedAtColumn83StopsTheColumnAt85",
                 .steps = "Esc F1",
                 .text = hundred.c_str(),
                 .caretIndex = 84,
                 .caretColumn = 83,
                 .expectText = hundredF1At84.c_str(),
                 .expectIndex = 88,
                 .expectColumn = 85},
        Scenario{.name = "BackspaceAtColumn85",
                 .steps = "BS",
                 .text = hundred.c_str(),
                 .caretIndex = 90,
                 .caretColumn = 85,
                 .expectText = hundredWithout89.c_str(),
                 .expectIndex = 89,
                 .expectColumn = 84},
        Scenario{.name = "DecimalRightAtColumn85ScrollsByTokens",
                 .steps = "@694,340 Right Right",
                 .text = thirtyA.c_str(),
                 .decimal = true,
                 .expectIndex = 23,
                 .expectColumn = 85,
                 .expectDisplayIndex = 92},
        Scenario{.name = "BackspaceAtColumn0RemovesNothing",
                 .steps = "Left BS",
                 .text = "abcdefghijklmnop",
                 .caretIndex = 10,
                 .caretColumn = 0,
                 .expectText = "abcdefghijklmnop",
                 .expectIndex = 9,
                 .expectColumn = 0},
        Scenario{.name = "ClickOnEnterUpperPartSelectsItsLowerPart",
                 .steps = "@500,180",
                 .model = 2014,
                 .expectSlot = 41},
        Scenario{.name = "UnknownModelTakesTheEnterRuleToo",
                 .steps = "@475,185",
                 .model = 2077,
                 .expectSlot = 41},
        Scenario{
            .name = "TrModelHasNoEnterRule", .steps = "@150,180", .model = 2018, .expectSlot = 28},
        Scenario{.name = "InvalidTextKeepsSelectionWithBoxOnClick",
                 .steps = "@68,152",
                 .text = "[Nope]",
                 .ascii = false,
                 .expectMessages = 1},
        Scenario{.name = "InvalidTextKeepsSelectionWithRedLineOnArrow",
                 .steps = "Up",
                 .text = "[Nope]",
                 .ascii = false,
                 .expectWarning = true},
        Scenario{
            .name = "NextKeyClearsTheRedLine", .steps = "Up End", .text = "[Nope]", .ascii = false},
        Scenario{.name = "DecimalDisplayIgnoresLetters",
                 .steps = "a b Enter",
                 .text = "Ab",
                 .decimal = true,
                 .expectText = "Ab",
                 .expectIndex = 0,
                 .expectDisplayIndex = 0},
        Scenario{.name = "DecimalRightMovesByTokens",
                 .steps = "Right",
                 .text = "Ab[CR]",
                 .decimal = true,
                 .expectIndex = 1,
                 .expectColumn = 4,
                 .expectDisplayIndex = 4},
        Scenario{.name = "DecimalLeftFromTheEndStopsAtTheLastToken",
                 .steps = "End Left",
                 .text = "Ab[CR]",
                 .decimal = true,
                 .expectIndex = 2,
                 .expectColumn = 8,
                 .expectDisplayIndex = 8},
        Scenario{.name = "DecimalBackspaceRemovesAWholeFunctionWord",
                 .steps = "End BS",
                 .text = "Ab[CR]",
                 .decimal = true,
                 .expectText = "Ab",
                 .expectIndex = 2,
                 .expectColumn = 8,
                 .expectDisplayIndex = 8},
        Scenario{.name = "DecimalDeleteRemovesTheTokenAtTheCaret",
                 .steps = "Right Del Del",
                 .text = "A[CR]b",
                 .decimal = true,
                 .expectText = "A",
                 .expectIndex = 1,
                 .expectDisplayIndex = 4},
        Scenario{.name = "SpaceLeft1StillInsertsALongWord",
                 .steps = "Esc RCtrl ^RCtrl",
                 .ascii = false,
                 .prepare = [](TemplateDocument& doc) { leaveSpace(doc, 100, 1); },
                 .expectText = "[RightCtrl]",
                 .check = [](const TemplateDocument& doc) { EXPECT_LT(doc.spaceLeft(), 0); }},
        Scenario{
            .name = "NoSpaceDropsTyping",
            .steps = "a Esc F1",
            .prepare = [](TemplateDocument& doc) { leaveSpace(doc, 100, 0); },
            .expectText = "",
            .check =
                [](const TemplateDocument& doc) {
                    // After the refused typing, key 13 must be neither defined nor blank.
                    EXPECT_FALSE(doc.keyDefined()[13] || doc.keyBlank()[13]);
                }},
        Scenario{.name = "Key160BackspaceEmptiesKey121",
                 .steps = "End BS",
                 .text = "x",
                 .slot = 123,
                 .expectText = "",
                 .check = [](const TemplateDocument& doc) { EXPECT_EQ(doc.keyText()[121], ""); }},
        Scenario{
            .name = "Key160EscBackspaceIsAWordNotADeletion",
            .steps = "Esc BS",
            .text = "x",
            .slot = 123,
            .prepare = [](TemplateDocument& doc) { doc.setKeyText(121, "old"); },
            .expectText = "[Backspace]x",
            .check = [](const TemplateDocument& doc) { EXPECT_EQ(doc.keyText()[121], "old"); }},
        Scenario{.name = "UpWithoutShiftMovesTheSelection", .steps = "Up", .expectSlot = 77},
        Scenario{.name = "LeftWithoutShiftMovesOnlyTheCaret",
                 .steps = "Left",
                 .text = "ab",
                 .caretIndex = 2,
                 .expectIndex = 1,
                 .expectColumn = 1},
        Scenario{.name = "ShiftLeftMovesTheSelection",
                 .steps = "Shift Left",
                 .expectIndex = 0,
                 .expectSlot = 119},
        Scenario{.name = "EscShiftLeavesShiftUnheld",
                 .steps = "Esc Shift Left",
                 .text = "ab",
                 .caretIndex = 2,
                 .expectText = "ab[Shift]",
                 .expectIndex = 8},
        Scenario{.name = "CapsLockAndShiftCancelOnLetters",
                 .steps = "+a Shift +a 1 ^Shift 1",
                 .expectText = "Aa!1"},
        Scenario{.name = "AsciiModeTableA",
                 .steps = "Shift Grave Slash ^Shift Grave Enter KPStar Space",
                 .expectText = "~?`[CR]* "},
        Scenario{.name = "ScanModeTableB",
                 .steps = "Shift a 1 Grave Enter Space KPStar KP9off",
                 .ascii = false,
                 .expectText = "[A][1][`][Enter][Space][PAD*][!]"},
        Scenario{.name = "EscEAndEscFGiveTheirCodes",
                 .steps = "Esc e Esc f e",
                 .ascii = false,
                 .expectText = "[0E0][0F0][E]"},
        Scenario{.name = "KeypadDigitsKeepEscPending",
                 .steps = "Esc KP7 F1",
                 .ascii = false,
                 .expectText = "[PAD7][F1]"},
        Scenario{.name = "KeypadWithoutNumLockMovesTheCaret",
                 .steps = "KP7off KP4off KP5off",
                 .text = "ab",
                 .caretIndex = 2,
                 .expectText = "5ab",
                 .expectIndex = 1},
        Scenario{.name = "KeysWithoutMeaningTypeNothing",
                 .steps = "Tab Ctrl F1 KP9off Caps",
                 .text = "ab",
                 .expectText = "ab",
                 .expectIndex = 0},
        Scenario{.name = "PlatformKeysDoNothing",
                 .steps = "Esc F10 Print F1",
                 .ascii = false,
                 .expectText = "[F1]"},
        Scenario{.name = "DeleteAndEnd",
                 .steps = "Del End",
                 .text = "abc",
                 .expectText = "bc",
                 .expectIndex = 2,
                 .expectColumn = 2},
        Scenario{.name = "ClickInTheBoxPlacesTheCaretAtTheEnd",
                 .steps = "@400,340",
                 .text = "abcdef",
                 .expectIndex = 6,
                 .expectColumn = 6},
        Scenario{.name = "ClickInTheBoxPlacesTheCaretOnACell",
                 .steps = "@120,340",
                 .text = "abcdef",
                 .caretIndex = 5,
                 .expectIndex = 3,
                 .expectColumn = 3},
        Scenario{.name = "ClickBehindAScrolledLineStaysInTheText",
                 .steps = "@172,340",
                 .text = "abcdefghijklmnop",
                 .caretIndex = 10,
                 .caretColumn = 2,
                 .expectIndex = 16,
                 .expectColumn = 8},
        Scenario{.name = "DecimalClickSnapsToATokenStart",
                 .steps = "@120,340",
                 .text = "Ab",
                 .decimal = true,
                 .expectIndex = 0,
                 .expectColumn = 0,
                 .expectDisplayIndex = 0},
        Scenario{.name = "DecimalClickOnTheSecondToken",
                 .steps = "@134,340",
                 .text = "Ab",
                 .decimal = true,
                 .expectIndex = 1,
                 .expectColumn = 4,
                 .expectDisplayIndex = 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Clicking the already selected slot 0 resets the caret but keeps the decimal display. Clicking
// slot 5, whose key holds "[F1]", selects that key in scan-code mode and turns the decimal display
// off.
TEST(TypingEngine, SelectingAKeyResetsTheCaretAndSetsItsMode) {
    Editor editor(2013);
    // slotKey maps a slot to its key number, so the word is written on the key behind slot 5
    // before that slot is clicked.
    editor.doc.setKeyText(editor.doc.layout().slotKey()[5], "[F1]");
    editor.state.caretIndex = editor.state.caretColumn = 3;
    editor.state.decimalDisplay = true;
    editor.clickSlot(0); // the selected key again keeps the decimal display
    EXPECT_TRUE(editor.state.decimalDisplay);
    // Both values are non-negative, so a zero sum means both were reset.
    EXPECT_EQ(editor.state.caretIndex + editor.state.caretColumn, 0);
    editor.clickSlot(5);
    EXPECT_EQ(editor.state.selectedKey, editor.doc.layout().slotKey()[5]);
    EXPECT_FALSE(editor.state.keyIsAscii[editor.state.selectedKey]);
    EXPECT_FALSE(editor.state.decimalDisplay);
}

// Each call returns what the view must redraw. A click in the content box redraws only the box. A
// click that selects another slot, here slot 1 at x 100, redraws the view. Clicks that hit
// nothing, including the exact left edge of slot 0, redraw nothing.
TEST(TypingEngine, RepaintsWhatChanged) {
    Editor editor(2013);
    EXPECT_EQ(editor.selection.mouseDown(200, 340), Repaint::contentBox);
    EXPECT_EQ(editor.selection.mouseDown(10, 10), Repaint::nothing);
    // Edges of a key cap are not inside it: slot 0 spans x 55..82.
    EXPECT_EQ(editor.selection.mouseDown(55, 150), Repaint::nothing);
    EXPECT_EQ(editor.selection.mouseDown(95, 340), Repaint::nothing);
    EXPECT_EQ(editor.selection.mouseDown(100, 150), Repaint::view);
    EXPECT_EQ(editor.state.selectedSlot, 1);
    // Tab types nothing in ASCII mode yet still asks for a view repaint. Releasing a Shift that
    // was never pressed asks for none, and so does pressing Alt without Esc.
    EXPECT_EQ(editor.selection.keyDown(namedKey("Tab")), Repaint::view);
    EXPECT_EQ(editor.selection.keyUp(namedKey("Shift")), Repaint::nothing);
    EXPECT_EQ(editor.selection.keyDown(namedKey("Alt")), Repaint::nothing);
}

// Modified means a key text changed: keys that change no text leave the template as it was,
// and a character typed and deleted again leaves it unmodified.
TEST(TypingEngine, OnlyAChangedTextMakesTheTemplateModified) {
    // Each case runs on a fresh editor, on the default slot and key.
    struct Case {
        const char* steps;
        bool modified;
    };
    // "a BS" types a character and removes it, ending on the same text. "a b Left Del" moves back
    // over b and deletes it, leaving "a". Enter inserts "[CR]".
    for (const Case& c : {Case{"Ctrl ^Ctrl Shift ^Shift Right Left Up Down Home End Esc", false},
                          Case{"a BS", false}, Case{"a b Left Del", true}, Case{"Enter", true}}) {
        Editor editor(2013);
        editor.run(c.steps);
        EXPECT_EQ(editor.doc.isModified(), c.modified) << c.steps;
        // None of these key sequences may produce a message or status line.
        EXPECT_TRUE(editor.messages.messages.empty()) << c.steps;
    }
}

// With no byte left, "a" is refused. Esc itself is not refused, but the F1 word it leads to is.
// Left and Backspace on the empty key change nothing and report nothing, which gives exactly two
// refusals.
TEST(TypingEngine, TypingWithoutSpaceBeepsAndSaysSo) {
    Editor editor(2013);
    leaveSpace(editor.doc, 100, 0);
    editor.run("a Esc F1 Left BS");
    EXPECT_EQ(editor.doc.keyText()[editor.state.selectedKey], "");
    const std::string refusal = "beep: No space left in the template";
    EXPECT_EQ(editor.messages.statuses, (std::vector<std::string>{refusal, refusal}));
}

TEST(TypingEngine, AutoRepeatedCapsLockIsAnOrdinaryKey) {
    Editor editor(2013);
    // Scan-code mode is set directly, without a click, so the key keeps its empty text.
    editor.state.keyIsAscii[editor.state.selectedKey] = false;
    KeyEvent caps = namedKey("Caps");
    // The first press types nothing. Only the auto-repeated second press inserts a single
    // bracketed token, written below as a byte escape.
    editor.selection.keyDown(caps);
    caps.repeat = true;
    editor.selection.keyDown(caps);
    EXPECT_EQ(editor.doc.keyText()[editor.state.selectedKey], "[\x14]");
}

// documentUpdated puts the selection back on slot 0 with the caret at 0 and clears the pending Esc
// and held Shift, while the decimal display and per-key modes stay. initialUpdate with a callback
// also turns the display off, and afterwards the key behind slot 9, set to scan-code mode with
// plain text, is in ASCII mode again.
TEST(TypingEngine, UpdatesResetTheSelection) {
    Editor editor(2016);
    editor.select(9, "abc", false);
    // These keys move the caret away from 0 and, after Esc, insert "[Shift]", so the update has
    // state to undo.
    editor.run("End Esc Shift");
    editor.state.decimalDisplay = true;
    editor.selection.documentUpdated();
    EXPECT_EQ(editor.state.selectedSlot, 0);
    EXPECT_EQ(editor.state.selectedKey, editor.doc.layout().slotKey()[0]);
    EXPECT_EQ(editor.state.caretIndex, 0);
    EXPECT_FALSE(editor.state.escPending || editor.state.shiftHeld);
    EXPECT_TRUE(editor.state.decimalDisplay);
    EXPECT_FALSE(editor.state.keyIsAscii[editor.doc.layout().slotKey()[9]]);

    bool detected = false;
    // The callback runs during initialUpdate, and the check inside it shows the decimal display is
    // already off at that point.
    editor.selection.initialUpdate([&] {
        detected = true;
        EXPECT_FALSE(editor.state.decimalDisplay); // the resets come first
    });
    EXPECT_TRUE(detected);
    EXPECT_TRUE(editor.state.keyIsAscii[editor.doc.layout().slotKey()[9]]);
}

// What a key did to "abcd" with the caret at 2, on slot 0 of VQ5040.
struct KeyOutcome {
    // The defaults describe a key press that did nothing: "abcd", caret 2, slot 0, no Shift held
    // and no Esc pending. The constants below change only what a key moved.
    const char* text = "abcd";
    int caretIndex = 2;
    int slot = 0;
    bool shiftHeld = false;
    bool escPending = false;
};

constexpr KeyOutcome unchanged{};
constexpr KeyOutcome caretStart{.caretIndex = 0};
constexpr KeyOutcome caretEnd{.caretIndex = 4};
constexpr KeyOutcome caretLeft{.caretIndex = 1};
constexpr KeyOutcome caretRight{.caretIndex = 3};
// Moving the selection to another slot also puts the caret at 0.
constexpr KeyOutcome selectionUp{.caretIndex = 0, .slot = 77};
constexpr KeyOutcome selectionDown{.caretIndex = 0, .slot = 15};

// The text is read from slot 0's key even when the selection moved, because the keys were pressed
// while that key was selected.
void expectOutcome(const Editor& editor, const KeyOutcome& expected) {
    EXPECT_EQ(editor.doc.keyText()[editor.doc.layout().slotKey()[0]], expected.text);
    EXPECT_EQ(editor.state.caretIndex, expected.caretIndex);
    EXPECT_EQ(editor.state.selectedSlot, expected.slot);
    EXPECT_EQ(editor.state.shiftHeld, expected.shiftHeld);
    EXPECT_EQ(editor.state.escPending, expected.escPending);
}

// Presses `keys` on "abcd" with the caret at 2, in ASCII or scan-code mode; `releaseLast`
// releases the last of them.
void expectKeysGive(std::initializer_list<KeyEvent> keys, bool ascii, const KeyOutcome& expected,
                    bool releaseLast = false) {
    // A fresh editor for each call keeps a pending Esc or held Shift from leaking from one row
    // into the next.
    Editor editor(2013);
    editor.select(0, "abcd", ascii);
    editor.state.caretIndex = editor.state.caretColumn = 2;
    for (const KeyEvent& key : keys)
        editor.selection.keyDown(key);
    // Only the last key is released; that release is when Ctrl, Alt and the Windows keys give
    // their word after Esc. keys must not be empty here.
    if (releaseLast)
        editor.selection.keyUp(*(keys.end() - 1));
    expectOutcome(editor, expected);
}

// Every special key: after Esc it inserts its key word (Ctrl, Alt and the Windows keys at their
// release), without Esc it acts.
TEST(TypingTables, SpecialKeysGiveTheirWordAfterEscAndActWithout) {
    struct Row {
        int scanCode;
        bool extended;
        const char* word;
        KeyOutcome action;
    };
    // Each row gives a key's scan code and extended flag, the word it inserts after Esc, and what
    // it does to "abcd" without Esc. Backspace at caret 2 removes "b", leaving "acd" with the
    // caret at 1. Delete removes "c", leaving "abd". The vertical arrows move the selection.
    const Row rows[] = {
        {1, false, "[ESC]", {.escPending = true}},
        {14, false, "[Backspace]", {.text = "acd", .caretIndex = 1}},
        {15, false, "[Tab]", unchanged},
        {29, false, "[Ctrl]", unchanged},
        {29, true, "[RightCtrl]", unchanged},
        {42, false, "[Shift]", {.shiftHeld = true}},
        {54, false, "[RightShift]", {.shiftHeld = true}},
        {58, false, "[CapsLock]", unchanged},
        {59, false, "[F1]", unchanged},
        {60, false, "[F2]", unchanged},
        {61, false, "[F3]", unchanged},
        {62, false, "[F4]", unchanged},
        {63, false, "[F5]", unchanged},
        {64, false, "[F6]", unchanged},
        {65, false, "[F7]", unchanged},
        {66, false, "[F8]", unchanged},
        {67, false, "[F9]", unchanged},
        {87, false, "[F11]", unchanged},
        {88, false, "[F12]", unchanged},
        {69, false, "[PauseBreak]", unchanged},
        {70, false, "[ScrollLk]", unchanged},
        {69, true, "[NumLock]", unchanged},
        {71, true, "[Home]", caretStart},
        {79, true, "[End]", caretEnd},
        {73, true, "[PageUp]", unchanged},
        {81, true, "[PageDown]", unchanged},
        {82, true, "[Insert]", unchanged},
        {83, true, "[Delete]", {.text = "abd"}},
        {72, true, "[ArrowUp]", selectionUp},
        {80, true, "[ArrowDown]", selectionDown},
        {75, true, "[ArrowLeft]", caretLeft},
        {77, true, "[ArrowRight]", caretRight},
        {91, true, "[Win]", unchanged},
        {92, true, "[RightWin]", unchanged},
        {93, true, "[Menu]", unchanged},
        {56, false, "[Alt]", unchanged},
        {56, true, "[RightAlt]", unchanged},
    };
    const KeyEvent esc = pcKey(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        const KeyEvent key = pcKey(row.scanCode, row.extended);
        // For "[F1]", the expected text is "ab[F1]cd" with the caret at 2 + 4 = 6.
        const std::string typed = std::string("ab") + row.word + "cd";
        // Esc stays pending after its own word.
        const KeyOutcome inserted{.text = typed.c_str(),
                                  .caretIndex = static_cast<int>(2 + std::strlen(row.word)),
                                  .escPending = row.scanCode == 1};
        // Every row must behave the same in both modes. The release after the word must add
        // nothing for keys that give their word at the press.
        for (const bool ascii : {true, false}) {
            expectKeysGive({esc, key}, ascii, inserted, /*releaseLast=*/true);
            expectKeysGive({key}, ascii, row.action);
        }
    }
}

// The keypad keys that double as cursor keys: the digit in ASCII mode, the keypad word in
// scan-code mode (Esc staying pending either way), else the cursor function.
TEST(TypingTables, KeypadCursorKeysGiveTheirDigitOrWordOrMove) {
    struct Row {
        int scanCode;
        const char* asciiText;
        const char* scanText;
        KeyOutcome cursor;
    };
    // Each row gives the keypad scan code, the digit ASCII mode types, the word scan-code mode
    // types after Esc, and the cursor action with Num Lock off. For example, 71 moves the caret to
    // the start and 72 moves the selection up.
    const Row rows[] = {
        {71, "ab7cd", "ab[PAD7]cd", caretStart}, {72, "ab8cd", "ab[PAD8]cd", selectionUp},
        {75, "ab4cd", "ab[PAD4]cd", caretLeft},  {77, "ab6cd", "ab[PAD6]cd", caretRight},
        {79, "ab1cd", "ab[PAD1]cd", caretEnd},   {80, "ab2cd", "ab[PAD2]cd", selectionDown},
    };
    const KeyEvent esc = pcKey(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scanCode);
        const KeyEvent digit = pcKey(row.scanCode, false, true);
        const KeyEvent cursor = pcKey(row.scanCode, false, false);
        // A digit inserted at 2 leaves the caret at 3. With Esc before it, the digit is still
        // typed and Esc stays pending.
        expectKeysGive({digit}, true, {.text = row.asciiText, .caretIndex = 3});
        expectKeysGive({esc, digit}, true,
                       {.text = row.asciiText, .caretIndex = 3, .escPending = true});
        // The word ends two characters before the end of the expected text: "ab[PAD7]cd" has 10
        // characters, so the caret lands at 8.
        const int wordEnd = static_cast<int>(std::strlen(row.scanText)) - 2;
        expectKeysGive({esc, digit}, false,
                       {.text = row.scanText, .caretIndex = wordEnd, .escPending = true});
        // Without Num Lock the key acts only as a cursor key, in both modes.
        for (const bool ascii : {true, false})
            expectKeysGive({cursor}, ascii, row.cursor);
    }
}

// What the ordinary keys type: the character of each key unshifted and shifted in ASCII mode
// (letters shifted by exactly one of Shift and Caps Lock), and its key word in scan-code mode.
TEST(TypingTables, OrdinaryKeysTypeTheirCharacterOrWord) {
    struct Row {
        int scanCode;
        bool extended;
        bool numLock;
        std::string plain;
        std::string shifted;
        std::string word;
    };
    // Rows give the scan code, the extended flag, the keypadDigits value, the unshifted and
    // shifted ASCII text, and the scan-code word. Enter and the keypad keys type the same with and
    // without Shift.
    std::vector<Row> rows = {
        {2, false, true, "1", "!", "[1]"},
        {3, false, true, "2", "@", "[2]"},
        {4, false, true, "3", "#", "[3]"},
        {5, false, true, "4", "$", "[4]"},
        {6, false, true, "5", "%", "[5]"},
        {7, false, true, "6", "^", "[6]"},
        {8, false, true, "7", "&", "[7]"},
        {9, false, true, "8", "*", "[8]"},
        {10, false, true, "9", "(", "[9]"},
        {11, false, true, "0", ")", "[0]"},
        {12, false, true, "-", "_", "[-]"},
        {13, false, true, "=", "+", "[=]"},
        {26, false, true, "[", "{", "[{]"},
        {27, false, true, "]", "}", "[}]"},
        {39, false, true, ";", ":", "[;]"},
        {40, false, true, "'", "\"", "[']"},
        {41, false, true, "`", "~", "[`]"},
        {43, false, true, "\\", "|", "[\\]"},
        {51, false, true, ",", "<", "[,]"},
        {52, false, true, ".", ">", "[.]"},
        {53, false, true, "/", "?", "[/]"},
        {57, false, true, " ", " ", "[Space]"},
        {28, false, true, "[CR]", "[CR]", "[Enter]"},
        {28, true, true, "[CR]", "[CR]", "[Enter]"},
        // The keypad with Num Lock on, and its keys that type the same in every state.
        {82, false, true, "0", "0", "[PAD0]"},
        {79, false, true, "1", "1", "[PAD1]"},
        {80, false, true, "2", "2", "[PAD2]"},
        {81, false, true, "3", "3", "[PAD3]"},
        {75, false, true, "4", "4", "[PAD4]"},
        {76, false, true, "5", "5", "[PAD5]"},
        {77, false, true, "6", "6", "[PAD6]"},
        {71, false, true, "7", "7", "[PAD7]"},
        {72, false, true, "8", "8", "[PAD8]"},
        {73, false, true, "9", "9", "[PAD9]"},
        {55, false, true, "*", "*", "[PAD*]"},
        {78, false, true, "+", "+", "[PAD+]"},
        {74, false, true, "-", "-", "[PAD-]"},
        {83, false, true, ".", ".", "[PAD.]"},
        {53, true, true, "/", "/", "[PAD/]"},
        {76, false, false, "5", "5", "[PAD5]"},
    };
    // Letter rows are appended from the keyboard rows. "q" at scan code 16 gives "q", "Q" and
    // "[Q]", and each following letter takes the next code.
    for (const auto& [letters, first] :
         {std::pair{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}}) {
        for (int i = 0; letters[i]; ++i) {
            // The upper-case letter comes from the ASCII offset between 'a' and 'A'.
            const char upper = static_cast<char>(letters[i] - 'a' + 'A');
            rows.push_back({first + i, false, true, std::string(1, letters[i]),
                            std::string(1, upper), std::string("[") + upper + "]"});
        }
    }
    for (const Row& row : rows) {
        // key is not const because capsLock is changed on each pass below.
        KeyEvent key = pcKey(row.scanCode, row.extended, row.numLock);
        SCOPED_TRACE(row.word);
        // Only single lower-case letters count. "[CR]" is longer, and digits and punctuation fall
        // outside a to z.
        const bool letter = row.plain.size() == 1 && row.plain[0] >= 'a' && row.plain[0] <= 'z';
        for (const bool caps : {false, true}) {
            key.capsLock = caps;
            // Caps Lock flips only letters. With it on, "q" gives "Q" unshifted and "q" shifted,
            // while the "1" key still gives "1" and "!".
            const bool capsShifts = letter && caps;
            // The second argument of asciiModeText is whether Shift is held, as the two
            // expectations show.
            EXPECT_EQ(asciiModeText(key, false), capsShifts ? row.shifted : row.plain);
            EXPECT_EQ(asciiModeText(key, true), capsShifts ? row.plain : row.shifted);
            // The scan-code word is the same with Caps Lock on or off.
            EXPECT_EQ(scanModeWord(key), row.word);
        }
    }
}

TEST(TypingTables, EveryKeyWordTypedIsAScanCodeWord) {
    // Scans codes 1 to 127, plain and extended. The find functions give a pointer that is null
    // where a code has no entry, so only existing entries are checked.
    for (int code = 1; code < 128; ++code) {
        for (const bool extended : {false, true}) {
            if (const SpecialKey* special = findSpecialKey(code, extended)) {
                EXPECT_TRUE(isScanText(special->word)) << special->word;
            }
            if (const KeypadCursorKey* keypad = findKeypadCursorKey(code, extended)) {
                EXPECT_TRUE(isScanText(keypad->word)) << keypad->word;
            }
            // Keys of Table A have words of Table B; the others stand for their code. The
            // keypad separator's "[PAD,]" names no scan code: leaving the key refuses it.
            const KeyEvent key = pcKey(code, extended);
            // Only keys that type something in ASCII mode are checked here, so keys with no ASCII
            // text need no scan-code word.
            if (!asciiModeText(key, false).empty() && key.virtualKey != vk::separator) {
                EXPECT_TRUE(isScanText(scanModeWord(key))) << code << ' ' << scanModeWord(key);
            }
        }
    }
}

// A key press of another layout than the US one: the physical key and what the layout typed.
KeyEvent typedKey(int scanCode, std::optional<std::string> typed, std::string unsendable = {}) {
    // A typed text of nullopt is a press for which the platform gave no text; the tests expect the
    // US table to be used then. unsendable holds a character the keyboard cannot send.
    KeyEvent key = pcKey(scanCode);
    key.typed = std::move(typed);
    key.unsendable = std::move(unsendable);
    return key;
}

// Takes the key by value and returns a copy with Ctrl marked as held.
KeyEvent withControl(KeyEvent key) {
    key.controlHeld = true;
    return key;
}

// ASCII mode takes the character the user's layout typed; scan-code mode names the physical
// key; Enter, the keypad and the Esc prefix keep their own rules.
TEST(TypingEngine, TypedCharactersFollowTheLayoutInAsciiModeOnly) {
    struct Case {
        const char* what;
        std::vector<KeyEvent> keys;
        const char* ascii;
        const char* scan;
    };
    // Scan code 83 with keypad digits is the keypad's decimal key. In ASCII mode its typed comma
    // gives way to "." under the keypad's own rule.
    KeyEvent keypadComma = pcKey(83); // a German keypad's decimal key types a comma
    keypadComma.typed = ",";
    // Only typed is set, so no physical key stands behind the event: ASCII mode inserts the
    // character, and scan-code mode inserts nothing.
    KeyEvent committed; // a dead key's character, typed without a key
    committed.typed = "\x83";
    // The US Y key (scan 21) typing "z" gives "z" in ASCII mode but "[Y]" in scan-code mode.
    // Enter's "\r" still gives "[CR]". Esc followed by the E key gives "[0E0]" in both modes,
    // whatever the layout typed. Esc before any other typed key leaves that key's character as
    // typed.
    const Case cases[] = {
        {"German z on the US Y key", {typedKey(21, "z")}, "z", "[Y]"},
        {"AltGr+Q gives @", {typedKey(16, "@")}, "@", "[Q]"},
        {"a umlaut", {typedKey(40, "\x84")}, "\x84", "[']"},
        {"a dead key types nothing itself", {typedKey(41, "")}, "", "[`]"},
        {"a composed character", {committed}, "\x83", ""},
        {"Enter of any layout", {typedKey(28, "\r")}, "[CR]", "[Enter]"},
        {"the keypad's own rule", {keypadComma}, ".", "[PAD.]"},
        {"Esc then the E key", {pcKey(1), typedKey(18, "e")}, "[0E0]", "[0E0]"},
        {"Esc then a typed key", {pcKey(1), typedKey(21, "z")}, "z", "[Y]"},
        {"a character the keyboard cannot send", {typedKey(18, "", "€")}, "", "[E]"},
        {"no text from the platform: the US table", {typedKey(21, std::nullopt)}, "y", "[Y]"},
    };
    // Every case runs in both modes on a fresh editor, and no case may leave Esc pending.
    for (const Case& c : cases) {
        for (const bool ascii : {true, false}) {
            Editor editor(2013);
            editor.select(0, "", ascii);
            for (const KeyEvent& key : c.keys)
                editor.selection.keyDown(key);
            EXPECT_EQ(editor.doc.keyText()[editor.state.selectedKey], ascii ? c.ascii : c.scan)
                << c.what << (ascii ? " (ASCII)" : " (scan code)");
            EXPECT_FALSE(editor.state.escPending) << c.what;
        }
    }
}

TEST(TypingEngine, ACharacterTheKeyboardCannotSendBeepsAndSaysSo) {
    Editor editor(2013);
    // The "a" typed first shows that the refusal leaves existing text alone.
    editor.run("a");
    editor.selection.keyDown(typedKey(18, "", "€"));
    EXPECT_EQ(editor.doc.keyText()[editor.state.selectedKey], "a");
    // The refusal is one status line with a beep, quoting the character.
    EXPECT_EQ(editor.messages.statuses,
              (std::vector<std::string>{"beep: The keyboard cannot send \"€\""}));
}

// No combination with Ctrl, Alt or the Super key types: it ends a pending Esc instead.
TEST(TypingEngine, ShortcutsNeverType) {
    // superHeld and altHeld are set directly. The list covers Ctrl with letters, with a digit and
    // with F1, plus one Super and one Alt combination.
    KeyEvent superL = pcKey(38);
    superL.superHeld = true;
    KeyEvent altF = pcKey(33);
    altF.altHeld = true;
    for (const KeyEvent& key : {withControl(pcKey(44)), withControl(pcKey(21)),
                                withControl(pcKey(2)), withControl(pcKey(59)), superL, altF}) {
        for (const bool ascii : {true, false}) {
            Editor editor(2013);
            editor.select(0, "ab", ascii);
            editor.run("Esc");
            // auto makes a copy of the blank flags, so the comparison below checks that the
            // shortcut left them as they were.
            const auto blank = editor.doc.keyBlank();
            // The key still counts as blank after select and Esc.
            ASSERT_TRUE(blank[editor.state.selectedKey]);
            EXPECT_EQ(editor.selection.keyDown(key), Repaint::view);
            EXPECT_EQ(editor.doc.keyText()[editor.state.selectedKey], "ab") << key.scanCode;
            // The Esc pressed in run above is ended by the shortcut, not used to start a word.
            EXPECT_FALSE(editor.state.escPending) << key.scanCode;
            EXPECT_EQ(editor.doc.keyBlank(), blank) << key.scanCode; // not marked edited
        }
    }
}

// After Esc, Ctrl gives "[Ctrl]" when released alone; a shortcut pressed with it (which the
// view never gets) types nothing. Shift keeps its word at the press.
TEST(TypingEngine, EscThenCtrlGivesItsWordOnlyWhenReleasedAlone) {
    struct Case {
        const char* what;
        std::function<void(Editor&)> keys;
        const char* text;
    };
    // The lambdas below capture ctrl by reference; it outlives them because every case runs inside
    // this test.
    const KeyEvent ctrl = pcKey(29);
    // Esc then Ctrl pressed three times without a release still gives "[Ctrl]" once, at the
    // release. Ctrl+S passed to shortcutKeyPressed cancels the word, and so does Ctrl+Z passed to
    // keyDown. Without Esc, Ctrl gives nothing. After Esc, Shift gives its word at the press, so
    // the "a" that follows stays lower case.
    const Case cases[] = {
        {"Esc, Ctrl alone", [&](Editor& e) { e.run("Esc Ctrl ^Ctrl"); }, "[Ctrl]"},
        {"Esc, right Ctrl alone", [&](Editor& e) { e.run("Esc RCtrl ^RCtrl"); }, "[RightCtrl]"},
        {"Esc, Alt alone", [&](Editor& e) { e.run("Esc Alt ^Alt"); }, "[Alt]"},
        {"Esc, Ctrl+S run as a shortcut",
         [&](Editor& e) {
             e.run("Esc Ctrl");
             e.selection.shortcutKeyPressed(withControl(pcKey(31)));
             e.selection.keyUp(ctrl);
         },
         ""},
        {"Esc, Ctrl+Z that reaches the view",
         [&](Editor& e) {
             e.run("Esc Ctrl");
             e.selection.keyDown(withControl(pcKey(44)));
             e.selection.keyUp(ctrl);
         },
         ""},
        {"Esc, Ctrl held and repeating", [&](Editor& e) { e.run("Esc Ctrl*3 ^Ctrl"); }, "[Ctrl]"},
        {"Ctrl alone without Esc", [&](Editor& e) { e.run("Ctrl ^Ctrl"); }, ""},
        {"Esc, Shift, a", [&](Editor& e) { e.run("Esc Shift a ^Shift"); }, "[Shift]a"},
    };
    // Each case starts from a fresh editor, and in every case the Esc must be used up by the end.
    for (const Case& c : cases) {
        Editor editor(2013);
        c.keys(editor);
        EXPECT_EQ(editor.doc.keyText()[editor.state.selectedKey], c.text) << c.what;
        EXPECT_FALSE(editor.state.escPending) << c.what;
    }
}

TEST(TypingEngine, PasteIntoAScanCodeKeyTakesOnlyKeyWords) {
    struct Case {
        const char* clipboard;
        const char* text;
        bool refused;
    };
    // Each case gives the clipboard, the resulting text and whether the paste is refused.
    // "[F8][M][I]" is all key words and goes in. "[F8]Milk" and the unclosed "[F8" are refused as
    // a whole, not in part. Only the first line of "[Enter]\nnot this" is pasted.
    const Case cases[] = {
        {"[F8][M][I]", "[F8][M][I]", false},
        {"[F8]Milk", "", true},
        {"[F8", "", true},
        {"[Enter]\nnot this", "[Enter]", false},
    };
    for (const Case& c : cases) {
        Editor editor(2013);
        editor.select(0, "", false);
        editor.selection.paste(c.clipboard);
        EXPECT_EQ(editor.doc.keyText()[editor.state.selectedKey], c.text) << c.clipboard;
        // Whatever the clipboard holds, the key text must stay valid.
        EXPECT_TRUE(isValidKeyText(editor.doc.keyText()[editor.state.selectedKey]));
        const std::vector<std::string> refusal{
            "beep: Only key words can be pasted into a scan-code key"};
        // A refusal gives exactly one status line; an accepted paste gives none.
        EXPECT_EQ(editor.messages.statuses, c.refused ? refusal : std::vector<std::string>{})
            << c.clipboard;
    }
}

// In an ASCII key a literal bracket is doubled ("[[") and a word must be one the mode knows.
TEST(TypingEngine, PasteNeverLeavesAValidAsciiKeyInvalid) {
    struct Case {
        const char* before;
        int caret;
        const char* clipboard;
        const char* text;
    };
    // "x[CR]" at caret 1 of "ab" gives "ax[CR]b". "[[EUR]]" writes literal brackets and goes in,
    // while "[EUR]" is no known word and is refused. Caret 2 of "a[CR]" lies inside the word, so
    // even a plain "x" is refused. "a[C" is not valid yet, and "R]" pasted at its end completes
    // "a[CR]".
    const Case cases[] = {
        {"ab", 1, "x[CR]", "ax[CR]b"},  {"ab", 2, "Price [[EUR]]", "abPrice [[EUR]]"},
        {"ab", 2, "Price [EUR]", "ab"}, {"a[CR]", 2, "x", "a[CR]"}, // inside a word
        {"a[C", 3, "R]", "a[CR]"}, // a key not valid yet may be mended
    };
    for (const Case& c : cases) {
        Editor editor(2013);
        editor.select(0, c.before, true);
        editor.state.caretIndex = editor.state.caretColumn = c.caret;
        editor.selection.paste(c.clipboard);
        EXPECT_EQ(editor.doc.keyText()[editor.state.selectedKey], c.text) << c.clipboard;
        // A case counts as refused when the text is unchanged, and a refusal must give exactly one
        // status line.
        const bool refused = std::string(c.text) == c.before;
        EXPECT_EQ(editor.messages.statuses.size(), refused ? 1u : 0u) << c.clipboard;
    }
}

TEST(TypingEngine, TheMenuKeyAndShiftF10OpenTheKeyMenu) {
    Editor editor(2013);
    const KeyEvent menu = pcKey(93, true);
    const KeyEvent f10 = pcKey(68);
    // The Menu key opens the key menu on its own; F10 opens it only while Shift is held.
    EXPECT_TRUE(editor.selection.opensKeyMenu(menu));
    EXPECT_FALSE(editor.selection.opensKeyMenu(f10));
    editor.run("Shift");
    EXPECT_TRUE(editor.selection.opensKeyMenu(f10));
    // Shift is released before Esc, so the last check has Esc pending and no Shift held.
    editor.run("^Shift Esc");
    EXPECT_FALSE(editor.selection.opensKeyMenu(menu)); // it inserts "[Menu]"
}

TEST(TypingEngine, OnlyAKeyInAsciiModeShownAsTextTakesTypedText) {
    Editor editor(2013);
    // A fresh key is in ASCII mode and shown as text, the one state shown here to take typed text.
    EXPECT_TRUE(editor.selection.takesTypedText());
    editor.state.decimalDisplay = true;
    EXPECT_FALSE(editor.selection.takesTypedText());
    // Clicking another slot turns the decimal display off, as
    // SelectingAKeyResetsTheCaretAndSetsItsMode shows, so the false here comes from scan-code mode
    // alone.
    editor.select(1, "[A]", false);
    EXPECT_FALSE(editor.selection.takesTypedText());
}

} // namespace
} // namespace vorn
