// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/KeyEditCommands.h"

#include "document/TemplateDocument.h"
#include "document/Translation.h"
#include "document/UserMessages.h"
#include "editor/CommandTable.h"
#include "editor/ContentCaret.h"
#include "editor/DecimalDisplay.h"
#include "editor/EditingState.h"
#include "editor/KeyEditDialogs.h"
#include "image/KeyTextChecks.h"
#include "transfer/PortKind.h"

#include <algorithm>

namespace vorn {

namespace {

// The ten ids in menu order; run and both isEnabled overloads switch over the same ids, so an id
// added here also needs a case in each, or it stays disabled and does nothing.
constexpr std::array<int, 10> keyEditIds{commandIds::clearKey,    commandIds::asciiMode,
                                         commandIds::scanMode,    commandIds::capsCode,
                                         commandIds::delayTime,   commandIds::levelSeparator,
                                         commandIds::shiftLevel,  commandIds::asciiCode,
                                         commandIds::displayMode, commandIds::scanCode};

// A keyboard was found: scan-code mode is then offered only to keys in ASCII mode.
bool keyboardDetected(int portKind) {
    // Only these two port kinds count as a detected keyboard; with any other value, scan mode
    // stays enabled for keys already in scan-code mode.
    return portKind == usbPort || portKind == driverPort;
}

} // namespace

const std::array<int, 10>& KeyEditCommands::allIds() {
    return keyEditIds;
}

bool KeyEditCommands::isEnabled(int commandId, std::string_view keyText, bool keyIsAscii,
                                int portKind) {
    switch (commandId) {
    case commandIds::clearKey: return !keyText.empty();
    case commandIds::asciiMode: return !keyIsAscii;
    // Example: a scan-code key on a USB port gets false; the same key with any other port kind
    // gets true; an ASCII key gets true with any port kind.
    case commandIds::scanMode: return keyIsAscii || !keyboardDetected(portKind);
    case commandIds::capsCode:
    case commandIds::asciiCode:
    case commandIds::displayMode: return keyIsAscii;
    case commandIds::delayTime:
    case commandIds::levelSeparator: return true;
    // Shift level is offered only on an empty ASCII key, so typing any text turns the command off.
    case commandIds::shiftLevel: return keyText.empty() && keyIsAscii;
    case commandIds::scanCode: return !keyIsAscii;
    // Unknown ids report disabled, which matches run doing nothing for them.
    default: return false;
    }
}

KeyEditCommands::KeyEditCommands(TemplateDocument& document, EditingState& state,
                                 UserMessages& messages, KeyEditDialogs& dialogs)
    : document_(document)
    , state_(state)
    , messages_(messages)
    , dialogs_(dialogs) {}

bool KeyEditCommands::isEnabled(int commandId, int portKind) const {
    // The key's mode comes from the editing state's per-key flag, not from its text, so that flag
    // must already be set for the selected key.
    return isEnabled(commandId, selectedText(), state_.keyIsAscii[state_.selectedKey], portKind);
}

EditRepaint KeyEditCommands::run(int commandId) {
    switch (commandId) {
    case commandIds::clearKey: return clearKey();
    case commandIds::asciiMode: return setAsciiMode();
    case commandIds::scanMode: return setScanMode();
    case commandIds::capsCode: return insertCaps();
    case commandIds::delayTime: return insertDelay();
    case commandIds::levelSeparator: return insertSeparator();
    case commandIds::shiftLevel: return insertShiftLevel();
    case commandIds::asciiCode: return enterAsciiCode();
    case commandIds::displayMode: return switchDisplayMode();
    case commandIds::scanCode: return selectScanCode();
    default: return EditRepaint::nothing;
    }
}

EditRepaint KeyEditCommands::clearKey() {
    // The caret goes home before the text is emptied, so it never points past the end of the empty
    // text; only the key text line repaints.
    state_.caretHome();
    emptySelectedKey();
    return EditRepaint::keyTextLine;
}

EditRepaint KeyEditCommands::setAsciiMode() {
    switchMode(true);
    return EditRepaint::view;
}

EditRepaint KeyEditCommands::setScanMode() {
    switchMode(false);
    return EditRepaint::view;
}

EditRepaint KeyEditCommands::insertCaps() {
    return insertWord("[Caps]", CaretAfter::home);
}

EditRepaint KeyEditCommands::insertDelay() {
    // A cancelled dialog yields no value, and then nothing changes; a value of 15 inserts
    // "[Delay15]".
    const std::optional<int> tenths = dialogs_.askDelayTime();
    if (!tenths)
        return EditRepaint::nothing;
    return insertWord("[Delay" + std::to_string(*tenths) + "]", CaretAfter::home);
}

EditRepaint KeyEditCommands::insertSeparator() {
    return insertWord("[Separator]", CaretAfter::home);
}

EditRepaint KeyEditCommands::insertShiftLevel() {
    const std::optional<int> level = dialogs_.askShiftLevel();
    if (!level)
        return EditRepaint::nothing;
    // Unlike the caps, delay and separator words, the shift-level word leaves the decimal
    // display's caret behind the word rather than at the start.
    return insertWord("[ShiftLevel" + std::to_string(*level) + "]", CaretAfter::word);
}

EditRepaint KeyEditCommands::enterAsciiCode() {
    const std::optional<int> code = dialogs_.askAsciiCode();
    if (!code)
        return EditRepaint::nothing;
    // The detour through unsigned char keeps the byte value whatever the signedness of char: 200
    // is stored as byte 200, and a code outside 0–255 wraps modulo 256.
    const char c = static_cast<char>(static_cast<unsigned char>(*code));
    // In the decimal display the byte goes through insertInDecimalDisplay, which also moves the
    // display caret; otherwise it is a plain insert at the caret.
    if (state_.decimalDisplay)
        insertInDecimalDisplay(c);
    else
        insert(std::string_view(&c, 1));
    // The key is marked edited on both paths, whether or not there was room for the byte.
    return markKeyChanged();
}

EditRepaint KeyEditCommands::switchDisplayMode() {
    if (!isAsciiText(selectedText())) {
        messages_.showMessage(translatedMessage(wrongAsciiTextMessage));
        return EditRepaint::nothing;
    }
    // Only an ASCII-mode key flips the decimal flag; a scan-code key whose text passes the ASCII
    // check still has its caret sent home and the view repainted.
    if (state_.keyIsAscii[state_.selectedKey])
        state_.decimalDisplay = !state_.decimalDisplay;
    state_.caretHome();
    return EditRepaint::view;
}

EditRepaint KeyEditCommands::selectScanCode() {
    const std::optional<std::string> word = dialogs_.askScanCode();
    if (!word)
        return EditRepaint::nothing;
    return insertWord(*word, CaretAfter::word);
}

const std::string& KeyEditCommands::selectedText() const {
    return document_.keyText()[state_.selectedKey];
}

void KeyEditCommands::setSelectedText(std::string text) {
    document_.setKeyText(state_.selectedKey, std::move(text));
}

void KeyEditCommands::emptySelectedKey() {
    // The selected key is emptied first, and its partner follows only for that one model and key.
    setSelectedText({});
    // The encoder fills key 160 from key 121 when 160 is empty, so 121 is emptied with it.
    if (document_.modelId() == pairedModelId && state_.selectedKey == pairedKeyPrimary)
        document_.setKeyText(pairedKeySecondary, {});
}

void KeyEditCommands::switchMode(bool ascii) {
    bool& keyIsAscii = state_.keyIsAscii[state_.selectedKey];
    // Only a real change of mode empties the key. Setting ASCII mode on a key already in ASCII
    // mode keeps its text, but it still resets both caret positions and leaves the decimal
    // display.
    if (keyIsAscii != ascii)
        emptySelectedKey();
    // This is a reference into the state's array, so the assignment writes the new mode back.
    keyIsAscii = ascii;
    state_.caretIndex = 0;
    state_.caretColumn = 0;
    state_.decimalDisplay = false;
}

void KeyEditCommands::insert(std::string_view insertion) {
    // The caret edits a copy. keepInsideText clamps the caret into that copy before inserting, and
    // the copy is written back afterwards.
    std::string text = selectedText();
    ContentCaret caret(state_, text);
    caret.keepInsideText();
    // Room is checked once, before the whole insertion, not byte by byte.
    if (document_.measureSpaceLeft() > 0)
        caret.insert(insertion);
    setSelectedText(std::move(text));
}

void KeyEditCommands::insertInDecimalDisplay(char code) {
    std::string text = selectedText();
    // A temporary caret clamps the caret index into the copy, so the raw insert below gets a
    // position from 0 to the text's size.
    ContentCaret(state_, text).keepInsideText();
    if (document_.measureSpaceLeft() <= 0)
        return;
    // The new character's token takes the caret's place; the caret stays in front of it.
    text.insert(static_cast<std::size_t>(state_.caretIndex), 1, code);
    setSelectedText(text);
    // The display is rebuilt from the new text. The loop walks the display index to the next '['
    // and moves the column along with it, up to maxCaretColumn and the display length. Example:
    // with index 4 and the next '[' at 9, the index becomes 9 and the column grows by up to 5.
    const DecimalDisplay display(text);
    int& index = state_.caretDisplayIndex;
    const int start = index;
    while (index < display.length() && display.form()[index] != '[') {
        ++index;
        if (state_.caretColumn < EditingState::maxCaretColumn &&
            state_.caretColumn < display.length())
            ++state_.caretColumn;
    }
    // The loop stops at the length, so the index can only be beyond it if it started there.
    // Example: with index 12 and length 10, the column drops by 2 but not below 0, and the index
    // becomes 10.
    if (index > display.length()) { // the text no longer has a decimal form
        state_.caretColumn = std::max(0, state_.caretColumn - (index - display.length()));
        index = display.length();
    }
    // The stored caret is recomputed only when the display index moved; otherwise the raw insert
    // left it in front of the new byte.
    if (index != start)
        state_.caretIndex = display.storedPosition(index);
}

void KeyEditCommands::followCaretIndex() {
    if (!state_.decimalDisplay)
        return;
    const DecimalDisplay display(selectedText());
    // The display end is the default when no token starts at or after the caret index.
    int index = display.length();
    for (int token = 0; token < display.tokenCount(); ++token) {
        // The first token whose stored span begins at or after the caret index wins. Its display
        // start becomes the display caret, and the column is capped so it never lies past that
        // index.
        if (display.storedSpan(token).first >= state_.caretIndex) {
            index = display.displayStart(token);
            break;
        }
    }
    state_.caretDisplayIndex = index;
    state_.caretColumn = std::min(state_.caretColumn, index);
}

EditRepaint KeyEditCommands::insertWord(std::string_view word, CaretAfter after) {
    insert(word);
    // For home, decimalCaretHome does nothing outside the decimal display, so the caret stays
    // where the insertion left it.
    if (after == CaretAfter::home)
        decimalCaretHome();
    else
        followCaretIndex();
    return markKeyChanged();
}

EditRepaint KeyEditCommands::markKeyChanged() {
    document_.markKeyEdited(state_.selectedKey);
    return EditRepaint::view;
}

void KeyEditCommands::decimalCaretHome() {
    if (state_.decimalDisplay)
        state_.caretHome();
}

} // namespace vorn
