// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TemplateDocument.h"

#include "document/SettingsStore.h"
#include "document/TextFileFormat.h"
#include "image/KeyTextDecoder.h"
#include "image/KeyTextEncoder.h"
#include "support/RecordedMessages.h"
#include "support/TestFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace vorn {
namespace {

using test::TestFolder;

// Copies the image into a string so it can be written to a file or compared with a file's
// contents.
std::string imageBytes(const TemplateImage& image) {
    return {image.begin(), image.end()};
}

// Each test gets its own folder. The constructor creates the start folder, and dataDirectories
// stays empty unless a test fills it before calling makeDoc.
class TemplateDocumentTest : public ::testing::Test {
protected:
    TemplateDocumentTest() { std::filesystem::create_directories(start); }

    // startNewTemplate is called so every document begins as an empty template of its model.
    // std::nullopt lets the document take the stored model.
    std::unique_ptr<TemplateDocument> makeDoc(std::optional<int> model = std::nullopt) {
        auto doc = std::make_unique<TemplateDocument>(
            settings, messages, DocumentPlaces{start, dataDirectories}, model);
        doc->startNewTemplate();
        return doc;
    }

    TestFolder folder;
    test::RecordedMessages messages;
    SettingsStore settings;
    // This relies on folder being declared first, since members are initialised in declaration
    // order.
    std::string start = folder.path("start");
    std::vector<std::string> dataDirectories;
};

TEST_F(TemplateDocumentTest, StartsOnTheStoredModel) {
    // With nothing stored yet, the stored model reads as 2013.
    EXPECT_EQ(TemplateDocument::storedModelId(settings), 2013);
    auto doc = makeDoc();
    EXPECT_EQ(doc->modelId(), 2013);
    EXPECT_EQ(doc->documentTitle(), "Template : VQ5040");
    EXPECT_EQ(doc->startDirectory(), start);

    // Stores 2018 so that the next document starts on it.
    ASSERT_TRUE(settings.writeInt("QenKeyboard", "Zemlat", 2018));
    doc = makeDoc();
    EXPECT_EQ(doc->modelId(), 2018);
    EXPECT_EQ(doc->keyCount(), 176);
    EXPECT_FALSE(doc->hasCardReader());
    EXPECT_EQ(doc->caption()[175], "V8");
    EXPECT_EQ(doc->documentTitle(), "Template : TR4060");

    // An unknown id is kept but laid out as model 2013.
    ASSERT_TRUE(settings.writeInt("QenKeyboard", "Zemlat", 2020));
    doc = makeDoc();
    EXPECT_EQ(doc->modelId(), 2020);
    // 124 keys and a card reader are model 2013's values, even though the id stays 2020.
    EXPECT_EQ(doc->keyCount(), 124);
    EXPECT_TRUE(doc->hasCardReader());
    EXPECT_EQ(doc->modelName(), "VQ5040");
    EXPECT_EQ(doc->documentTitle(), "Template : VQ5040");
    EXPECT_EQ(doc->caption()[123], "KeyLock");

    // A given model wins over the store, which it leaves alone.
    doc = makeDoc(2016);
    EXPECT_EQ(doc->modelId(), 2016);
    EXPECT_EQ(TemplateDocument::storedModelId(settings), 2020);
}

TEST_F(TemplateDocumentTest, ModelSwitchIsRememberedAndClearsTheTemplate) {
    auto doc = makeDoc();
    doc->setKeyText(5, "abc");
    // Both flags are cleared here so the test can see the switch make key 5 blank and defined
    // again.
    doc->setKeyFlags(5, false, false);
    doc->setCaption(0, "custom");
    doc->switchModel(2017);
    EXPECT_EQ(doc->modelId(), 2017);
    EXPECT_EQ(doc->keyCount(), 17);
    EXPECT_FALSE(doc->hasCardReader());
    EXPECT_EQ(doc->caption()[0], "K01");
    EXPECT_EQ(doc->documentTitle(), "Template : TR3050");
    EXPECT_TRUE(doc->keyText()[5].empty());
    EXPECT_TRUE(doc->keyBlank()[5] && doc->keyDefined()[5]);
    EXPECT_EQ(doc->image(), newTemplateImage(2017));
    // The edits made before the switch don't count as changes to the fresh template.
    EXPECT_FALSE(doc->isModified()); // an empty template for the new model
    EXPECT_EQ(makeDoc()->modelId(), 2017);

    // Switching to the current model still clears the keys.
    doc->setKeyText(105, "x");
    doc->switchModel(2017);
    EXPECT_TRUE(doc->keyText()[105].empty());
    // A switch over unsaved edits raises no message.
    EXPECT_TRUE(messages.messages.empty());
}

// New and a switch give each model group its trailer; every key empty, blank and as loaded.
TEST_F(TemplateDocumentTest, NewTemplatePerModelGroup) {
    // The models are 2013 and 2016, which have a card reader, and 2017 and 2019, which don't.
    for (const int model : {2013, 2016, 2017, 2019}) {
        auto doc = makeDoc(model);
        doc->setKeyText(3, "x");
        // Every flag is cleared so startNewTemplate must reset each one of them.
        for (int key = 0; key < keyNumberCount; ++key)
            doc->setKeyFlags(key, false, false);
        ASSERT_TRUE(doc->startNewTemplate());
        const bool cardReader = model <= 2016;
        // Bytes 1968 to 2031, the 64 bytes right after the key area, hold 0xFF with a card reader
        // and 0x00 without.
        for (std::size_t b = 1968; b < 2032; ++b)
            EXPECT_EQ(doc->image()[b], cardReader ? 0xFF : 0x00) << model << " byte " << b;
        const std::uint8_t trailer[] = {0x02,
                                        cardReader ? std::uint8_t{0xEA} : std::uint8_t{0xE0},
                                        cardReader ? std::uint8_t{0xD6} : std::uint8_t{0x9E},
                                        0x55,
                                        0xAA,
                                        0xD6};
        // The trailer fills bytes 2042 to 2047, the last six bytes of the 2048-byte image.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(doc->image()[2042 + i], trailer[i]) << model << " byte " << 2042 + i;
        for (int k = 0; k < keyNumberCount; ++k) {
            EXPECT_TRUE(doc->keyText()[k].empty());
            EXPECT_TRUE(doc->keyBlank()[k] && doc->keyDefined()[k]);
        }
        EXPECT_FALSE(doc->isModified());
    }
}

TEST_F(TemplateDocumentTest, LoadDecodesUnderTheCurrentModelAndKeepsCaptions) {
    TemplateImage image = newTemplateImage(2018);
    KeyTexts texts;
    texts[160] = "[F1]";
    texts[7] = "ab";
    // The image is encoded for 2018 but loaded under 2013. The appended tail shows that bytes past
    // the first 2048 are ignored, because the loaded image still equals the encoded one.
    encodeImage(image, texts, 2018);
    TestFolder::write(folder.path("t.tpl"), imageBytes(image) + "ignored tail");

    auto doc = makeDoc(2013);
    doc->setCaption(0, "mine");
    // Key 8 keeps its blank flag but loses its defined flag. The text "typed" must be replaced by
    // the load.
    doc->setKeyFlags(8, doc->keyBlank()[8], false);
    doc->setKeyText(8, "typed");
    ASSERT_TRUE(doc->loadFile(folder.path("t.tpl")));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(doc->modelId(), 2013);
    EXPECT_EQ(doc->caption()[0], "mine");
    EXPECT_EQ(doc->image(), image);
    EXPECT_EQ(doc->keyText()[7], "ab");
    EXPECT_EQ(doc->keyText()[121], "[F1]"); // model 2013 pairs 160 into 121
    EXPECT_FALSE(doc->keyBlank()[7]);
    EXPECT_TRUE(doc->keyDefined()[7]);
    // Key 8 holds nothing in the file, so its text is cleared and its blank flag set.
    EXPECT_TRUE(doc->keyBlank()[8]);
    EXPECT_FALSE(doc->keyDefined()[8]); // an empty key keeps its defined flag
    EXPECT_FALSE(doc->isModified());
}

TEST_F(TemplateDocumentTest, LoadWarnsAboutADamagedImageAndShowsItAnyway) {
    TemplateImage image = newTemplateImage(2013);
    image[127] = 'q'; // key number 0
    image[2042] = 0;
    TestFolder::write(folder.path("bad.tpl"), imageBytes(image));
    auto doc = makeDoc();
    // The load still succeeds and shows the decoded text. The only sign of damage is the one
    // warning.
    ASSERT_TRUE(doc->loadFile(folder.path("bad.tpl")));
    EXPECT_EQ(messages.messages, std::vector<std::string>{std::string(corruptedImageMessage)});
    EXPECT_EQ(doc->keyText()[0], "q");
}

TEST_F(TemplateDocumentTest, AShortOrMissingFileChangesNothing) {
    auto doc = makeDoc();
    doc->setKeyText(4, "keep");
    const TemplateImage before = doc->image();
    // 2047 bytes is one short of a full image, so the load is refused with a message that gives
    // the count.
    TestFolder::write(folder.path("short.tpl"), std::string(2047, '\x01'));
    EXPECT_FALSE(doc->loadFile(folder.path("short.tpl")));
    EXPECT_FALSE(doc->loadFile(folder.path("missing.tpl")));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0], "The template file: <" + folder.path("short.tpl") +
                                        "> holds 2047 bytes, not 2048 !!\nThe template is not "
                                        "loaded.");
    EXPECT_EQ(messages.messages[1], "The template file: <" + folder.path("missing.tpl") +
                                        "> can't be read !! No such file or directory");
    // Both failures leave the image and the typed text as they were.
    EXPECT_EQ(doc->image(), before);
    EXPECT_EQ(doc->keyText()[4], "keep");
}

// vornctl's commands on the template alone: its key texts and warning, no labels and no word
// about their file.
TEST_F(TemplateDocumentTest, TheTemplateAloneLeavesTheLabelsOut) {
    TemplateImage image = newTemplateImage(2013);
    image[127] = 'q'; // key number 0
    image[2042] = 0;
    TestFolder::write(folder.path("bad.tpl"), imageBytes(image));
    // The labels file is the template path plus ".labels". Here it holds one good tab-separated
    // row and one bad row, and opening the template alone must ignore the whole file without any
    // warning about the bad row.
    TestFolder::write(folder.path("bad.tpl.labels"), "105\tCoffee\nnot a line\n");
    auto doc = makeDoc();
    ASSERT_TRUE(doc->openTemplateAlone(folder.path("bad.tpl")));
    EXPECT_EQ(messages.messages, std::vector<std::string>{std::string(corruptedImageMessage)});
    EXPECT_EQ(doc->keyText()[0], "q");
    EXPECT_TRUE(doc->label()[105].empty());
    EXPECT_FALSE(doc->isModified());
    // A missing file gives the same message as loadFile would.
    EXPECT_FALSE(doc->openTemplateAlone(folder.path("missing.tpl")));
    EXPECT_EQ(messages.messages.back(), "The template file: <" + folder.path("missing.tpl") +
                                            "> can't be read !! No such file or directory");
}

TEST_F(TemplateDocumentTest, SaveEncodesAndWritesTheImage) {
    auto doc = makeDoc(2014);
    doc->setKeyText(10, "[F2][Mute]");
    doc->setKeyText(11, "hello");
    ASSERT_EQ(doc->saveFile(folder.path("s.tpl")), FileResult::done);
    EXPECT_FALSE(doc->isModified());
    const std::string bytes = TestFolder::read(folder.path("s.tpl"));
    // The written file is exactly one image, with nothing before or after it.
    ASSERT_EQ(bytes.size(), imageSize);
    EXPECT_EQ(bytes, imageBytes(doc->image()));
    // Loading the saved file back into a second document must give the same key texts.
    auto other = makeDoc(2014);
    ASSERT_TRUE(other->loadFile(folder.path("s.tpl")));
    EXPECT_EQ(other->keyText(), doc->keyText());
    // The start folder counts as one of the two entries.
    EXPECT_EQ(folder.fileCount(), 2); // start/ and s.tpl: no temporary file left
}

TEST_F(TemplateDocumentTest, ARefusedSaveLeavesTheOldFileByteForByte) {
    TestFolder::write(folder.path("old.tpl"), "old contents");
    auto doc = makeDoc();
    doc->setKeyText(3, "ok");
    // The bracket word is unknown to the encoder, so the save is refused before anything is
    // written. The image is not re-encoded and the document stays modified.
    doc->setKeyText(9, "[NoSuchWord]");
    const TemplateImage before = doc->image();
    EXPECT_EQ(doc->saveFile(folder.path("old.tpl")), FileResult::refused);
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"Wrong function word or scan code word!!"});
    EXPECT_EQ(TestFolder::read(folder.path("old.tpl")), "old contents");
    EXPECT_EQ(doc->image(), before);
    EXPECT_TRUE(doc->isModified());

    // An unwritable place: the message names the path and the system's error number.
    doc->setKeyText(9, {});
    const std::string nowhere = folder.path("no/such/folder/x.tpl");
    EXPECT_EQ(doc->saveFile(nowhere), FileResult::failed);
    EXPECT_EQ(messages.messages.back(),
              "The template file: <" + nowhere + "> can't be written !! No such file or directory");
    EXPECT_TRUE(doc->isModified());
}

TEST_F(TemplateDocumentTest, SaveAsksBeforeKeysAreCut) {
    TestFolder::write(folder.path("full.tpl"), "old contents");
    auto doc = makeDoc(2018);
    // 176 records of 1 + 11 bytes need 2112 bytes; the key area has 1968.
    for (int key = 0; key < keyNumberCount; ++key)
        doc->setKeyText(key, "abcdefghijk");
    // 1968 - 2112 = -144, the same 144 bytes that the question below quotes.
    EXPECT_EQ(doc->spaceLeft(), 1968 - 2112);
    // The recorded answer makes the question return no, and the save is then refused without
    // touching the file.
    messages.answer = false;
    EXPECT_EQ(doc->saveFile(folder.path("full.tpl")), FileResult::refused);
    ASSERT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(messages.questions[0],
              "The key texts need 144 bytes more than the template has room for !\nThe keys "
              "stored last will be cut when the template is saved.\nSave anyway?");
    EXPECT_EQ(TestFolder::read(folder.path("full.tpl")), "old contents");

    messages.answer = true;
    EXPECT_EQ(doc->saveFile(folder.path("full.tpl")), FileResult::done);
    const std::string bytes = TestFolder::read(folder.path("full.tpl"));
    ASSERT_EQ(bytes.size(), imageSize);
    TemplateImage saved;
    std::copy(bytes.begin(), bytes.end(), saved.begin());
    // With a yes, the image cut down to fit still passes validation.
    EXPECT_EQ(validateImage(saved), ImageCheck::valid);

    // Exactly full is no question.
    messages.questions.clear();
    for (int key = 0; key < keyNumberCount; ++key)
        doc->setKeyText(key, {});
    // 176 one-byte records plus 1792 text bytes is exactly 1968, which leaves 0.
    doc->setKeyText(0, std::string(1792, 'z'));
    EXPECT_EQ(doc->spaceLeft(), 0);
    EXPECT_EQ(doc->saveFile(folder.path("full.tpl")), FileResult::done);
    EXPECT_TRUE(messages.questions.empty());
}

TEST_F(TemplateDocumentTest, SpaceLeftCountsModel2013sPairedKeyOnce) {
    auto doc = makeDoc(2013);
    doc->setKeyText(160, "abc");
    // Traced: 176 one-byte records, plus "abc" counted for key 160 and again for its copy in 121,
    // gives 1968 - 176 - 6 = 1786.
    EXPECT_EQ(doc->spaceLeft(), 1968 - 176 - 6); // 160 and its copy in 121
}

// Export then import gives the same captions and key texts back, for every model.
TEST_F(TemplateDocumentTest, TextFilesRoundTrip) {
    for (const KeyboardModel& model : keyboardModels()) {
        auto doc = makeDoc(model.id);
        // slotKey maps each slot to its key number.
        const auto& slotKey = doc->layout().slotKey();
        // The texts include commas, backslashes, bracket words, an empty text and a carriage
        // return, all of which the text format must carry through unchanged.
        const std::string texts[] = {"a,b", "\\", "[F1][Delay9]", ",", "x\\,y\\\\", "", "\r"};
        for (int slot = 0; slot < doc->keyCount(); ++slot) {
            // The captions mix a bare comma, a bare backslash and both together, so escaping is
            // tested on both fields of a row.
            doc->setCaption(slot, slot % 3 == 0   ? ","
                                  : slot % 3 == 1 ? "\\"
                                                  : "K,\\" + std::to_string(slot));
            doc->setKeyText(slotKey[slot], std::to_string(slot) + texts[slot % std::size(texts)]);
        }
        const std::string file = folder.path(std::string(model.name) + ".txt");
        ASSERT_EQ(doc->exportTextData(file), FileResult::done);
        // After an export, the title names the written file and the model.
        EXPECT_EQ(doc->documentTitle(),
                  std::string(model.name) + ".txt : " + std::string(model.name));

        auto back = makeDoc(model.id);
        ASSERT_TRUE(back->importTextData(file));
        EXPECT_EQ(back->documentTitle(), doc->documentTitle());
        for (int slot = 0; slot < doc->keyCount(); ++slot) {
            EXPECT_EQ(back->caption()[slot], doc->caption()[slot]) << model.id << " slot " << slot;
            EXPECT_EQ(back->keyText()[slotKey[slot]], doc->keyText()[slotKey[slot]])
                << model.id << " slot " << slot;
        }
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(TemplateDocumentTest, ExportWritesOneCrLfLinePerSlot) {
    auto doc = makeDoc(2017);
    doc->setKeyText(105, "a,b");     // slot 0
    doc->setKeyText(116, "[Enter]"); // slot 16
    ASSERT_EQ(doc->writeTextFile(folder.path("t.txt")), FileResult::done);
    // The comma in the text comes out escaped as "\,". Slots 1 to 15 keep their default captions
    // with empty texts.
    std::string expected = "K01,a\\,b\r\n";
    for (int k = 2; k <= 16; ++k)
        expected += (k < 10 ? "K0" : "K") + std::to_string(k) + ",\r\n";
    expected += "K17,[Enter]\r\n";
    EXPECT_EQ(TestFolder::read(folder.path("t.txt")), expected);
}

TEST_F(TemplateDocumentTest, ExportRefusesBytesATextFileCannotKeep) {
    TestFolder::write(folder.path("t.txt"), "old");
    auto doc = makeDoc(2017);
    doc->setKeyText(106, "line\nfeed"); // slot 1
    EXPECT_EQ(doc->exportTextData(folder.path("t.txt")), FileResult::refused);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0],
              "The caption or key text of slot 1 <K02> holds a line feed or a 0xFF byte, "
              "which a text file can't keep !!\nNo text file is written.");
    EXPECT_EQ(TestFolder::read(folder.path("t.txt")), "old");
    // A refused export leaves the title alone.
    EXPECT_EQ(doc->documentTitle(), "Template : TR3050");

    doc->setKeyText(106, {});
    const std::string nowhere = folder.path("none/t.txt");
    EXPECT_EQ(doc->exportTextData(nowhere), FileResult::failed);
    EXPECT_EQ(messages.messages.back(),
              "The text file: <" + nowhere + "> can't be written !! No such file or directory");
}

TEST_F(TemplateDocumentTest, ImportChangesOnlyCaptionsAndKeyTexts) {
    auto doc = makeDoc(2019);
    // The blank and defined flags of key 105 are cleared in two calls. resetBaseline then makes
    // this the unmodified state.
    doc->setKeyFlags(105, false, doc->keyDefined()[105]);
    doc->setKeyFlags(105, doc->keyBlank()[105], false);
    doc->resetBaseline();
    const TemplateImage image = doc->image();
    // Row one gives caption "A" and text "B", and ",C,D" is dropped. Row two's "x\y" loses its
    // backslash to become "xy", with an empty text. The unterminated last line is not a row. That
    // leaves 2 rows instead of 17, which draws a warning but still imports.
    TestFolder::write(folder.path("few.txt"), "A,B,C,D\r\nx\\y\r\nlast,not counted");
    ASSERT_TRUE(doc->readTextFile(folder.path("few.txt")));
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"The number of rows in the text file is wrong\n"});
    EXPECT_EQ(doc->caption()[0], "A");
    EXPECT_EQ(doc->keyText()[105], "B");
    EXPECT_EQ(doc->caption()[1], "xy");
    EXPECT_EQ(doc->keyText()[106], "");
    EXPECT_EQ(doc->caption()[2], "K03"); // rows not in the file leave their keys
    // The flags of key 105 are not touched by the import.
    EXPECT_FALSE(doc->keyBlank()[105]);
    EXPECT_FALSE(doc->keyDefined()[105]);
    EXPECT_TRUE(doc->isModified()); // the key texts changed
    // Only the texts changed: the image is the one from before the import.
    EXPECT_EQ(doc->image(), image);
}

TEST_F(TemplateDocumentTest, ImportOfALargerModelsFileFillsTheFirstSlots) {
    auto big = makeDoc(2013);
    big->setKeyText(big->layout().slotKey()[0], "first");
    big->setKeyText(big->layout().slotKey()[21], "22nd");
    // The 2013 file has 124 rows, and model 2019 takes only its first 22.
    ASSERT_EQ(big->writeTextFile(folder.path("big.txt")), FileResult::done);

    auto small = makeDoc(2019);
    ASSERT_TRUE(small->readTextFile(folder.path("big.txt")));
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"The number of rows in the text file is wrong\n"});
    // The captions come from the file's rows, so slot 0 gets model 2013's own first caption.
    EXPECT_EQ(small->caption()[0], "`");
    EXPECT_EQ(small->keyText()[105], "first");
    EXPECT_EQ(small->caption()[21], "Y");
    EXPECT_EQ(small->keyText()[100], "22nd");
    EXPECT_EQ(small->caption()[22], ""); // nothing stored beyond the model's slots
}

TEST_F(TemplateDocumentTest, ImportOfAMissingFileChangesNothing) {
    auto doc = makeDoc(2017);
    const std::string missing = folder.path("missing.txt");
    EXPECT_FALSE(doc->importTextData(missing));
    // The message carries the system's error number, here the one for a missing file.
    EXPECT_EQ(messages.messages, std::vector<std::string>{"The text file: <" + missing +
                                                          "> is NOT in the directory !! Error "
                                                          "code = 2"});
    EXPECT_EQ(doc->caption()[0], "K01");
    EXPECT_EQ(doc->documentTitle(), "Template : TR3050");
}

TEST_F(TemplateDocumentTest, ImportReadsAtMostOneMebibyte) {
    auto doc = makeDoc(2017);
    const std::string first = "A,1\r\n";
    // A file of exactly textFileSizeLimit bytes is taken, and one more byte refuses it. In
    // ended.txt the bytes after 0xFF, about twice the limit, don't count against it.
    const std::string fill(textFileSizeLimit - first.size(), 'x');
    const struct {
        std::string name;
        std::string bytes;
        bool taken;
    } cases[] = {
        {"exact.txt", first + fill, true},
        {"over.txt", first + fill + "x", false},
        {"ended.txt", first + "\xFF" + fill + fill, true}, // reading stops at 0xFF
    };
    for (const auto& c : cases) {
        messages.messages.clear();
        doc->setCaption(0, "before");
        TestFolder::write(folder.path(c.name), c.bytes);
        EXPECT_EQ(doc->importTextData(folder.path(c.name)), c.taken) << c.name;
        EXPECT_EQ(doc->caption()[0], c.taken ? "A" : "before") << c.name;
    }
    messages.messages.clear();
    doc->setCaption(0, "before");
    // An endless device is no text file: refused at once, before any byte is read.
    EXPECT_FALSE(doc->importTextData("/dev/zero"));
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"The text file: </dev/zero> is not a regular file !!"});
    EXPECT_EQ(doc->caption()[0], "before");
    // Refused imports leave the title set by the last import that worked, ended.txt.
    EXPECT_EQ(doc->documentTitle(), "ended.txt : TR3050");
}

// A FIFO, a folder: refused at once by Load and Save, never waited on or replaced.
TEST_F(TemplateDocumentTest, PathsThatAreNoRegularFileAreRefused) {
    const std::string fifo = folder.path("fifo");
    // Opening a FIFO for reading blocks until a writer appears, so a load that opened it would
    // hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_directory(folder.path("folder"));
    auto doc = makeDoc();
    doc->setKeyText(3, "kept");
    for (const std::string& odd : {fifo, folder.path("folder")}) {
        messages.messages.clear();
        EXPECT_FALSE(doc->loadFile(odd));
        // Save fails here rather than being refused, and doesn't replace the path.
        EXPECT_EQ(doc->saveFile(odd), FileResult::failed);
        EXPECT_EQ(messages.messages,
                  (std::vector<std::string>{
                      "The template file: <" + odd + "> is not a regular file !!",
                      "The template file: <" + odd + "> is not a regular file !!"}));
        EXPECT_EQ(doc->keyText()[3], "kept");
    }
    struct stat status {};
    ASSERT_EQ(::stat(fifo.c_str(), &status), 0);
    // The FIFO is still a FIFO, so nothing was written in its place.
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A settings file that cannot be read (here a FIFO, which would hang a reader) is ignored:
// the model falls back as for a missing one, and nothing replaces it.
TEST_F(TemplateDocumentTest, ASettingsFileThatIsNoRegularFileIsIgnored) {
    std::filesystem::create_directories(folder.path("settings/Vorn"));
    const std::string conf = folder.path("settings/Vorn/Vorn.conf");
    // The FIFO sits where the test expects the store's file to be.
    ASSERT_EQ(::mkfifo(conf.c_str(), 0644), 0);
    EXPECT_EQ(TemplateDocument::storedModelId(settings), 2013);
    // Writing fails instead of replacing the FIFO with a regular file.
    EXPECT_FALSE(settings.writeInt("QenKeyboard", "Zemlat", 2017));
    struct stat status {};
    ASSERT_EQ(::stat(conf.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(TemplateDocumentTest, LoadDefaultPrefersTheStartDirectory) {
    const std::string data = folder.path("data");
    std::filesystem::create_directories(data);
    // The first data folder doesn't exist and is passed over. Model 2017's default file is
    // TR3050.txt.
    dataDirectories = {folder.path("elsewhere"), data};
    TestFolder::write(data + "/TR3050.txt", "from data,1\r\n");
    auto doc = makeDoc(2017);
    ASSERT_TRUE(doc->loadDefault());
    EXPECT_EQ(doc->caption()[0], "from data");
    EXPECT_EQ(doc->documentTitle(), data + "/TR3050.txt : TR3050");

    // A copy in the start folder now exists, and it wins over the data folder.
    TestFolder::write(start + "/TR3050.txt", "from start,2\r\n");
    doc->resetBaseline();
    // Key 105's defined flag is cleared to show that loading a default text leaves it as it was.
    doc->setKeyFlags(105, doc->keyBlank()[105], false);
    ASSERT_TRUE(doc->loadDefault());
    EXPECT_EQ(doc->caption()[0], "from start");
    EXPECT_EQ(doc->keyText()[105], "2");
    EXPECT_TRUE(doc->isModified());
    EXPECT_FALSE(doc->keyDefined()[105]);
}

TEST_F(TemplateDocumentTest, LoadDefaultWithoutAnyCopyNamesTheStartDirectory) {
    dataDirectories = {folder.path("empty")};
    auto doc = makeDoc(2020); // an unknown id reads VQ5040's file
    EXPECT_FALSE(doc->loadDefault());
    // The message names the start folder even though a data folder was searched as well.
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"The text file: <" + start +
                                       "/VQ5040.txt> is NOT in the directory !! Error code = 2"});
    // The failed load leaves the default caption and the title unchanged.
    EXPECT_EQ(doc->caption()[0], "`");
    EXPECT_EQ(doc->documentTitle(), "Template : VQ5040");
}

// Save checks the labels file's place before it replaces the template: a folder or a loop of
// links there leaves the template file as it was.
TEST_F(TemplateDocumentTest, ALabelsFileThatCannotBeWrittenLeavesTheTemplateAlone) {
    auto doc = makeDoc();
    doc->setKeyText(3, "ok");
    doc->setLabel(3, "Coffee");
    // a.tpl.labels is a folder, and b.tpl.labels is a link to itself.
    std::filesystem::create_directory(folder.path("a.tpl.labels"));
    std::filesystem::create_symlink("b.tpl.labels", folder.path("b.tpl.labels"));
    const struct {
        std::string name;
        std::string message;
    } cases[] = {{"a.tpl", "The labels file: <" + folder.path("a.tpl.labels") +
                               "> is not a regular file !!"},
                 {"b.tpl", "The labels file: <" + folder.path("b.tpl.labels") +
                               "> can't be written !! Too many levels of symbolic links"}};
    for (const auto& c : cases) {
        TestFolder::write(folder.path(c.name), "old contents");
        // The check on the labels file comes first, so the template file keeps its old bytes.
        EXPECT_EQ(doc->saveFile(folder.path(c.name)), FileResult::failed) << c.name;
        EXPECT_EQ(messages.messages.back(), c.message);
        EXPECT_EQ(TestFolder::read(folder.path(c.name)), "old contents");
    }
    // Neither failed save clears the modified state.
    EXPECT_TRUE(doc->isModified());
}

} // namespace
} // namespace vorn
