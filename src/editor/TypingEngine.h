// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditingState.h"
#include "editor/KeyEvent.h"
#include "editor/TypingTables.h"
#include "image/TextMark.h"
#include "layout/KeyLayout.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

class TemplateDocument;
class ContentCaret;
class UserMessages;

// What the view must repaint after an event.
enum class Repaint { nothing, contentBox, view };

// Selecting keys with the mouse and the arrow keys, and typing into the selected key: every
// edit goes straight into the document's key text of the selected key number; the editing
// state is what the drawing reads. Events come in as the view received them; the results say
// what to repaint.
class TypingEngine {
public:
    static constexpr std::string_view noSpaceLeftNote =
        VORN_TRANSLATE_NOOP("vorn::Messages", "No space left in the template");
    static constexpr std::string_view unsendableNote =
        VORN_TRANSLATE_NOOP("vorn::Messages", "The keyboard cannot send \"%1\"");
    static constexpr std::string_view scanPasteNote =
        VORN_TRANSLATE_NOOP("vorn::Messages", "Only key words can be pasted into a scan-code key");
    static constexpr std::string_view asciiPasteNote = VORN_TRANSLATE_NOOP(
        "vorn::Messages", "The clipboard's text would leave this key's text invalid");
    static constexpr std::string_view escPendingNote = VORN_TRANSLATE_NOOP(
        "vorn::Messages", "Esc: the next function key is inserted as its key word");

    TypingEngine(TemplateDocument& document, EditingState& state, UserMessages& messages);

    // A mouse button pressed at view point (x, y).
    Repaint mouseDown(int x, int y);
    // A key pressed (or auto-repeated) while the view has the keyboard.
    Repaint keyDown(const KeyEvent& key);
    // A key released: after Esc, a Ctrl, Alt or Windows key released alone inserts its word.
    Repaint keyUp(const KeyEvent& key);
    // A key pressed that may be a shortcut's, before the shortcut runs (then the view never
    // gets the key): a combination ends a pending Esc.
    void shortcutKeyPressed(const KeyEvent& key);
    // The key asks for the selected key's menu: the Menu key (unless after Esc) or Shift+F10.
    bool opensKeyMenu(const KeyEvent& key) const;
    // Typed characters go into the selected key: it is in ASCII mode, shown as text.
    bool takesTypedText() const;

    // Selects the key (its first slot) with the caret at the end of its text: undo and redo
    // show so what they changed. A key the model does not show leaves the selection.
    void showKey(int key);
    // Inserts `text` up to its first line feed at the caret, as typing would, as far as the
    // template has room; what is left out beeps and says so in the status bar. A scan-code key
    // takes only a text of key words, whole; no paste leaves a valid key invalid.
    void paste(std::string_view text);
    // The selected key's whole text becomes `text`, with the caret at its end, as long as the
    // key's mode takes it (else the mode's message; nothing is a text no mode takes) and the
    // template has room (else the note of a full template, with a beep).
    bool replaceSelectedText(const std::optional<std::string>& text);

    // After a new template, a load, a model change, a text import or Load Default.
    void documentUpdated();
    // When the view is first shown and after New and Load: the resets, then the keyboard
    // detection (which shows its own message when no keyboard answers).
    void initialUpdate(const std::function<void()>& detectKeyboard);

    // The slot a click at (x, y) selects (the Enter key's lower part for its upper one); -1
    // off the key caps.
    int keySlotAt(int x, int y) const;

private:
    const std::string& selectedText() const;
    void editText(const std::function<void(ContentCaret&)>& edit);
    bool selectedKeyIsAscii() const { return state_.keyIsAscii[state_.selectedKey]; }
    void markSelectedKeyModified();
    // Whether a paste of `text` at the caret leaves the key valid; says why not.
    bool pasteKeepsKeyValid(std::string_view text) const;
    // Esc no longer pending, nor a key held after it.
    void cancelEscape();
    // The key is the Ctrl, Alt or Windows key held after Esc.
    bool isHeldAfterEscape(const KeyEvent& key) const;
    bool isEnterUpperPart(int slot) const;
    int slotAt(int x, int y) const;

    void selectSlot(int slot);
    void selectByClick(int slot);
    void moveSelection(Direction direction);

    void normalKey(const KeyEvent& key);
    void decimalKey(const KeyEvent& key);
    void specialKey(const SpecialKey& special);
    void keypadKey(const KeypadCursorKey& keypad, const KeyEvent& key);
    void ordinaryKey(const KeyEvent& key);
    void act(KeyAction action);
    // Left or right: the selection while Shift is held, else the caret.
    void sideways(Direction direction);
    void deleteBefore();
    void deleteAt();
    void copyPairedKey();
    // Inserts at the caret while the template has room; a dropped insertion beeps and says
    // so in the status bar.
    void insertIfRoom(std::string_view insertion);

    TemplateDocument& document_;
    EditingState& state_;
    UserMessages& messages_;
};

} // namespace vorn
