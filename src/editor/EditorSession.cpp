// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorSession.h"

#include "base/CodePage437.h"
#include "document/KeyCapLabels.h"
#include "document/KeyboardModels.h"
#include "document/Translation.h"
#include "document/UserMessages.h"
#include "editor/CommandTable.h"
#include "editor/EditorDialogs.h"
#include "editor/PropertyCommands.h"
#include "image/KeyTextChecks.h"
#include "image/KeyTextEscape.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace vorn {

namespace {

// Keeps the last path component, so "dir/shop.tpl" gives "shop.tpl". It is used for titles and for
// the compared file's name.
std::string fileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

// The initialiser order follows the member order: doc_ and editing_ are built before selection_,
// which is given both of them.
EditorSession::EditorSession(SettingsStore& settings, UserMessages& messages,
                             EditorDialogs& dialogs, DocumentPlaces places, Clock& clock)
    : settings_(settings)
    , messages_(messages)
    , dialogs_(dialogs)
    , doc_(settings, messages, std::move(places))
    , selection_(doc_, editing_, messages)
    , history_(clock)
    , recent_(settings) {}

// A template that belongs to no file shows the translated untitled name.
std::string EditorSession::saveName() const {
    return path_.empty() ? translateText("vorn::EditorSession", untitled) : fileNameOf(path_);
}

std::string EditorSession::documentTitle(std::string_view marker) const {
    std::string title = saveName() + std::string(marker);
    // With no composed title, the parenthesised part is left out and the title is just the name
    // and marker.
    if (!composedTitle_.empty())
        title += " (" + composedTitle_ + ")";
    return title;
}

std::string EditorSession::windowTitle(std::string_view marker) const {
    return documentTitle(marker) + " - " + translateText("vorn::EditorSession", applicationTitle);
}

std::string EditorSession::saveQuestion() const {
    return fillIn(translateText("vorn::Messages", "Save changes to %1?"), {saveName()});
}

bool EditorSession::start(const std::optional<std::string>& file, std::optional<int> modelId) {
    // The model is switched first so that a given file is loaded under that model. If the load
    // fails, a new template is made and false is returned; with no file, the new template is the
    // intended result and true is returned.
    if (modelId)
        switchModel(*modelId);
    if (file && loadDocument(*file))
        return true;
    makeNewTemplate();
    return !file;
}

bool EditorSession::newDocument() {
    // Cancel on the save question leaves the current template as it is.
    if (!saveModified())
        return false;
    makeNewTemplate();
    return true;
}

// A new template belongs to no file and starts a new history.
void EditorSession::makeNewTemplate() {
    doc_.startNewTemplate();
    // Clearing the history keeps undo from reaching into the previous document. The title is reset
    // before initialUpdate so that the hooks see the new one.
    history_.clear();
    path_.clear();
    setTitle({});
    initialUpdate();
}

bool EditorSession::loadDocument() {
    // The save question comes before the file dialog; Cancel on either one returns false with
    // nothing changed.
    if (!saveModified())
        return false;
    const auto chosen = dialogs_.chooseTemplateToLoad();
    return chosen && loadDocument(*chosen);
}

// A file that cannot be loaded leaves the document, its file and its title as they were. A
// file longer than a template is loaded in part but never replaced: Save asks for a name.
bool EditorSession::loadDocument(const std::string& path) {
    if (!doc_.loadFile(path))
        return false;
    // The history, path and title change only after loadFile has succeeded.
    history_.clear();
    // Only a whole template becomes path_ and enters the recent list. A partial load shows the
    // file's name as the composed title while path_ stays empty, so save goes through saveAs.
    if (doc_.openedWholeTemplate()) {
        recent_.add(path);
        path_ = path;
        setTitle({});
    } else {
        path_.clear();
        setTitle(fileNameOf(path));
    }
    initialUpdate();
    return true;
}

bool EditorSession::save() {
    if (path_.empty())
        return saveAs();
    return saveTo(path_);
}

// A name typed without an extension gets the templates' own.
bool EditorSession::saveAs() {
    auto chosen = dialogs_.chooseTemplateToSave(path_);
    if (!chosen)
        return false;
    // For example, "shop" becomes "shop.tpl", while "shop.bin" keeps its own extension.
    if (!std::filesystem::path(*chosen).has_extension())
        *chosen += ".tpl";
    // path_ changes only after a successful write, so a failed Save As keeps the previous file as
    // Save's target.
    if (!saveTo(*chosen))
        return false;
    path_ = *chosen;
    setTitle({});
    return true;
}

// The file now holds what the window shows: the title names it alone.
bool EditorSession::saveTo(const std::string& path) {
    // Any result other than done counts as a failure: neither the recent list nor the title
    // changes.
    if (doc_.saveFile(path) != FileResult::done)
        return false;
    recent_.add(path);
    setTitle({});
    return true;
}

bool EditorSession::openRecent(const std::string& path) {
    std::error_code error;
    // With an error code, exists returns false when the check itself fails, so a path that can't
    // be examined is also dropped from the list.
    if (!std::filesystem::exists(path, error)) {
        recent_.remove(path);
        messages_.showMessage(
            fillIn(translateText("vorn::Messages", "The template file: <%1> is no longer there "
                                                   "!!\nIt is taken off the recent templates."),
                   {path}));
        return false;
    }
    // The save question comes only after the file is known to exist, so a stale entry doesn't
    // prompt first.
    return saveModified() && loadDocument(path);
}

// A drop is easily a slip of the hand: only a template (by its extension or its size) is
// loaded, and a text file imported.
bool EditorSession::openDropped(const std::string& path) {
    // The extension is lowercased so that "NOTES.TXT" and "Shop.TPL" are recognised.
    std::string extension = std::filesystem::path(path).extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // An import is an undoable step on the current template, so no save question is asked.
    if (extension == ".txt")
        return importTextData(path);
    std::error_code error;
    // error is tested after file_size, which reports its failure there. A directory or an
    // unreadable path doesn't count as template-sized.
    const bool templateSize = std::filesystem::is_regular_file(path, error) &&
                              std::filesystem::file_size(path, error) == imageSize && !error;
    if (extension != ".tpl" && !templateSize) {
        messages_.showStatus(translatedMessage(droppedNonTemplateNote), StatusKind::refusal);
        return false;
    }
    return saveModified() && loadDocument(path);
}

bool EditorSession::saveModified() {
    if (!doc_.isModified())
        return true;
    // Yes goes through save, which can end in a cancelled Save As and then returns false, so the
    // caller stops as it would on Cancel.
    switch (messages_.askYesNoCancel(saveQuestion())) {
    case SaveAnswer::yes: return save();
    case SaveAnswer::no: return true;
    case SaveAnswer::cancel: return false;
    }
    // Reached only for an answer outside the three, which is treated like Cancel.
    return false;
}

bool EditorSession::loadDefault() {
    bool loaded = false;
    // The composed title is set inside the recorded action, so the step's after-side file holds it
    // and undo can restore the earlier title.
    recordStep(commandName(commandIds::loadDefault), [&] {
        loaded = doc_.loadDefault();
        if (loaded)
            composedTitle_ = doc_.documentTitle();
    });
    // The view and hooks are refreshed only after the step is complete, and only when the load
    // succeeded.
    if (loaded)
        documentUpdate();
    return loaded;
}

bool EditorSession::importTextData() {
    const auto chosen = dialogs_.chooseTextFile(false);
    return chosen && importTextData(*chosen);
}

bool EditorSession::importTextData(const std::string& path) {
    bool imported = false;
    // As with Load Default, the title is set inside the step so that undo and redo carry it.
    recordStep(commandName(commandIds::importText), [&] {
        imported = doc_.importTextData(path);
        if (imported)
            composedTitle_ = doc_.documentTitle();
    });
    if (!imported)
        return false;
    documentUpdate();
    // Sets the title already composed inside the step once more, which fires the changed hook
    // after the view update.
    setTitle(doc_.documentTitle());
    return true;
}

bool EditorSession::exportTextData() {
    const auto chosen = dialogs_.chooseTextFile(true);
    // Export leaves the template as it is, so no undo step is made; only the title follows the
    // document's.
    if (!chosen || doc_.exportTextData(*chosen) != FileResult::done)
        return false;
    setTitle(doc_.documentTitle());
    return true;
}

bool EditorSession::selectModel(int modelId) {
    // Both the save question and the model confirmation must pass; refusing either one keeps the
    // current model.
    if (!saveModified() || !dialogs_.confirmModelSwitch())
        return false;
    recordStep(
        fillIn(translateText("vorn::EditorSession", "Switch to %1"), {keyboardModel(modelId).name}),
        [&] { switchModel(modelId); });
    return true;
}

// The emptied template is tied to no file, so Save never replaces the user's file with it;
// the title becomes the document's.
void EditorSession::switchModel(int modelId) {
    // The compared template was read for the other model.
    endComparison();
    doc_.switchModel(modelId);
    path_.clear();
    // Every key goes back to ASCII mode because the switched template starts empty.
    editing_.keyIsAscii.fill(true);
    documentUpdate();
    setTitle(doc_.documentTitle());
}

Repaint EditorSession::keyDown(const KeyEvent& key) {
    return typing([&] { return selection_.keyDown(key); });
}

Repaint EditorSession::keyUp(const KeyEvent& key) {
    return typing([&] { return selection_.keyUp(key); });
}

// What a key changes is a typing step of the key it was typed into; a run of typing in one key
// is one step.
Repaint EditorSession::typing(const std::function<Repaint()>& event) {
    // The key and caption are read before the event because the event can move the selection. If
    // typing into key 5 is followed by a key that selects key 6, the change is still credited to
    // key 5, and then the run ends.
    const int typedKey = editing_.selectedKey;
    const std::string caption = oemToUtf8(selectedCaption());
    const PendingStep pending = beginStep();
    const Repaint repaint = event();
    UndoStep step =
        stepSince(pending, fillIn(translateText("vorn::EditorSession", "Typing in %1"), {caption}));
    // A change that is empty, such as a pure caret move, is not kept, so undo skips it.
    if (!step.change.empty())
        history_.pushTyping(std::move(step), typedKey);
    if (editing_.selectedKey != typedKey)
        history_.endTypingRun();
    return repaint;
}

Repaint EditorSession::mouseDown(int x, int y) {
    // A click that selects another key ends the typing run, so further typing starts a new step. A
    // click within the same key keeps the run going.
    const int key = editing_.selectedKey;
    const Repaint repaint = selection_.mouseDown(x, y);
    if (editing_.selectedKey != key)
        history_.endTypingRun();
    return repaint;
}

bool EditorSession::compareWithFile() {
    const auto chosen = dialogs_.chooseTemplateToLoad();
    return chosen && compareWithFile(*chosen);
}

bool EditorSession::compareWithFile(const std::string& path) {
    // The file is read into a separate document under the current model, so the template being
    // edited stays as it is. other is dropped once its texts and image are copied out.
    TemplateDocument other(settings_, messages_, DocumentPlaces::ofProcess(), doc_.modelId());
    if (!other.openTemplateAlone(path))
        return false;
    compared_ = Compared{fileNameOf(path), other.keyText(), other.image()};
    // The differing keys are marked at once, so the view can show them straight away.
    followComparison();
    return true;
}

void EditorSession::compareWithImage(const TemplateImage& image, std::string name) {
    TemplateDocument other(settings_, messages_, DocumentPlaces::ofProcess(), doc_.modelId());
    other.takeImage(image);
    compared_ = Compared{std::move(name), other.keyText(), other.image()};
    followComparison();
}

void EditorSession::endComparison() {
    // With compared_ empty, differences gives nothing, so followComparison clears every mark.
    compared_.reset();
    followComparison();
}

const std::string& EditorSession::comparedName() const {
    // A static empty name gives callers a valid reference when no comparison runs.
    static const std::string none;
    return compared_ ? compared_->name : none;
}

const KeyTexts& EditorSession::comparedTexts() const {
    // When not comparing, the template's own texts are returned.
    return compared_ ? compared_->keyText : doc_.keyText();
}

TemplateDifferences EditorSession::differences() const {
    if (!compared_)
        return {};
    return TemplateDifferences::between(doc_.keyText(), doc_.image(), compared_->keyText,
                                        compared_->image);
}

void EditorSession::followComparison() {
    editing_.comparing = compared_.has_value();
    editing_.keyDiffers.fill(false);
    // Each differing key's flag is set by its key number, with no range check at this point.
    for (const TemplateDifferences::Key& key : differences().keys)
        editing_.keyDiffers[static_cast<std::size_t>(key.key)] = true;
}

Repaint EditorSession::clickSlot(int slot) {
    // Clicks the slot's centre: a slot at (10, 20) sized 40 by 30 is clicked at (30, 35).
    const auto [x, y] = doc_.layout().slotPos()[slot];
    const auto [w, h] = doc_.layout().slotSize()[slot];
    return mouseDown(x + w / 2, y + h / 2);
}

bool EditorSession::keyInAsciiMode(int key) const {
    const auto at = static_cast<std::size_t>(key);
    // For the selected key the editing state's flag decides, since it may not match the text yet;
    // every other key is judged by its text.
    return key == editing_.selectedKey ? editing_.keyIsAscii[at] : isAsciiText(doc_.keyText()[at]);
}

bool EditorSession::replaceKeyText(int slot, std::u32string_view typed) {
    // slot must be one of the current layout's keys.
    if (slot < 0 || slot >= doc_.layout().keyCount())
        return false;
    // Selecting the slot first makes the step belong to its key. If the click didn't select that
    // slot, nothing is replaced.
    if (slot != editing_.selectedSlot) {
        clickSlot(slot);
        if (editing_.selectedSlot != slot)
            return false;
    }
    int leftOut = 0;
    const std::string bytes = unicodeToOem(typed, leftOut);
    std::string error;
    std::optional<std::string> text = unescapeKeyText(bytes, error);
    // If any typed character had no byte in the keyboard's code page (leftOut > 0), the text is
    // dropped even when unescaping worked.
    if (leftOut > 0)
        text.reset();
    bool replaced = false;
    typing([&] {
        replaced = selection_.replaceSelectedText(text);
        return Repaint::view;
    });
    // The replacement is a step of its own: ending the run keeps later typing in the same key from
    // joining it.
    history_.endTypingRun();
    return replaced;
}

EditRepaint EditorSession::runKeyEdit(KeyEditCommands& commands, int commandId) {
    EditRepaint repaint = EditRepaint::nothing;
    // The command's repaint is captured from inside the recorded step.
    recordStep(commandName(commandId), [&] { repaint = commands.run(commandId); });
    return repaint;
}

void EditorSession::cutSelectedKey(KeyEditCommands& commands) {
    // Runs the clear command, but the step is recorded under Cut's name.
    recordStep(commandName(commandIds::cutKey), [&] { commands.run(commandIds::clearKey); });
}

bool EditorSession::editKeyboardProperties(int portKind, const KeyboardPropertiesQuestion& ask) {
    // The question gets properties loaded from the document, and nothing changes until it returns.
    // The accepted result is applied as one step, so Cancel records nothing.
    const std::optional<KeyboardProperties> accepted = ask(loadKeyboardProperties(doc_, portKind));
    if (!accepted)
        return false;
    recordStep(commandName(commandIds::configKb),
               [&] { applyKeyboardProperties(*accepted, doc_, editing_); });
    return true;
}

bool EditorSession::editCardReaderProperties(const CardReaderQuestion& ask) {
    const std::optional<CardReaderProperties> accepted =
        ask(CardReaderProperties::load(doc_.image()));
    if (!accepted)
        return false;
    recordStep(commandName(commandIds::configMr),
               [&] { applyCardReaderProperties(*accepted, doc_); });
    return true;
}

void EditorSession::keyboardFound() {
    // This runs outside any step, so it is not undoable.
    doc_.applyModel();
}

TemplateImage EditorSession::bytesToWrite() {
    return doc_.encodeKeyTexts();
}

bool EditorSession::selectedKeyIsValid() const {
    const int key = editing_.selectedKey;
    // selectedKey is range-checked first because it indexes the key texts.
    return key >= 0 && key < keyNumberCount &&
           isValidKeyText(doc_.keyText()[static_cast<std::size_t>(key)]);
}

void EditorSession::transferEnded(const TransferResult& result) {
    // A read-back returns before the selection reset below.
    if (result.readBack)
        return; // a copy was read; the template and its editing stay as they are
    // Only a completed read replaces the image, as one step. Any other ending just resets the
    // selection.
    if (result.end == TransferResult::End::read)
        recordStep(commandName(commandIds::readFromKb), [&] { doc_.takeImage(result.image); });
    selectFirstSlot();
}

// As after a transfer: the first slot's key selected, its mode following its text.
void EditorSession::selectFirstSlot() {
    // Unlike resetForDocumentUpdate, this leaves caretDisplayIndex and heldAfterEscape as they
    // are, and it sets the first key's mode from its text instead of resetting it.
    editing_.escPending = false;
    editing_.shiftHeld = false;
    editing_.caretIndex = 0;
    editing_.caretColumn = 0;
    const int key = doc_.layout().slotKey()[0];
    editing_.selectedSlot = 0;
    editing_.selectedKey = key;
    // A key number outside 0 to keyNumberCount-1 leaves the modes as they are.
    if (key >= 0 && key < keyNumberCount)
        editing_.keyIsAscii[static_cast<std::size_t>(key)] =
            isAsciiText(doc_.keyText()[static_cast<std::size_t>(key)]);
    editing_.highlightOnly(0);
}

void EditorSession::recordStep(std::string name, const std::function<void()>& action) {
    // Snapshots the content and the file before the action. The step is the difference, so any
    // path or title change made inside the action is recorded too.
    const PendingStep pending = beginStep();
    action();
    endStep(pending, std::move(name));
}

EditorSession::PendingStep EditorSession::beginStep() const {
    return {doc_.content(), file()};
}

void EditorSession::endStep(const PendingStep& pending, std::string name) {
    UndoStep step = stepSince(pending, std::move(name));
    // A command that changed nothing still ends the typing run, so typing after it starts a fresh
    // step.
    if (step.change.empty())
        history_.endTypingRun();
    else
        history_.push(std::move(step));
}

UndoStep EditorSession::stepSince(const PendingStep& pending, std::string name) const {
    // The step holds the file as it was before and as it is now, which lets undo and redo restore
    // the path, title and baseline.
    return {std::move(name), TemplateChange::between(pending.content, doc_.content()), pending.file,
            file()};
}

bool EditorSession::undo() {
    const UndoStep* step = history_.undo();
    // A null step means there is nothing to undo; the pointer converts to false.
    if (step)
        applyStep(*step, TemplateChange::Side::before);
    return step;
}

bool EditorSession::redo() {
    const UndoStep* step = history_.redo();
    if (step)
        applyStep(*step, TemplateChange::Side::after);
    return step;
}

// A model switch, an import or Load Default resets the view as they did; then the key the
// step changed is shown.
void EditorSession::applyStep(const UndoStep& step, TemplateChange::Side side) {
    doc_.applyChange(step.change, side);
    // The file and title go back only where the step changed them: a save since then keeps
    // the template's file.
    const SessionFile& to = side == TemplateChange::Side::before ? step.before : step.after;
    // Only fields the step itself changed are restored. For example, after a later Save As,
    // step.before.path equals step.after.path, so undo keeps the newly saved path.
    if (step.before.path != step.after.path)
        path_ = to.path;
    if (step.before.baseline != step.after.baseline)
        doc_.setBaseline(to.baseline);
    // A step that changed the model resets the modes and the view, as the switch did.
    if (step.change.model()) {
        editing_.keyIsAscii.fill(true);
        documentUpdate();
    }
    if (const auto key = step.change.firstKey())
        selection_.showKey(*key);
    // When the step left the title alone, the current composed title is set again so that the
    // changed hook still fires.
    setTitle(step.before.title != step.after.title ? to.title : composedTitle_);
}

const std::string& EditorSession::selectedKeyText() const {
    // selectedKey is used as an index without a range check here.
    return doc_.keyText()[static_cast<std::size_t>(editing_.selectedKey)];
}

bool EditorSession::editKeyLabel() {
    const std::optional<std::string> label =
        dialogs_.askKeyLabel(selectedCaption(), selectedKeyLabel());
    return label && setSelectedKeyLabel(*label);
}

bool EditorSession::setSelectedKeyLabel(std::string typed) {
    const std::string label = keptLabel(std::move(typed));
    // The problem check comes before the comparison, so an unchanged label that can't be kept
    // still gets the message.
    if (const auto problem = labelProblem(label)) {
        messages_.showMessage(
            fillIn(translateText("vorn::Messages", "This label cannot be kept: %1."), {*problem}));
        return false;
    }
    if (label == selectedKeyLabel())
        return false;
    recordStep(
        fillIn(translateText("vorn::EditorSession", "Label of %1"), {oemToUtf8(selectedCaption())}),
        [&] { doc_.setLabel(editing_.selectedKey, label); });
    return true;
}

const std::string& EditorSession::selectedCaption() const {
    // The caption is indexed by slot, while the label and the key text are indexed by key.
    return doc_.caption()[static_cast<std::size_t>(editing_.selectedSlot)];
}

const std::string& EditorSession::selectedKeyLabel() const {
    return doc_.label()[static_cast<std::size_t>(editing_.selectedKey)];
}

void EditorSession::paste(std::string_view text) {
    // The whole paste is a single step, however much of the text fits.
    recordStep(commandName(commandIds::pasteKey), [&] { selection_.paste(text); });
}

void EditorSession::initialUpdate() {
    // The initial hook is run by selection_.initialUpdate at the point it chooses. The document
    // and changed hooks follow, each only if it is set.
    selection_.initialUpdate([this] {
        if (initialUpdateHook_)
            initialUpdateHook_();
    });
    if (documentUpdateHook_)
        documentUpdateHook_();
    if (changedHook_)
        changedHook_();
}

void EditorSession::documentUpdate() {
    // The same refresh as initialUpdate, but without the initial hook.
    selection_.documentUpdated();
    if (documentUpdateHook_)
        documentUpdateHook_();
    if (changedHook_)
        changedHook_();
}

void EditorSession::setTitle(std::string title) {
    // Every call fires the changed hook, even when the title stays the same.
    composedTitle_ = std::move(title);
    if (changedHook_)
        changedHook_();
}

} // namespace vorn
