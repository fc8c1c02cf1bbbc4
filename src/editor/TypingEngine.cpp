// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TypingEngine.h"

#include "document/TemplateDocument.h"
#include "document/Translation.h"
#include "document/UserMessages.h"
#include "editor/ContentCaret.h"
#include "editor/ViewGeometry.h"
#include "editor/VirtualKeys.h"
#include "image/KeyTextChecks.h"
#include "image/KeyTextEncoder.h"
#include "layout/LayoutTables.h"

#include <algorithm>

namespace vorn {

namespace {

bool isShiftKey(const KeyEvent& key) {
    // Only the non-extended left and right shift codes count, so releasing an extended key with
    // the same code leaves the shift flag set.
    return !key.extended &&
           (key.scanCode == scanCodes::leftShift || key.scanCode == scanCodes::rightShift);
}

} // namespace

TypingEngine::TypingEngine(TemplateDocument& document, EditingState& state, UserMessages& messages)
    : document_(document)
    , state_(state)
    , messages_(messages) {}

Repaint TypingEngine::mouseDown(int x, int y) {
    // A click strictly inside the content box places the caret.
    if (viewGeometry::contentBox.holdsInside(x, y)) {
        editText([x](ContentCaret& caret) { caret.placeAt(x); });
        return Repaint::contentBox;
    }
    const int slot = slotAt(x, y);
    if (slot < 0)
        return Repaint::nothing;
    // The check applies to the key being left, not the clicked one, so a key with invalid text
    // cannot be left by clicking.
    if (!isValidKeyText(selectedText())) {
        messages_.showMessage(translatedMessage(wrongKeyTextMessage));
        return Repaint::nothing;
    }
    selectByClick(slot);
    return Repaint::view;
}

Repaint TypingEngine::keyDown(const KeyEvent& key) {
    if (state_.heldAfterEscape) {
        // The remembered key's own repeats are swallowed; any other key cancels the pending escape
        // and is then handled as usual.
        if (isHeldAfterEscape(key))
            return Repaint::nothing; // its own repeat
        cancelEscape();
    }
    if (isCombination(key)) {
        cancelEscape();
        return Repaint::view;
    }
    const SpecialKey* special = findSpecialKey(key.scanCode, key.extended);
    // A word key pressed right after Esc, outside the decimal display, is only remembered; its
    // word is inserted on key-up, and the escape stays pending until then.
    if (special && insertsWordAtRelease(*special) && state_.escPending && !state_.decimalDisplay) {
        state_.heldAfterEscape = special;
        return Repaint::nothing;
    }
    if (isPlatformKey(key))
        return Repaint::nothing;
    // The warning clears and the caret is clamped into the text before any key acts on it.
    state_.invalidTextWarning = false;
    editText([](ContentCaret& caret) { caret.keepInsideText(); });
    if (state_.decimalDisplay)
        decimalKey(key);
    else
        normalKey(key);
    return Repaint::view;
}

Repaint TypingEngine::keyUp(const KeyEvent& key) {
    // A Shift release clears the shift flag whether or not a key is held after Esc.
    if (isShiftKey(key))
        state_.shiftHeld = false;
    if (!isHeldAfterEscape(key))
        return Repaint::nothing;
    // The view is taken before cancelEscape nulls the pointer; it views the special key's own
    // word, not the state.
    const std::string_view word = state_.heldAfterEscape->word;
    cancelEscape();
    markSelectedKeyModified();
    insertIfRoom(word);
    return Repaint::view;
}

bool TypingEngine::isHeldAfterEscape(const KeyEvent& key) const {
    const SpecialKey* held = state_.heldAfterEscape;
    // Both the scan code and the extended flag must match, so the extended twin of the key does
    // not count.
    return held && held->scanCode == key.scanCode && held->extended == key.extended;
}

void TypingEngine::shortcutKeyPressed(const KeyEvent& key) {
    if (isCombination(key))
        cancelEscape();
}

bool TypingEngine::opensKeyMenu(const KeyEvent& key) const {
    if (isCombination(key) || key.repeat)
        return false;
    // The menu key opens the menu unless Esc is pending; Shift+F10 relies on the engine's own
    // shift flag. Repeats and combinations never open it.
    const bool menuKey = key.scanCode == scanCodes::menu && key.extended && !state_.escPending;
    const bool shiftF10 = key.scanCode == scanCodes::f10 && !key.extended && state_.shiftHeld;
    return menuKey || shiftF10;
}

bool TypingEngine::takesTypedText() const {
    return selectedKeyIsAscii() && !state_.decimalDisplay;
}

void TypingEngine::cancelEscape() {
    state_.escPending = false;
    state_.heldAfterEscape = nullptr;
}

void TypingEngine::showKey(int key) {
    const KeyLayout& layout = document_.layout();
    // The first slot showing the key is chosen, skipping Enter's upper part; a key with no slot
    // leaves the state unchanged.
    for (int slot = 0; slot < layout.keyCount(); ++slot) {
        if (layout.slotKey()[slot] != key || isEnterUpperPart(slot))
            continue;
        selectSlot(slot);
        state_.decimalDisplay = false;
        state_.invalidTextWarning = false;
        editText([](ContentCaret& caret) { caret.end(); });
        return;
    }
}

namespace {

// A function or scan code word in brackets goes in whole, as the key word list types it;
// every other byte alone.
std::size_t pasteTokenLength(std::string_view text) {
    constexpr std::size_t longestWord = 12;
    // The text must not be empty. Example: "[Caps]x" finds ']' at 5 and yields 6; "[" with no ']'
    // within the first 13 bytes yields 1.
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close != std::string_view::npos && close <= longestWord)
            return close + 1;
    }
    return 1;
}

} // namespace

void TypingEngine::paste(std::string_view text) {
    // Only the first line is pasted, without a trailing CR: "ab\r\ncd" becomes "ab".
    text = text.substr(0, text.find('\n'));
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    if (text.empty())
        return;
    // The whole text is checked before anything changes, so a refused paste leaves the key and its
    // mode untouched.
    if (!pasteKeepsKeyValid(text))
        return;
    state_.decimalDisplay = false;
    cancelEscape();
    state_.invalidTextWarning = false;
    markSelectedKeyModified();
    editText([](ContentCaret& caret) { caret.keepInsideText(); });
    while (!text.empty()) {
        // Room is checked before each token; when it runs out, the tokens already inserted stay.
        if (document_.spaceLeft() <= 0) {
            messages_.showStatus(translatedMessage(noSpaceLeftNote), StatusKind::refusal);
            return;
        }
        const std::size_t length = pasteTokenLength(text);
        // Each token is inserted by its own edit, so the caret moves past it before the next one.
        editText([&](ContentCaret& caret) { caret.insert(text.substr(0, length)); });
        text.remove_prefix(length);
    }
}

bool TypingEngine::replaceSelectedText(const std::optional<std::string>& text) {
    const bool ascii = selectedKeyIsAscii();
    if (!text || !(ascii ? isAsciiText(*text) : isScanText(*text))) {
        messages_.showMessage(
            translatedMessage(ascii ? wrongAsciiTextMessage : wrongKeyTextMessage));
        return false;
    }
    KeyTexts after = document_.keyText();
    after[static_cast<std::size_t>(state_.selectedKey)] = *text;
    // The room check runs on a copy of all key texts with the replacement in place, so nothing
    // changes when it fails.
    if (keyAreaSpaceLeft(after, document_.modelId()) < 0) {
        messages_.showStatus(translatedMessage(noSpaceLeftNote), StatusKind::refusal);
        return false;
    }
    // This comes after the checks, so even an unchanged text must pass them; an unchanged text
    // then returns true without being marked modified.
    if (*text == selectedText())
        return true;
    state_.decimalDisplay = false;
    cancelEscape();
    state_.invalidTextWarning = false;
    markSelectedKeyModified();
    document_.setKeyText(state_.selectedKey, *text);
    editText([](ContentCaret& caret) { caret.end(); });
    return true;
}

// A scan-code key takes only key words, whole; an ASCII key what leaves its text valid (a key
// that is not valid yet may be mended by a paste).
bool TypingEngine::pasteKeepsKeyValid(std::string_view text) const {
    if (!selectedKeyIsAscii()) {
        if (isScanText(text))
            return true;
        messages_.showStatus(translatedMessage(scanPasteNote), StatusKind::refusal);
        return false;
    }
    const std::string& before = selectedText();
    std::string after = before;
    // The insertion point is clamped to the range from 0 to the text's size: a caret index of -1
    // gives 0, and 50 on a 10-byte text gives 10.
    after.insert(std::min(static_cast<std::size_t>(std::max(state_.caretIndex, 0)), before.size()),
                 text);
    // The paste is accepted if the result passes the ASCII check, or if the key already failed it,
    // so a paste may mend invalid text.
    if (isAsciiText(after) || !isAsciiText(before))
        return true;
    messages_.showStatus(translatedMessage(asciiPasteNote), StatusKind::refusal);
    return false;
}

void TypingEngine::documentUpdated() {
    // Both resets use the key of the layout's first slot.
    state_.resetForDocumentUpdate(document_.layout().slotKey()[0]);
}

void TypingEngine::initialUpdate(const std::function<void()>& detectKeyboard) {
    state_.resetForInitialUpdate(document_.layout().slotKey()[0]);
    // An empty function is skipped, so keyboard detection is optional.
    if (detectKeyboard)
        detectKeyboard();
}

const std::string& TypingEngine::selectedText() const {
    return document_.keyText()[state_.selectedKey];
}

// The caret edits a copy of the text, which goes back into the document when it changed.
void TypingEngine::editText(const std::function<void(ContentCaret&)>& edit) {
    // The key is read before the edit runs, and the copy is written back to that key afterwards.
    const int key = state_.selectedKey;
    std::string text = selectedText();
    ContentCaret caret(state_, text);
    edit(caret);
    document_.setKeyText(key, std::move(text));
}

void TypingEngine::markSelectedKeyModified() {
    document_.markKeyEdited(state_.selectedKey);
}

bool TypingEngine::isEnterUpperPart(int slot) const {
    return slot == modelGeometry(document_.modelId()).enterUpperSlot;
}

int TypingEngine::slotAt(int x, int y) const {
    const KeyLayout& layout = document_.layout();
    for (int s = 0; s < layout.keyCount(); ++s) {
        const auto [sx, sy] = layout.slotPos()[s];
        const auto [w, h] = layout.slotSize()[s];
        // The bounds are strict, so border pixels belong to no slot, and the first matching slot
        // wins.
        if (sx < x && x < sx + w && sy < y && y < sy + h)
            return s;
    }
    return -1;
}

int TypingEngine::keySlotAt(int x, int y) const {
    const int slot = slotAt(x, y);
    // The upper part of Enter is reported as its lower slot, so both parts select the same key.
    return slot >= 0 && isEnterUpperPart(slot) ? enterLowerSlot : slot;
}

void TypingEngine::selectSlot(int slot) {
    state_.highlightOnly(slot);
    state_.selectedSlot = slot;
    state_.selectedKey = document_.layout().slotKey()[slot];
    state_.caretHome();
    // The key's mode is derived again from its text on every selection: ASCII whenever the text
    // passes the ASCII check.
    state_.keyIsAscii[state_.selectedKey] = isAsciiText(selectedText());
}

void TypingEngine::selectByClick(int slot) {
    const int previousKey = state_.selectedKey;
    selectSlot(isEnterUpperPart(slot) ? enterLowerSlot : slot);
    // Clicking the key that is already selected keeps the decimal display.
    if (state_.selectedKey != previousKey)
        state_.decimalDisplay = false;
}

void TypingEngine::moveSelection(Direction direction) {
    // Invalid text blocks moving the selection; only the warning flag is set.
    if (!isValidKeyText(selectedText())) {
        state_.invalidTextWarning = true;
        return;
    }
    selectSlot(document_.layout().neighbour(direction, state_.selectedSlot));
    state_.decimalDisplay = false;
}

void TypingEngine::normalKey(const KeyEvent& key) {
    // A held Caps Lock repeats as an ordinary key.
    const bool capsRepeat = key.repeat && key.scanCode == scanCodes::capsLock && !key.extended;
    if (const SpecialKey* special = findSpecialKey(key.scanCode, key.extended);
        special && !capsRepeat)
        specialKey(*special);
    else if (const KeypadCursorKey* keypad = findKeypadCursorKey(key.scanCode, key.extended))
        keypadKey(*keypad, key);
    else
        ordinaryKey(key);
}

void TypingEngine::decimalKey(const KeyEvent& key) {
    // Nothing is typed; Esc and Shift are noted, the cursor keys move, the delete keys delete.
    if (const SpecialKey* special = findSpecialKey(key.scanCode, key.extended))
        act(special->action);
    else if (const KeypadCursorKey* keypad = findKeypadCursorKey(key.scanCode, key.extended))
        act(keypad->action);
}

void TypingEngine::specialKey(const SpecialKey& special) {
    // Without a pending Esc the key acts; with one, its word is inserted. Esc followed by Esc
    // inserts the Esc word and keeps Esc pending.
    if (!state_.escPending)
        return act(special.action);
    markSelectedKeyModified();
    if (special.action != KeyAction::escape) // Esc stays pending after "[ESC]"
        state_.escPending = false;
    insertIfRoom(special.word);
}

void TypingEngine::keypadKey(const KeypadCursorKey& keypad, const KeyEvent& key) {
    // The virtual key decides: a keypad digit types the digit on an ASCII key or the keypad word
    // on a scan-code key, and anything else performs the cursor action.
    if (!vk::isNumpadDigit(key.virtualKey))
        return act(keypad.action);
    markSelectedKeyModified();
    insertIfRoom(selectedKeyIsAscii() ? std::string(1, keypad.digit) : std::string(keypad.word));
}

void TypingEngine::ordinaryKey(const KeyEvent& key) {
    markSelectedKeyModified();
    // Esc followed by E or F inserts a word of its own; any other ordinary key just clears the
    // pending Esc.
    if (state_.escPending && !key.extended &&
        (key.scanCode == scanCodes::letterE || key.scanCode == scanCodes::letterF)) {
        state_.escPending = false;
        insertIfRoom(key.scanCode == scanCodes::letterE ? "[0E0]" : "[0F0]");
        return;
    }
    state_.escPending = false;
    // The key is already marked modified when an unsendable character is refused, and only ASCII
    // keys refuse it.
    if (selectedKeyIsAscii() && !key.unsendable.empty()) {
        messages_.showStatus(
            fillIn(translateText("vorn::Messages", unsendableNote), {key.unsendable}),
            StatusKind::refusal);
        return;
    }
    insertIfRoom(selectedKeyIsAscii() ? asciiModeText(key, state_.shiftHeld) : scanModeWord(key));
}

void TypingEngine::act(KeyAction action) {
    switch (action) {
    case KeyAction::none: break;
    case KeyAction::escape: state_.escPending = true; break;
    case KeyAction::shift: state_.shiftHeld = true; break;
    case KeyAction::deleteBefore: deleteBefore(); break;
    case KeyAction::deleteAt: deleteAt(); break;
    case KeyAction::caretHome: editText([](ContentCaret& caret) { caret.home(); }); break;
    case KeyAction::caretEnd: editText([](ContentCaret& caret) { caret.end(); }); break;
    case KeyAction::caretLeft: sideways(Direction::left); break;
    case KeyAction::caretRight: sideways(Direction::right); break;
    case KeyAction::selectUp: moveSelection(Direction::up); break;
    case KeyAction::selectDown: moveSelection(Direction::down); break;
    }
}

void TypingEngine::sideways(Direction direction) {
    // With Shift held, Left and Right move the selection instead of the caret.
    if (state_.shiftHeld)
        return moveSelection(direction);
    editText([direction](ContentCaret& caret) {
        if (direction == Direction::left)
            caret.left();
        else
            caret.right();
    });
}

void TypingEngine::deleteBefore() {
    bool deleted = false;
    editText([&deleted](ContentCaret& caret) { deleted = caret.backspace(); });
    // Modified marking and the partner copy happen only when the backspace removed something;
    // deleteAt always does both.
    if (!deleted)
        return;
    markSelectedKeyModified();
    copyPairedKey();
}

void TypingEngine::deleteAt() {
    editText([](ContentCaret& caret) { caret.deleteAtCaret(); });
    markSelectedKeyModified();
    copyPairedKey();
}

void TypingEngine::copyPairedKey() {
    // The encoder restores key 160 from key 121 when 160 is empty, so 121 follows at once.
    if (document_.modelId() == pairedModelId && state_.selectedKey == pairedKeyPrimary)
        document_.setKeyText(pairedKeySecondary, document_.keyText()[pairedKeyPrimary]);
}

void TypingEngine::insertIfRoom(std::string_view insertion) {
    // An empty insertion returns before the room check, so it shows no note.
    if (insertion.empty())
        return;
    if (document_.spaceLeft() <= 0) {
        messages_.showStatus(translatedMessage(noSpaceLeftNote), StatusKind::refusal);
        return;
    }
    editText([insertion](ContentCaret& caret) { caret.insert(insertion); });
}

} // namespace vorn
