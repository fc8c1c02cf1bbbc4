// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CommandTable.h"
#include "editor/KeyEditCommands.h"
#include "editor/KeyEditDialogs.h"
#include "editor/VirtualKeys.h"
#include "support/EditorFixture.h"
#include "support/ManualClock.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vorn::test {
namespace {

using namespace std::chrono_literals;

KeyEvent letter(char c) {
    static constexpr std::pair<char, int> scanCodes[] = {
        {'a', 30}, {'b', 48}, {'c', 46}, {'d', 32}, {'e', 18}};
    KeyEvent key;
    for (const auto& [name, code] : scanCodes)
        if (name == c)
            key.scanCode = code;
    // Gives the virtual key for the scan code through the same call cursorKey makes, but with
    // false as its second argument.
    key.virtualKey = usVirtualKey(key.scanCode, false, true);
    return key;
}

// Builds an extended key event, as used for the cursor keys, with true passed to both the event's
// flag and the virtual-key lookup.
KeyEvent cursorKey(int scanCode) {
    KeyEvent key;
    key.scanCode = scanCode;
    key.extended = true;
    key.virtualKey = usVirtualKey(scanCode, true, true);
    return key;
}

// Key Edit dialogs that answer every question with no value, so a Key Edit command that needs an
// answer gets none.
class NoKeyEditDialogs : public KeyEditDialogs {
public:
    std::optional<int> askDelayTime() override { return std::nullopt; }
    std::optional<int> askShiftLevel() override { return std::nullopt; }
    std::optional<int> askAsciiCode() override { return std::nullopt; }
    std::optional<std::string> askScanCode() override { return std::nullopt; }
};

// A session whose clock the test moves, with the view's Key Edit commands.
struct UndoFixture {
    TestFolder folder;
    SettingsStore settings;
    RecordedMessages messages;
    ScriptedDialogs dialogs;
    ManualClock clock;
    EditorSession session{settings, messages, dialogs, DocumentPlaces{folder.dir().string(), {}},
                          clock};
    NoKeyEditDialogs keyEditDialogs;
    KeyEditCommands keyEdit{session.doc(), session.editing(), messages, keyEditDialogs};

    // Starts with no file and model 2014, the model the remembered-model check at the end of
    // EveryKindOfStepGoesBackAndForthExactly expects to return to.
    UndoFixture() { session.start(std::nullopt, 2014); }

    // Each letter is followed by 100 ms on the manual clock, so a word typed here stays one typing
    // run unless the test waits longer in between, as the 2 s wait in
    // TypingRunsEndAtAPauseOrWhenTheKeyIsLeft does.
    void type(std::string_view text) {
        for (const char c : text) {
            session.keyDown(letter(c));
            clock.wait(100ms);
        }
    }
    // Runs a Key Edit command through the session rather than calling keyEdit directly, so the
    // session can record it as a named undo step such as "Clear Current Key".
    void command(int id) { session.runKeyEdit(keyEdit, id); }
    int selectedKey() const { return session.editing().selectedKey; }
    const std::string& text(int key) const { return session.doc().keyText()[key]; }
    // Gives an empty name when there is nothing to undo, so a comparison with a step name fails
    // instead of reading through a null step.
    std::string undoName() const {
        const UndoStep* step = session.history().nextUndo();
        return step ? step->name : "";
    }
};

// Ctrl+Z and Ctrl+Y at the ends of the history reach the view as keys: they type nothing and
// keep the steps to redo. Esc then Ctrl alone is a typing step of its own.
TEST(Undo, ShortcutsAtTheEndsOfTheHistoryKeepIt) {
    UndoFixture f;
    const int first = f.selectedKey();
    KeyEvent ctrlZ = letter('a');
    // ctrlZ starts from the event for 'a', then gets its own scan code and Control held; ctrlY
    // copies it and changes only the scan code.
    ctrlZ.scanCode = 44;
    ctrlZ.controlHeld = true;
    KeyEvent ctrlY = ctrlZ;
    ctrlY.scanCode = 21;
    f.type("ab");
    // "ab" is a single run, so one undo empties the undo side and the second fails; the Ctrl+Z
    // that follows finds nothing to undo.
    ASSERT_TRUE(f.session.undo());
    EXPECT_FALSE(f.session.undo());
    f.session.keyDown(ctrlZ);
    // The key is still empty, so that Ctrl+Z typed nothing into it.
    EXPECT_EQ(f.text(first), "");
    ASSERT_TRUE(f.session.redo());
    // The one redo is used up, so Ctrl+Y likewise finds nothing and must leave "ab" as it is.
    f.session.keyDown(ctrlY);
    EXPECT_EQ(f.text(first), "ab");
    EXPECT_FALSE(f.session.history().nextRedo());

    // The 3 s pause ends the earlier run, so Esc and the lone Ctrl start a new step.
    f.clock.wait(3s);
    KeyEvent ctrl;
    ctrl.scanCode = 29;
    KeyEvent esc;
    esc.scanCode = 1;
    f.session.keyDown(esc);
    f.session.keyDown(ctrl);
    f.session.keyUp(ctrl);
    // Ctrl pressed and released with no other key is written as the [Ctrl] token.
    EXPECT_EQ(f.text(first), "ab[Ctrl]");
    EXPECT_EQ(f.undoName(), "Typing in " + f.session.doc().caption()[0]);
    // A single undo removes only the [Ctrl] step and leaves "ab".
    ASSERT_TRUE(f.session.undo());
    EXPECT_EQ(f.text(first), "ab");
}

TEST(Undo, TypingRunsEndAtAPauseOrWhenTheKeyIsLeft) {
    UndoFixture f;
    const int first = f.selectedKey();
    f.type("ab");
    // Two seconds without a key ends the run "ab", so "c" starts a second step even though it goes
    // into the same key.
    f.clock.wait(2s);
    f.type("c");
    EXPECT_EQ(f.text(first), "abc");
    EXPECT_EQ(f.undoName(), "Typing in " + f.session.doc().caption()[0]);

    f.session.keyDown(cursorKey(80)); // Down: another key
    const int second = f.selectedKey();
    ASSERT_NE(second, first);
    f.type("d");
    // Three steps: "ab" and "c" in the first key, "d" in the second.
    EXPECT_EQ(f.session.history().size(), 3u);

    ASSERT_TRUE(f.session.undo());
    EXPECT_EQ(f.text(second), "");
    ASSERT_TRUE(f.session.undo());
    EXPECT_EQ(f.text(first), "ab");
    // Undo shows the key it changed, the caret at the text's end.
    EXPECT_EQ(f.selectedKey(), first);
    // Index 2 is the end of "ab".
    EXPECT_EQ(f.session.editing().caretIndex, 2);
    EXPECT_TRUE(f.session.doc().isModified());
    ASSERT_TRUE(f.session.undo());
    EXPECT_EQ(f.text(first), "");
    EXPECT_FALSE(f.session.doc().isModified()); // back to the state it was made in
    EXPECT_FALSE(f.session.undo());

    // The three redos replay the steps in order, and a fourth finds nothing.
    ASSERT_TRUE(f.session.redo());
    ASSERT_TRUE(f.session.redo());
    ASSERT_TRUE(f.session.redo());
    EXPECT_EQ(f.text(first), "abc");
    EXPECT_EQ(f.text(second), "d");
    EXPECT_FALSE(f.session.redo());

    // A new step after an undo drops what could be redone.
    f.session.undo();
    // The undo above removed the "d" step; typing "e" then records a new step, and nothing is left
    // to redo.
    f.type("e");
    EXPECT_EQ(f.session.history().nextRedo(), nullptr);
}

// Each kind of step: undo gives back the template exactly as before it, redo as after it.
TEST(Undo, EveryKindOfStepGoesBackAndForthExactly) {
    UndoFixture f;
    // Exports the typed text, then copies it to the 2011 model's default text file name, so that
    // file exists in the folder for the steps below.
    const std::string textFile = f.folder.path("shop.txt");
    f.dialogs.textPath = textFile;
    f.type("abc");
    ASSERT_TRUE(f.session.exportTextData());
    std::filesystem::copy_file(textFile,
                               f.folder.path(std::string(keyboardModel(2011).defaultTextFile)));
    // Confirms any model change and answers no to any save question, so no step waits on a dialog.
    f.dialogs.confirmModel = true;
    f.messages.saveAnswer = SaveAnswer::no;

    // Each entry pairs the undo name its action must produce with the action itself; they run in
    // order, each on the template as the previous entry's redo left it.
    const struct {
        std::string name;
        std::function<void()> action;
    } steps[] = {
        {"Label of " + f.session.doc().caption()[0],
         [&] {
             f.dialogs.labelAnswer = "Flat white\n2 shots";
             f.session.editKeyLabel();
         }},
        {"Clear Current Key", [&] { f.command(commandIds::clearKey); }},
        {"Config KB Properties",
         [&] {
             f.session.editKeyboardProperties(0, [](KeyboardProperties properties) {
                 properties.beepOnKey = !properties.beepOnKey;
                 return std::optional<KeyboardProperties>(properties);
             });
         }},
        {"Import Text Data", [&] { f.session.importTextData(); }},
        {"Switch to " + std::string(keyboardModel(2011).name),
         [&] { f.session.selectModel(2011); }},
        {"Load Default", [&] { f.session.loadDefault(); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // A pause before each step, longer than the 2 s that ends a typing run.
        f.clock.wait(3s);
        // Content, title and path before the action are what undo must restore; the content and
        // title taken after it are what redo must restore.
        const TemplateContent before = f.session.doc().content();
        const std::string title = f.session.documentTitle();
        const std::string path = f.session.path();
        step.action();
        ASSERT_EQ(f.undoName(), step.name);
        const TemplateContent after = f.session.doc().content();
        const std::string titleAfter = f.session.documentTitle();

        ASSERT_TRUE(f.session.undo());
        const TemplateContent undone = f.session.doc().content();
        EXPECT_EQ(undone.modelId, before.modelId);
        EXPECT_EQ(undone.keyText, before.keyText);
        EXPECT_EQ(undone.caption, before.caption);
        EXPECT_EQ(undone.label, before.label);
        EXPECT_EQ(undone.image, before.image);
        EXPECT_EQ(f.session.documentTitle(), title);
        EXPECT_EQ(f.session.path(), path);
        // The key count must follow the restored model, which the "Switch to" step tests by
        // changing the model.
        EXPECT_EQ(f.session.doc().keyCount(), keyboardModel(before.modelId).keyCount);

        ASSERT_TRUE(f.session.redo());
        const TemplateContent redone = f.session.doc().content();
        EXPECT_EQ(redone.modelId, after.modelId);
        EXPECT_EQ(redone.keyText, after.keyText);
        EXPECT_EQ(redone.caption, after.caption);
        EXPECT_EQ(redone.label, after.label);
        EXPECT_EQ(redone.image, after.image);
        EXPECT_EQ(f.session.documentTitle(), titleAfter);
    }
    // After the loop the switch to 2011 has been redone and is stored in the settings; undoing all
    // six steps brings the stored model back to 2014.
    EXPECT_EQ(TemplateDocument::storedModelId(f.settings), 2011);
    for (std::size_t i = 0; i < std::size(steps); ++i)
        f.session.undo();
    EXPECT_EQ(TemplateDocument::storedModelId(f.settings), 2014); // the remembered model follows
}

// A save since a step keeps the template's file and title when the step is undone.
TEST(Undo, UndoAfterASaveKeepsTheFile) {
    UndoFixture f;
    f.type("ab");
    f.dialogs.savePath = f.folder.path("shop.tpl");
    // After the save, undoing the typing keeps the saved path and title but marks the document
    // modified, and redo brings it back to the saved, unmodified state.
    ASSERT_TRUE(f.session.saveAs());
    ASSERT_TRUE(f.session.undo());
    EXPECT_EQ(f.session.path(), f.folder.path("shop.tpl"));
    EXPECT_EQ(f.session.documentTitle(), "shop.tpl");
    EXPECT_TRUE(f.session.doc().isModified());
    ASSERT_TRUE(f.session.redo());
    EXPECT_FALSE(f.session.doc().isModified());
}

TEST(Undo, NewAndLoadStartANewHistory) {
    UndoFixture f;
    f.type("ab");
    ASSERT_TRUE(f.session.history().nextUndo());
    f.dialogs.savePath = f.folder.path("a.tpl");
    ASSERT_TRUE(f.session.save());
    EXPECT_TRUE(f.session.history().nextUndo()); // saving keeps it
    // A new document starts with no steps to undo, and so does a loaded one, even with "c" typed
    // in between.
    ASSERT_TRUE(f.session.newDocument());
    EXPECT_FALSE(f.session.history().nextUndo());
    f.type("c");
    ASSERT_TRUE(f.session.loadDocument(f.folder.path("a.tpl")));
    EXPECT_FALSE(f.session.history().nextUndo());
}

// The history keeps what steps changed, not copies of the template, and at most 1000 steps.
TEST(Undo, KeepsAThousandStepsInLittleMemory) {
    UndoFixture f;
    // Each pass waits 3 s, so every letter is its own step; with a clear on i = 49, 99, …, 999
    // that makes 1005 + 20 = 1025 steps, more than maxSteps, so the count stops at the cap.
    for (int i = 0; i < 1005; ++i) {
        f.clock.wait(3s);
        f.type(i % 2 ? "a" : "b");
        if (i % 50 == 49)
            f.command(commandIds::clearKey);
    }
    EXPECT_EQ(f.session.history().size(), UndoHistory::maxSteps);
    // All the kept steps together must hold under 1 MiB.
    EXPECT_LT(f.session.history().heldBytes(), 1u << 20);
}

TEST(Undo, PasteInsertsUpToALineFeedAsFarAsThereIsRoomAsOneStep) {
    UndoFixture f;
    const int key = f.selectedKey();
    f.type("ab");
    // Puts the caret between "a" and "b" by setting both the index and the column to 1.
    f.session.editing().caretIndex = f.session.editing().caretColumn = 1;
    // The literal "[CR]" is inserted as text, while the real "\r\n" ends what is pasted, so only
    // "X[CR]Y" goes in and "not this" is dropped.
    f.session.paste("X[CR]Y\r\nnot this");
    EXPECT_EQ(f.text(key), "aX[CR]Yb");
    EXPECT_EQ(f.undoName(), "Paste");
    f.session.undo();
    EXPECT_EQ(f.text(key), "ab");

    // Fill the template up to a few bytes, then paste more than fits.
    const int room = f.session.doc().spaceLeft();
    f.session.doc().setKeyText(40, std::string(static_cast<std::size_t>(room - 3), 'z'));
    f.session.paste("123456");
    EXPECT_TRUE(f.text(key).starts_with("ab1")) << f.text(key);
    EXPECT_LT(f.text(key).size(), std::string("ab123456").size());
    EXPECT_LE(f.session.doc().spaceLeft(), 0);
    // Running out of room gives this status message, while the paste keeps the part that fit.
    EXPECT_EQ(f.messages.statuses.back(), "beep: No space left in the template");
}

} // namespace
} // namespace vorn::test
