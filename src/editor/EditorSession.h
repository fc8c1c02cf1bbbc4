// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CardReaderProperties.h"
#include "document/KeyboardProperties.h"
#include "document/TemplateDocument.h"
#include "editor/EditingState.h"
#include "editor/KeyEditCommands.h"
#include "editor/RecentTemplates.h"
#include "editor/TypingEngine.h"
#include "editor/UndoHistory.h"
#include "image/TemplateDifferences.h"
#include "image/TextMark.h"
#include "transfer/TransferResult.h"

#include <functional>
#include <optional>
#include <string>

namespace vorn {

class EditorDialogs;
class SettingsStore;
class UserMessages;

// The open template as the editor's commands see it: the document, the view's editing state,
// the file it belongs to and the window title, and the file and model commands with their
// questions. Free of widgets, so tests drive every command.
class EditorSession {
public:
    static constexpr std::string_view applicationTitle =
        VORN_TRANSLATE_NOOP("vorn::EditorSession", "Orvane  Programmable Keyboard");
    static constexpr std::string_view untitled =
        VORN_TRANSLATE_NOOP("vorn::EditorSession", "Untitled");
    static constexpr std::string_view droppedNonTemplateNote =
        VORN_TRANSLATE_NOOP("vorn::Messages", "Only template files (*.tpl) can be dropped here");

    EditorSession(SettingsStore& settings, UserMessages& messages, EditorDialogs& dialogs,
                  DocumentPlaces places = DocumentPlaces::ofProcess(),
                  Clock& clock = SystemClock::shared());

    TemplateDocument& doc() { return doc_; }
    SettingsStore& settings() { return settings_; }
    const TemplateDocument& doc() const { return doc_; }
    EditingState& editing() { return editing_; }
    const EditingState& editing() const { return editing_; }
    // Selecting and typing into keys.
    TypingEngine& selection() { return selection_; }

    // The name of the file Save writes (or the untitled name), `marker` (a window's modified
    // placeholder, say) and the title a command composed for the template, if any:
    // "shop.tpl* (vq.txt : VQ5040)".
    std::string documentTitle(std::string_view marker = {}) const;
    // The document's title, " - " and the application's title.
    std::string windowTitle(std::string_view marker = {}) const;
    // The file Save writes; empty for a template that belongs to no file.
    const std::string& path() const { return path_; }
    std::string saveName() const;

    // Runs at every initial update (start, New, Load): the view detects the keyboard there.
    void setInitialUpdateHook(std::function<void()> hook) { initialUpdateHook_ = std::move(hook); }
    // Runs after every initial and document update (new template, load, model switch, text
    // import, Load Default).
    void setDocumentUpdateHook(std::function<void()> hook) {
        documentUpdateHook_ = std::move(hook);
    }
    // Runs after every document update and title change, so the window can follow.
    void setChangedHook(std::function<void()> hook) { changedHook_ = std::move(hook); }

    // Start-up: the model is switched to first when given (without asking); then the file is
    // loaded, or a new template made. False when the file could not be loaded (the session
    // holds a new template then).
    bool start(const std::optional<std::string>& file, std::optional<int> modelId);

    // The commands. Each returns true when it was carried out.
    bool newDocument();
    bool loadDocument();
    bool loadDocument(const std::string& path);
    bool save();
    bool saveAs();
    bool loadDefault();
    bool importTextData();
    bool importTextData(const std::string& path);
    bool exportTextData();
    // The Recent Templates menu: asks to save a modified template, then loads the file. A file
    // that has gone is taken off the list, with a message naming it.
    bool openRecent(const std::string& path);
    // A file dropped on the window: a text file (".txt") is imported, a template (".tpl", or a
    // file of 2048 bytes) loaded after the save question; any other is refused with a note.
    bool openDropped(const std::string& path);
    const RecentTemplates& recentTemplates() const { return recent_; }
    // The Keyboard menu: asks to save a modified template, then "Select Keyboard", then
    // switches (also to the current model). The new template belongs to no file.
    bool selectModel(int modelId);
    // Before the template is replaced or closed (Exit, Read From KB): asks to save a modified
    // template; false to leave everything as it is.
    bool saveModified();

    // The question asked before a modified document is replaced or closed.
    std::string saveQuestion() const;

    // Typing and clicks in the view; what they change is a typing step of the selected key (a
    // key word after Esc may come with the release of Ctrl, Alt or a Windows key).
    Repaint keyDown(const KeyEvent& key);
    Repaint keyUp(const KeyEvent& key);
    Repaint mouseDown(int x, int y);
    // Selects the key cap in `slot` as a click on its middle does.
    Repaint clickSlot(int slot);

    // A Key Edit command on the selected key, one undoable step named after it.
    EditRepaint runKeyEdit(KeyEditCommands& commands, int commandId);
    // "Cut": the selected key emptied as Clear Current Key does, one step named Cut.
    void cutSelectedKey(KeyEditCommands& commands);
    // "Config KB Properties": `ask` shows the template's keyboard properties (`portKind` the
    // last detection's) and gives the accepted ones, or nothing on Cancel; they are applied
    // as one step. False on Cancel.
    using KeyboardPropertiesQuestion =
        std::function<std::optional<KeyboardProperties>(const KeyboardProperties&)>;
    bool editKeyboardProperties(int portKind, const KeyboardPropertiesQuestion& ask);
    // "Config MR Properties", the same for the card reader.
    using CardReaderQuestion =
        std::function<std::optional<CardReaderProperties>(const CardReaderProperties&)>;
    bool editCardReaderProperties(const CardReaderQuestion& ask);

    // A keyboard was found before a transfer: the model is applied again, as at every
    // detection (key count, captions, layout and title follow it).
    void keyboardFound();
    // The bytes a write sends: every key text encoded into the template's image.
    TemplateImage bytesToWrite();
    // Whether the selected key's text can be sent; a write is refused otherwise.
    bool selectedKeyIsValid() const;
    // A transfer has ended: a completed read replaces the template as one undoable step; after
    // every transfer but a read-back the first slot is selected again with the caret home.
    void transferEnded(const TransferResult& result);

    const UndoHistory& history() const { return history_; }
    // Applies the last step backwards, or the last undone step again, and selects the key it
    // changed with the caret at its end. False when there was none.
    bool undo();
    bool redo();

    // "Key Label": the selected key's label through the dialog, one undoable step. False on
    // Cancel, for an unchanged label and for one that cannot be kept (after a message).
    bool editKeyLabel();
    // The selected key's label becomes `label`, trailing line breaks dropped: one step.
    bool setSelectedKeyLabel(std::string label);
    const std::string& selectedKeyLabel() const;

    // Whether the key's text is in ASCII mode: the selected key's as the editing state says,
    // any other's as its text shows.
    bool keyInAsciiMode(int key) const;
    // The key table's edit: the key in `slot` (selected first, as a click selects it) gets the
    // text typed there, whole, in the readable form vornctl's dump writes ("\\", "\xHH";
    // other characters as the keyboard's bytes), checked as typing checks it. One typing step
    // of that key; false when refused (with the message typing gives).
    bool replaceKeyText(int slot, std::u32string_view typed);

    // "Compare With File...": the template file chosen (read as vornctl diff reads it, under
    // this model) is compared with the template, which stays as it is. False when none was
    // chosen or it could not be read (after its message).
    bool compareWithFile();
    bool compareWithFile(const std::string& path);
    // "Compare With Keyboard...": the template read from the keyboard (`image`), decoded as a
    // read is, is compared with the template, which stays as it is.
    void compareWithImage(const TemplateImage& image, std::string name);
    // "End Comparison", and Esc while comparing.
    void endComparison();
    bool comparing() const { return compared_.has_value(); }
    // The compared file's name and its key texts.
    const std::string& comparedName() const;
    const KeyTexts& comparedTexts() const;
    // The template against the compared one, as it stands now; empty when not comparing.
    TemplateDifferences differences() const;
    // After every change: the editing state's marks of differing keys follow the template.
    void followComparison();

    // The selected key's text, for the clipboard.
    const std::string& selectedKeyText() const;
    // Inserts at the caret as typing would, as far as the template has room: one step.
    void paste(std::string_view text);

private:
    // The template and its file before a command, from which its step is made.
    struct PendingStep {
        TemplateContent content;
        SessionFile file;
    };
    // Runs `action` as one undoable step named `name`; a step that changed nothing is not kept.
    void recordStep(std::string name, const std::function<void()>& action);
    PendingStep beginStep() const;
    void endStep(const PendingStep& pending, std::string name);
    void selectFirstSlot();
    void makeNewTemplate();
    bool saveTo(const std::string& path);
    Repaint typing(const std::function<Repaint()>& event);
    const std::string& selectedCaption() const;
    SessionFile file() const { return {path_, composedTitle_, doc_.baseline()}; }
    UndoStep stepSince(const PendingStep& pending, std::string name) const;
    void applyStep(const UndoStep& step, TemplateChange::Side side);
    void switchModel(int modelId);
    void initialUpdate();
    void documentUpdate();
    void setTitle(std::string title);

    SettingsStore& settings_;
    UserMessages& messages_;
    EditorDialogs& dialogs_;
    TemplateDocument doc_;
    EditingState editing_;
    TypingEngine selection_;
    UndoHistory history_;
    RecentTemplates recent_;
    std::string path_;
    // The title an import, an export, Load Default or a model switch composed ("vq.txt :
    // VQ5040"); empty when the file's name says it all.
    std::string composedTitle_;
    std::function<void()> initialUpdateHook_;
    std::function<void()> changedHook_;
    std::function<void()> documentUpdateHook_;
    struct Compared {
        std::string name;
        KeyTexts keyText;
        TemplateImage image;
    };
    std::optional<Compared> compared_;
};

} // namespace vorn
