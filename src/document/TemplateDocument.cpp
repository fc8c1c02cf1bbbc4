// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TemplateDocument.h"

#include "document/Files.h"
#include "document/KeyCapLabels.h"
#include "document/SettingsStore.h"
#include "document/TextFileFormat.h"
#include "document/Translation.h"
#include "document/UserMessages.h"
#include "image/KeyTextChecks.h"
#include "image/KeyTextDecoder.h"
#include "image/KeyTextEncoder.h"

#include <algorithm>
#include <filesystem>

namespace vorn {

namespace {

// The text is only marked here for translation; readTextRows translates it when it is shown, after
// the rows have already been taken.
constexpr std::string_view wrongRowCountMessage =
    VORN_TRANSLATE_NOOP("vorn::Messages", "The number of rows in the text file is wrong\n");

// The files the document reads and writes, each with its messages: FORM with the file as %1
// and the error in words as %2; a device, FIFO or folder gets NOT_REGULAR, which says what it is.
struct FileMessages {
    std::string_view notRegular;
    std::string_view unread;
    std::string_view unwritten;
};

constexpr FileMessages templateFileMessages{
    VORN_TRANSLATE_NOOP("vorn::Messages", "The template file: <%1> is not a regular file !!"),
    VORN_TRANSLATE_NOOP("vorn::Messages", "The template file: <%1> can't be read !! %2"),
    VORN_TRANSLATE_NOOP("vorn::Messages", "The template file: <%1> can't be written !! %2")};
constexpr FileMessages labelsFileMessages{
    VORN_TRANSLATE_NOOP("vorn::Messages", "The labels file: <%1> is not a regular file !!"),
    VORN_TRANSLATE_NOOP("vorn::Messages", "The labels file: <%1> can't be read !! %2"),
    VORN_TRANSLATE_NOOP("vorn::Messages", "The labels file: <%1> can't be written !! %2")};
// The text file message of old quotes the error's number, and only a read has it.
constexpr FileMessages textFileMessages{
    VORN_TRANSLATE_NOOP("vorn::Messages", "The text file: <%1> is not a regular file !!"),
    VORN_TRANSLATE_NOOP("vorn::Messages",
                        "The text file: <%1> is NOT in the directory !! Error code = %2"),
    VORN_TRANSLATE_NOOP("vorn::Messages", "The text file: <%1> can't be written !! %2")};

enum class FileAccess { read, write };

// Picks and fills the message for one file and one direction. A path that is not a regular file
// gets the notRegular form with the path alone. Any other error fills the read or write form with
// the path and the cause, which is the error in words, except when the text file is read, whose
// form quotes the bare number. For example, error 2 while reading the text file yields "Error code
// = 2".
std::string fileMessage(const FileMessages& file, FileAccess access, const std::string& path,
                        int error) {
    if (error == notRegularFile)
        return fillIn(translateText("vorn::Messages", file.notRegular), {path});
    // The text file is recognised by the address of textFileMessages, so only that constant
    // selects the numeric cause, not a copy holding the same strings.
    const bool oldTextRead = &file == &textFileMessages && access == FileAccess::read;
    const std::string cause = oldTextRead ? std::to_string(error) : fileErrorText(error);
    const std::string_view form = access == FileAccess::read ? file.unread : file.unwritten;
    return fillIn(translateText("vorn::Messages", form), {path, cause});
}

// Replaces the file atomically with `bytes`, saying why where it cannot.
FileResult writeFile(UserMessages& messages, const std::string& path, std::string_view bytes,
                     const FileMessages& file) {
    // A nonzero result is the error number. It becomes a message, and the caller gets failed.
    if (const int error = writeFileAtomically(path, bytes)) {
        messages.showMessage(fileMessage(file, FileAccess::write, path, error));
        return FileResult::failed;
    }
    return FileResult::done;
}

// Only the last path component is kept, so titles set after an import or an export do not carry
// the folder.
std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload keeps a path that cannot be examined from throwing; such a path
    // counts as absent.
    return std::filesystem::exists(path, ec);
}

// The settings bytes a user edits: the card reader area and the keyboard settings.
bool sameSettings(const TemplateImage& a, const TemplateImage& b) {
    // Compares the half-open byte range [from, to) of both images.
    const auto same = [&](std::size_t from, std::size_t to) {
        return std::equal(a.begin() + from, a.begin() + to, b.begin() + from);
    };
    // Only these two settings stretches are compared. isModified weighs the key texts and labels
    // separately.
    return same(offsets::track1Prefix, offsets::blockIndex) &&
           same(offsets::interCharDelay, offsets::signature);
}

} // namespace

DocumentPlaces DocumentPlaces::ofProcess() {
    return {currentDirectory(), programDataDirectories()};
}

// The model comes from the argument or else the settings store. The image, key texts and flags
// keep their default-constructed values until New, Load or a model switch fills them.
TemplateDocument::TemplateDocument(SettingsStore& settings, UserMessages& messages,
                                   DocumentPlaces places, std::optional<int> modelId)
    : settings_(settings)
    , messages_(messages)
    , places_(std::move(places))
    , modelId_(modelId ? *modelId : storedModelId(settings)) {
    // applyModel sets the layout, captions and title, and resetBaseline then makes this freshly
    // built state the unmodified one.
    applyModel();
    resetBaseline();
}

int TemplateDocument::storedModelId(const SettingsStore& settings) {
    // readInt gives defaultModelId when the entry is missing or is not an integer.
    return settings.readInt(settingsSection, settingsEntry, defaultModelId);
}

bool TemplateDocument::isModified() const {
    // Captions, flags, model and title are not compared, so changing only those leaves the
    // document unmodified. The image counts only through sameSettings.
    return keyText_ != baseline_->keyText || label_ != baseline_->label ||
           !sameSettings(image_, baseline_->image);
}

void TemplateDocument::resetBaseline() {
    // A new shared object is made each time, so undo steps that still hold the old baseline keep
    // it unchanged.
    baseline_ =
        std::make_shared<const TemplateBaseline>(TemplateBaseline{keyText_, label_, image_});
}

void TemplateDocument::resetImage() {
    // Only the image is replaced. Key texts, flags and labels stay until the caller decodes or
    // resets them.
    image_ = newTemplateImage(modelId_);
}

void TemplateDocument::applyModel() {
    useModel();
    const KeyCaptions captions = defaultCaptions(modelId_);
    // Only the first keyCount() default captions are copied, so slots past the current model's key
    // count keep what they held.
    std::copy_n(captions.begin(), layout_.keyCount(), caption_.begin());
    setTitleFor(translateText("vorn::TemplateDocument", "Template"));
}

// Leaves the captions and title alone, which is what applyChange needs, since captions and title
// come back through their own recorded edits.
void TemplateDocument::useModel() {
    const KeyboardModel& model = keyboardModel(modelId_);
    layout_.apply(modelId_);
    modelName_ = model.name;
    hasCardReader_ = model.hasCardReader;
}

void TemplateDocument::markAllKeysBlank() {
    keyBlank_.fill(true);
    keyDefined_.fill(true);
}

void TemplateDocument::setTitleFor(const std::string& name) {
    documentTitle_ = name + " : " + modelName_;
}

// Decoding the fresh image refills keyText_ and storedRecords_, so no key text of the previous
// template survives. The captions and title are not reset here.
bool TemplateDocument::startNewTemplate() {
    label_ = {};
    resetImage();
    decodeImage(image_, modelId_, keyText_, &storedRecords_);
    markAllKeysBlank();
    resetBaseline();
    return true;
}

// A read error, or a file shorter than imageSize, shows a message and returns false before the
// caller uses `image`. An image that fails validateImage is still accepted after its warning.
// openedWhole_ is set only on success, and records whether the file held no more than one image.
bool TemplateDocument::readTemplate(const std::string& path, TemplateImage& image) {
    const TemplateFileRead read = readTemplateFile(path, image);
    if (read.error) {
        messages_.showMessage(
            fileMessage(templateFileMessages, FileAccess::read, path, read.error));
        return false;
    }
    if (!read.whole()) {
        messages_.showMessage(
            fillIn(translateText("vorn::Messages", "The template file: <%1> holds %2 bytes, not "
                                                   "%3 !!\nThe template is not loaded."),
                   {path, std::to_string(read.bytes), std::to_string(imageSize)}));
        return false;
    }
    if (const ImageCheck check = validateImage(image); check != ImageCheck::valid)
        messages_.showMessage(translatedMessage(imageCheckMessage(check)));
    openedWhole_ = !read.longer;
    return true;
}

bool TemplateDocument::loadFile(const std::string& path) {
    if (!openTemplateAlone(path))
        return false;
    // openTemplateAlone already reset the baseline, but the labels load after it, so a second
    // reset makes the labels count as unmodified too.
    loadLabels(path);
    resetBaseline();
    return true;
}

bool TemplateDocument::openTemplateAlone(const std::string& path) {
    // The file is read into a local image first, so a failed read leaves image_ and the key texts
    // as they were.
    TemplateImage loaded{};
    if (!readTemplate(path, loaded))
        return false;
    takeImage(loaded);
    resetBaseline();
    return true;
}

void TemplateDocument::loadLabels(const std::string& templatePath) {
    const std::string path = labelFilePath(templatePath);
    const LabelFileRead read = readLabelFile(templatePath);
    // The labels are replaced even when the read fails, with whatever the read produced.
    label_ = read.read.labels;
    // The path of a labels file that could not be read is remembered, so that saveLabels leaves
    // that file alone while there are no labels.
    unreadLabelFile_ = read.error ? path : std::string();
    if (read.error) {
        messages_.showMessage(
            fileMessage(labelsFileMessages, FileAccess::read, path, read.error) +
            translateText("vorn::Messages", "\nThe template is loaded without labels."));
        return;
    }
    const auto& problems = read.read.problems;
    if (problems.empty())
        return;
    // At most ten problem lines are listed. For example, 13 problems show ten lines followed by
    // "... and 3 more".
    constexpr std::size_t shown = 10;
    std::string text = fillIn(
        translateText("vorn::Messages", "The labels file: <%1> has lines that are not read !!"),
        {path});
    for (std::size_t i = 0; i < std::min(shown, problems.size()); ++i)
        text += "\n" + problems[i];
    if (problems.size() > shown)
        text += fillIn(translateText("vorn::Messages", "\n... and %1 more"),
                       {std::to_string(problems.size() - shown)});
    messages_.showMessage(
        text + translateText("vorn::Messages", "\nThey are left out when the template is saved."));
}

FileResult TemplateDocument::saveLabels(const std::string& templatePath) {
    const std::string path = labelFilePath(templatePath);
    // With no labels and the very path that failed to read, nothing is written and the unread file
    // stays as it is. Any other save writes the labels and clears the remembered path.
    if (!hasLabels(label_) && path == unreadLabelFile_)
        return FileResult::done;
    if (const int error = writeLabelFile(templatePath, label_)) {
        messages_.showMessage(fileMessage(labelsFileMessages, FileAccess::write, path, error));
        return FileResult::failed;
    }
    unreadLabelFile_.clear();
    return FileResult::done;
}

// Decoding fills keyText_ and storedRecords_. A key whose text encodes to at least one byte
// becomes non-blank and as loaded. An empty key is only marked blank and keeps its previous
// as-loaded flag.
void TemplateDocument::takeImage(const TemplateImage& image) {
    image_ = image;
    decodeImage(image_, modelId_, keyText_, &storedRecords_);
    for (int k = 0; k < keyNumberCount; ++k) {
        if (encodedLength(keyText_[k]) >= 1) {
            keyBlank_[k] = false;
            keyDefined_[k] = true;
        } else {
            keyBlank_[k] = true;
        }
    }
}

void TemplateDocument::setKeyText(int key, std::string text) {
    // at() throws std::out_of_range for a key outside the key-number range before anything
    // changes. An equal text returns at once, so the flags stay as they are.
    std::string& stored = keyText_.at(static_cast<std::size_t>(key));
    if (stored == text)
        return;
    stored = std::move(text);
    // An emptied key is blank again; one given a text is marked by whoever edits it.
    if (showsBlank(key))
        keyBlank_[static_cast<std::size_t>(key)] = true;
}

void TemplateDocument::markKeyEdited(int key) {
    // Both flags false means the key is neither blank nor as loaded, which is the changed-since
    // state.
    setKeyFlags(key, false, false);
}

void TemplateDocument::setKeyFlags(int key, bool blank, bool defined) {
    keyBlank_.at(static_cast<std::size_t>(key)) = blank;
    keyDefined_.at(static_cast<std::size_t>(key)) = defined;
}

void TemplateDocument::setCaption(int slot, std::string caption) {
    caption_.at(static_cast<std::size_t>(slot)) = std::move(caption);
}

void TemplateDocument::setLabel(int key, std::string label) {
    label_.at(static_cast<std::size_t>(key)) = std::move(label);
}

void TemplateDocument::storeKeyboardProperties(const KeyboardProperties& properties) {
    // Which group of settings bytes the properties go to depends on whether the model has a card
    // reader.
    properties.store(image_, modelGroup(hasCardReader_));
}

void TemplateDocument::storeCardReaderProperties(const CardReaderProperties& properties) {
    properties.store(image_);
}

const TemplateImage& TemplateDocument::encodeKeyTexts() {
    // storedRecords_ lets a key whose text still matches the loaded one be written back as its
    // original record.
    encodeImage(image_, keyText_, modelId_, &storedRecords_);
    return image_;
}

TemplateContent TemplateDocument::content() const {
    // A full copy of everything undo may restore, which TemplateChange::between compares with the
    // state after the action.
    return {modelId_, keyText_, keyBlank_, keyDefined_, caption_, label_, image_, documentTitle_};
}

void TemplateDocument::applyChange(const TemplateChange& change, TemplateChange::Side side) {
    const bool back = side == TemplateChange::Side::before;
    // The model is applied first, so the layout and name are in place before the key, caption,
    // label and byte edits land. It is also written to the settings store, so undoing a model
    // switch changes the remembered model.
    if (const auto& model = change.model()) {
        modelId_ = back ? model->before : model->after;
        settings_.writeInt(settingsSection, settingsEntry, modelId_);
        useModel();
    }
    for (const TemplateChange::KeyEdit& edit : change.keys()) {
        keyText_.at(static_cast<std::size_t>(edit.key)) = back ? edit.before : edit.after;
        setKeyFlags(edit.key, back ? edit.blankBefore : edit.blankAfter,
                    back ? edit.definedBefore : edit.definedAfter);
    }
    for (const TemplateChange::CaptionEdit& edit : change.captions())
        caption_.at(static_cast<std::size_t>(edit.slot)) = back ? edit.before : edit.after;
    for (const TemplateChange::LabelEdit& edit : change.labels())
        label_.at(static_cast<std::size_t>(edit.key)) = back ? edit.before : edit.after;
    for (const TemplateChange::ByteRun& run : change.bytes()) {
        const auto& bytes = back ? run.before : run.after;
        // Each run is copied back at its recorded offset; runs never overlap, so their order does
        // not matter.
        std::ranges::copy(bytes, image_.begin() + static_cast<std::ptrdiff_t>(run.offset));
    }
    if (const auto title = change.title(side))
        documentTitle_ = *title;
}

// The count is how many bytes the key texts exceed the key area by; fitAndEncode passes
// -spaceLeft().
std::string overflowQuestion(int bytesOver) {
    return fillIn(translateText("vorn::Messages",
                                "The key texts need %1 bytes more than the template has room for "
                                "!\nThe keys stored last will be cut when the template is "
                                "saved.\nSave anyway?"),
                  {std::to_string(bytesOver)});
}

FileResult TemplateDocument::saveFile(const std::string& path) {
    // Checked first, so that a labels file that cannot be written leaves the template as it was.
    if (const int error = labelFileWriteError(path)) {
        messages_.showMessage(
            fileMessage(labelsFileMessages, FileAccess::write, labelFilePath(path), error));
        return FileResult::failed;
    }
    // Each step returns its first result other than done. A refusal here leaves both files
    // untouched, and the baseline is reset only after the template and the labels are both
    // written.
    if (const FileResult prepared = prepareSave(); prepared != FileResult::done)
        return prepared;
    if (const FileResult written = writeTemplateFile(path); written != FileResult::done)
        return written;
    if (const FileResult labels = saveLabels(path); labels != FileResult::done)
        return labels;
    resetBaseline();
    return FileResult::done;
}

FileResult TemplateDocument::prepareSave() {
    // An invalid key text refuses the save before any question about room is asked.
    if (!checkAllKeyTexts())
        return FileResult::refused;
    return fitAndEncode();
}

FileResult TemplateDocument::fitAndEncode() {
    // For example, a spaceLeft() of -12 asks about 12 bytes over. No refuses without encoding, and
    // Yes goes on to encode.
    if (const int space = spaceLeft(); space < 0) {
        if (!messages_.askYesNo(overflowQuestion(-space)))
            return FileResult::refused;
    }
    encodeKeyTexts();
    return FileResult::done;
}

FileResult TemplateDocument::writeTemplateFile(const std::string& path) {
    // The image's bytes are viewed as chars without a copy. image_ is written as it stands, so a
    // caller that wants the current key texts encodes them first.
    const std::string_view bytes(reinterpret_cast<const char*>(image_.data()), image_.size());
    return writeFile(messages_, path, bytes, templateFileMessages);
}

void TemplateDocument::switchModel(int modelId) {
    // The order matters. The image is reset before decoding, so the key texts come from the new
    // model's empty image. applyModel comes after, so the captions and title are the new model's.
    // The model is written to settings at once.
    modelId_ = modelId;
    label_ = {};
    settings_.writeInt(settingsSection, settingsEntry, modelId_);
    resetImage();
    decodeImage(image_, modelId_, keyText_, &storedRecords_);
    markAllKeysBlank();
    applyModel();
    resetBaseline();
}

bool TemplateDocument::checkAllKeyTexts() {
    // Only whether some key text is invalid matters here, not which key it is.
    if (!firstInvalidKeyText(keyText_))
        return true;
    messages_.showMessage(translatedMessage(wrongKeyTextMessage));
    return false;
}

int TemplateDocument::spaceLeft() const {
    return keyAreaSpaceLeft(keyText_, modelId_);
}

int TemplateDocument::measureSpaceLeft() {
    // Every blank flag is refreshed from its text, so keys emptied or filled while typing show
    // correctly.
    for (int key = 0; key < keyNumberCount; ++key)
        keyBlank_[key] = showsBlank(key);
    return spaceLeft();
}

bool TemplateDocument::showsBlank(int key) const {
    // The encoded length decides, not the text's size, so a text that encodes to no bytes counts
    // as blank.
    return encodedLength(keyText_.at(static_cast<std::size_t>(key))) < 1;
}

TemplateDocument::TextFileRead TemplateDocument::readTextRows(const std::string& path) {
    // The parser is sized to the model's key count, and the input is capped at textFileSizeLimit.
    TextFileParser parser(keyCount());
    std::size_t taken = 0;
    bool tooLarge = false;
    const int error = readFileChunks(path, [&](std::string_view chunk) {
        // Bytes past the limit count only when the file has not ended before them.
        const std::size_t room = textFileSizeLimit - taken;
        taken += std::min(room, chunk.size());
        if (!parser.feed(chunk.substr(0, room)))
            return false;
        // tooLarge is set only when a chunk holds more bytes than the room left, and returning
        // false then stops the read. A file of exactly textFileSizeLimit bytes passes. For
        // example, after 10 bytes a chunk of textFileSizeLimit bytes leaves room for all but 10 of
        // them and sets tooLarge.
        tooLarge = chunk.size() > room;
        return !tooLarge;
    });
    // A read error and an oversized file both return failed before any caption or key text is
    // touched.
    if (error) {
        messages_.showMessage(fileMessage(textFileMessages, FileAccess::read, path, error));
        return TextFileRead::failed;
    }
    if (tooLarge) {
        messages_.showMessage(
            fillIn(translateText("vorn::Messages", "The text file: <%1> is larger than %2 bytes "
                                                   "(1 MiB) !!\nNothing is imported."),
                   {path, std::to_string(textFileSizeLimit)}));
        return TextFileRead::failed;
    }
    const auto& rows = parser.rows();
    // The rows are applied even when their count is wrong. Each row's caption goes to its slot,
    // and its key text goes to the key that the layout maps the slot to.
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        caption_[slot] = rows[slot].caption;
        keyText_[layout_.slotKey()[slot]] = rows[slot].keyText;
    }
    if (parser.rowCount() == keyCount())
        return TextFileRead::complete;
    messages_.showMessage(translatedMessage(wrongRowCountMessage));
    return TextFileRead::wrongRowCount;
}

std::optional<std::string> TemplateDocument::textFileContents() {
    std::string contents;
    // One line per slot of the current model, each pairing the slot's caption with its key's text.
    // The first field that a text file cannot keep stops the whole export, and the message names
    // that slot.
    for (int slot = 0; slot < keyCount(); ++slot) {
        const std::string& caption = caption_[slot];
        const std::string& text = keyText_[layout_.slotKey()[slot]];
        if (!fitsTextFile(caption) || !fitsTextFile(text)) {
            messages_.showMessage(
                fillIn(translateText("vorn::Messages",
                                     "The caption or key text of slot %1 <%2> holds a line feed "
                                     "or a 0xFF byte, which a text file can't keep !!\nNo text "
                                     "file is written."),
                       {std::to_string(slot), caption}));
            return std::nullopt;
        }
        contents += textFileLine(caption, text);
    }
    return contents;
}

FileResult TemplateDocument::writeTextFile(const std::string& path) {
    const auto contents = textFileContents();
    if (!contents)
        return FileResult::refused;
    return writeFile(messages_, path, *contents, textFileMessages);
}

bool TemplateDocument::loadDefault() {
    const std::string file(keyboardModel(modelId_).defaultTextFile);
    const std::string inStartDirectory = places_.startDirectory + "/" + file;
    std::string path = inStartDirectory;
    // The start directory comes first, then the first data folder that holds the file. When none
    // has it, the start-directory path is still read, so the failure message names that path.
    if (!fileExists(path)) {
        const auto found = std::ranges::find_if(
            places_.dataDirectories, [&](const auto& dir) { return fileExists(dir + "/" + file); });
        if (found != places_.dataDirectories.end())
            path = *found + "/" + file;
    }
    if (!readTextFile(path))
        return false;
    // The title carries the full path that was read, not just the file name.
    setTitleFor(path);
    return true;
}

bool TemplateDocument::importTextData(const std::string& path) {
    if (!readTextFile(path))
        return false;
    // The title changes only after a successful read.
    setTitleFor(fileName(path));
    return true;
}

FileResult TemplateDocument::exportTextData(const std::string& path) {
    const FileResult result = writeTextFile(path);
    // The title changes only when the file was written; a refused or failed export keeps the old
    // title.
    if (result == FileResult::done)
        setTitleFor(fileName(path));
    return result;
}

} // namespace vorn
