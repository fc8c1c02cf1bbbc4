// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/KeyTextEncoder.h"
#include "support/EditorFixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace vorn::test {
namespace {

// A template file with key 5's text "ab".
std::string templateFile(SessionFixture& f, const std::string& name, int modelId = 2013) {
    // The image is created for the model, then only key 5 is given text before encoding. The bytes
    // are written under the fixture's folder, and the full path is returned so that tests can load
    // it.
    TemplateImage image = newTemplateImage(modelId);
    KeyTexts texts;
    texts[5] = "ab";
    encodeImage(image, texts, modelId);
    const std::string path = f.folder.path(name);
    TestFolder::write(path, std::string(image.begin(), image.end()));
    return path;
}

TEST(EditorSession, StartLoadsTheFileUnderTheStoredModel) {
    SessionFixture f;
    // Storing 2016 under QenKeyboard/Zemlat and reopening makes the session start under that
    // model. The file below is encoded for 2013 but is still loaded into a 2016 document with key
    // 5 intact.
    f.settings.writeInt("QenKeyboard", "Zemlat", 2016);
    f.reopen();
    const std::string path = templateFile(f, "shop.tpl");
    int detections = 0;
    // The hook counts the view's initial updates; start must trigger exactly one.
    f.session->setInitialUpdateHook([&] { ++detections; });

    ASSERT_TRUE(f.session->start(path, std::nullopt));
    EXPECT_EQ(f.session->doc().modelId(), 2016);
    EXPECT_EQ(f.session->doc().keyText()[5], "ab");
    // The title is the file name, " - ", then the application name.
    EXPECT_EQ(f.session->windowTitle(), "shop.tpl - Orvane  Programmable Keyboard");
    EXPECT_EQ(detections, 1);
}

TEST(EditorSession, ModelOptionSwitchesFirstAndIsStored) {
    SessionFixture f;
    // A model given to start is switched to before anything else, is written to the settings and
    // raises no model question, unlike selectModel further down.
    ASSERT_TRUE(f.session->start(std::nullopt, 2018));
    EXPECT_EQ(f.session->doc().modelId(), 2018);
    EXPECT_EQ(f.settings.readInt("QenKeyboard", "Zemlat", 0), 2018);
    EXPECT_EQ(f.dialogs.modelQuestions, 0);
    EXPECT_EQ(f.session->windowTitle(), "Untitled - Orvane  Programmable Keyboard");
}

TEST(EditorSession, UnreadableOrShortFileKeepsTheOpenTemplateAndTitle) {
    SessionFixture f;
    const std::string good = templateFile(f, "good.tpl");
    ASSERT_TRUE(f.session->start(good, std::nullopt));
    const std::string shortFile = f.folder.path("short.tpl");
    // 100 bytes is shorter than a template image, so loading this file must fail.
    TestFolder::write(shortFile, std::string(100, 'x'));

    // Both a too-short file and a missing file must fail with exactly one message each. The
    // template, path and title of good.tpl must stay as they were.
    for (const std::string& bad : {shortFile, f.folder.path("missing.tpl")}) {
        // Cleared on each pass so that the count of one covers only this load.
        f.messages.messages.clear();
        EXPECT_FALSE(f.session->loadDocument(bad));
        EXPECT_EQ(f.messages.messages.size(), 1u) << bad;
        EXPECT_EQ(f.session->doc().keyText()[5], "ab");
        EXPECT_EQ(f.session->path(), good);
        EXPECT_EQ(f.session->documentTitle(), "good.tpl");
    }
}

// New, Load and closing ask to save a modified template: Yes saves, No discards, Cancel stays.
TEST(EditorSession, SavePromptOnNewLoadAndClose) {
    enum class Command { newTemplate, load, close };
    // carriedOut is what the command returns; saved says whether shop.tpl on disk must now hold
    // "changed".
    struct Case {
        Command command;
        SaveAnswer answer;
        bool carriedOut;
        bool saved;
    };
    const Case cases[] = {
        {Command::newTemplate, SaveAnswer::yes, true, true},
        {Command::newTemplate, SaveAnswer::no, true, false},
        {Command::newTemplate, SaveAnswer::cancel, false, false},
        {Command::load, SaveAnswer::yes, true, true},
        {Command::load, SaveAnswer::no, true, false},
        {Command::load, SaveAnswer::cancel, false, false},
        {Command::close, SaveAnswer::yes, true, true},
        {Command::close, SaveAnswer::no, true, false},
        {Command::close, SaveAnswer::cancel, false, false},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case keeps the answers, files and history of one case out of the
        // next.
        SessionFixture f;
        const std::string path = templateFile(f, "shop.tpl");
        const std::string other = templateFile(f, "other.tpl");
        ASSERT_TRUE(f.session->start(path, std::nullopt));
        f.session->doc().setKeyText(5, "changed");
        f.messages.saveAnswer = c.answer;
        // Load takes this path from the open dialog, so after the question is answered other.tpl
        // would replace shop.tpl.
        f.dialogs.loadPath = other;

        bool done = false;
        switch (c.command) {
        case Command::newTemplate: done = f.session->newDocument(); break;
        case Command::load: done = f.session->loadDocument(); break;
        // saveModified stands for closing: it asks the save question and returns whether closing
        // may go on.
        case Command::close: done = f.session->saveModified(); break;
        }
        // The trace combines the command and answer enum values so that a failing case can be
        // identified.
        SCOPED_TRACE(static_cast<int>(c.command) * 10 + static_cast<int>(c.answer));
        ASSERT_EQ(f.messages.questions.size(), 1u);
        EXPECT_EQ(f.messages.questions[0], "Save changes to shop.tpl?");
        EXPECT_EQ(done, c.carriedOut);
        // A separate document reads the file back so that the check sees what reached the disk,
        // not the session's in-memory text.
        TemplateDocument reread(f.settings, f.messages);
        ASSERT_TRUE(reread.loadFile(path));
        EXPECT_EQ(reread.keyText()[5], c.saved ? "changed" : "ab");
        // On Cancel the typed text must survive in the session while being absent from the file.
        if (!c.carriedOut) {
            EXPECT_EQ(f.session->doc().keyText()[5], "changed");
        }
    }
}

TEST(EditorSession, UnmodifiedTemplateIsReplacedWithoutAQuestion) {
    SessionFixture f;
    // With nothing modified, both New and closing go ahead and no question is recorded.
    ASSERT_TRUE(f.session->start(std::nullopt, std::nullopt));
    EXPECT_TRUE(f.session->newDocument());
    EXPECT_TRUE(f.session->saveModified());
    EXPECT_TRUE(f.messages.questions.empty());
}

TEST(EditorSession, SaveWritesToItsFileAndSaveAsNamesANewOne) {
    SessionFixture f;
    ASSERT_TRUE(f.session->start(std::nullopt, std::nullopt));
    f.session->doc().setKeyText(7, "x");
    f.dialogs.savePath = f.folder.path("new.tpl");
    // The first Save of an untitled template goes through the save dialog; afterwards the title
    // takes the chosen name and the modified flag clears.
    ASSERT_TRUE(f.session->save()); // no file yet: asks for one
    EXPECT_EQ(f.session->documentTitle(), "new.tpl");
    EXPECT_FALSE(f.session->doc().isModified());

    f.session->doc().setKeyText(7, "y");
    // With savePath empty, any dialog would be cancelled, so a true result proves that Save wrote
    // without asking.
    f.dialogs.savePath.reset(); // Save on a named template asks nothing
    ASSERT_TRUE(f.session->save());
    TemplateDocument reread(f.settings, f.messages);
    ASSERT_TRUE(reread.loadFile(f.folder.path("new.tpl")));
    EXPECT_EQ(reread.keyText()[7], "y");
    // The empty savePath makes the dialog return nothing, so saveAs fails.
    EXPECT_FALSE(f.session->saveAs()); // Cancel in the dialog
}

TEST(EditorSession, DismissedModelQuestionChangesNothing) {
    SessionFixture f;
    const std::string path = templateFile(f, "shop.tpl");
    ASSERT_TRUE(f.session->start(path, std::nullopt));
    // A non-zero selection makes it visible whether the model switch resets the editing state.
    f.session->editing().selectedSlot = 3;

    // confirmModel is not set here, so the model question is dismissed: model, text, selection and
    // stored setting all stay as they were.
    EXPECT_FALSE(f.session->selectModel(2018));
    EXPECT_EQ(f.dialogs.modelQuestions, 1);
    EXPECT_EQ(f.session->doc().modelId(), 2013);
    EXPECT_EQ(f.session->doc().keyText()[5], "ab");
    EXPECT_EQ(f.session->editing().selectedSlot, 3);
    // 0 is the readInt default, so this shows that nothing was stored.
    EXPECT_EQ(f.settings.readInt("QenKeyboard", "Zemlat", 0), 0);

    f.dialogs.confirmModel = true;
    f.session->editing().keyIsAscii[9] = false;
    // Confirming even the current model empties every key, selects slot 0, sets keyIsAscii back to
    // true (key 9 was set false above) and stores the model.
    EXPECT_TRUE(f.session->selectModel(2013)); // the current model too clears the keys
    EXPECT_EQ(f.session->doc().keyText()[5], "");
    EXPECT_EQ(f.session->editing().selectedSlot, 0);
    EXPECT_TRUE(f.session->editing().keyIsAscii[9]);
    // After a switch the title names the model's template instead of a file; for 2013 that is
    // VQ5040.
    EXPECT_EQ(f.session->windowTitle(),
              "Untitled (Template : VQ5040) - Orvane  Programmable Keyboard");
    EXPECT_EQ(f.settings.readInt("QenKeyboard", "Zemlat", 0), 2013);
}

// The emptied template of a model switch never replaces the user's file: Save asks for a
// name. A modified template is offered for saving before the switch is asked for.
TEST(EditorSession, AModelSwitchNeverOverwritesTheUsersFile) {
    SessionFixture f;
    const std::string path = templateFile(f, "shop.tpl");
    // The file's bytes are kept so the test can prove that no later save rewrites them.
    const std::string before = TestFolder::read(path);
    ASSERT_TRUE(f.session->start(path, std::nullopt));
    f.dialogs.confirmModel = true;
    // The template is unmodified, so there is no save question. The switch clears the path, so the
    // new template belongs to no file.
    ASSERT_TRUE(f.session->selectModel(2018));
    EXPECT_TRUE(f.messages.questions.empty()); // nothing was changed
    EXPECT_FALSE(f.session->doc().isModified());
    EXPECT_EQ(f.session->path(), "");
    EXPECT_EQ(f.session->documentTitle(), "Untitled (Template : TR4060)");

    f.dialogs.savePath.reset(); // Cancel in the save dialog
    // Save on the switched template must ask for a name; Cancel returns false and shop.tpl keeps
    // its bytes.
    EXPECT_FALSE(f.session->save());
    EXPECT_EQ(TestFolder::read(path), before);
    f.dialogs.savePath = f.folder.path("new.tpl");
    // Given a new name, Save writes new.tpl and shop.tpl still matches its original bytes.
    EXPECT_TRUE(f.session->save());
    EXPECT_EQ(TestFolder::read(path), before);
    EXPECT_EQ(f.session->documentTitle(), "new.tpl");

    // Each case gives the save answer, whether the model question is confirmed, and whether the
    // switch must happen.
    struct Case {
        SaveAnswer answer;
        bool confirm;
        bool switched;
    };
    // Cancel on the save question stops before the model question. No with a dismissed model
    // question keeps the typed text. No with a confirmed question switches to 2017 and drops the
    // typed text. In none of the three is shop.tpl rewritten.
    for (const Case& c : {Case{SaveAnswer::cancel, true, false}, Case{SaveAnswer::no, false, false},
                          Case{SaveAnswer::no, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.confirm);
        // Reloading restores shop.tpl as the path while the model stays 2018 from the earlier
        // switch, which is why a dismissed switch expects 2018.
        ASSERT_TRUE(f.session->loadDocument(path));
        f.session->doc().setKeyText(5, "typed");
        f.messages.questions.clear();
        f.dialogs.modelQuestions = 0;
        f.messages.saveAnswer = c.answer;
        f.dialogs.confirmModel = c.confirm;
        EXPECT_EQ(f.session->selectModel(2017), c.switched);
        EXPECT_EQ(f.messages.questions, std::vector<std::string>{"Save changes to shop.tpl?"});
        // The model question is asked only when the save question was not cancelled.
        EXPECT_EQ(f.dialogs.modelQuestions, c.answer == SaveAnswer::cancel ? 0 : 1);
        EXPECT_EQ(f.session->doc().modelId(), c.switched ? 2017 : 2018);
        EXPECT_EQ(f.session->doc().keyText()[5], c.switched ? "" : "typed");
        EXPECT_EQ(f.session->path(), c.switched ? "" : path);
        EXPECT_EQ(TestFolder::read(path), before);
    }
}

TEST(EditorSession, TextExportAndImportTitleTheWindowAfterTheTextFile) {
    SessionFixture f;
    ASSERT_TRUE(f.session->start(templateFile(f, "shop.tpl"), std::nullopt));
    f.dialogs.textPath = f.folder.path("shop.txt");
    // After an export the title shows the template's file, then the text file and the model's
    // template name in brackets.
    ASSERT_TRUE(f.session->exportTextData());
    EXPECT_TRUE(f.dialogs.lastTextExporting);
    EXPECT_EQ(f.session->documentTitle(), "shop.tpl (shop.txt : VQ5040)");

    // Emptying key 5 and selecting slot 4 lets the import prove both that it restores "ab" and
    // that it resets the selection to slot 0.
    f.session->doc().setKeyText(5, {});
    f.session->editing().selectedSlot = 4;
    ASSERT_TRUE(f.session->importTextData());
    EXPECT_FALSE(f.dialogs.lastTextExporting);
    EXPECT_EQ(f.session->doc().keyText()[5], "ab");
    EXPECT_EQ(f.session->editing().selectedSlot, 0);

    f.dialogs.textPath.reset();
    // With no text path the dialog is cancelled and the import returns false.
    EXPECT_FALSE(f.session->importTextData()); // Cancel changes nothing
}

TEST(EditorSession, ClickSelectsAKeyAndTheEnterKeysUpperPartSelectsItsLowerPart) {
    SessionFixture f;
    ASSERT_TRUE(f.session->start(std::nullopt, 2014));
    const KeyLayout& layout = f.session->doc().layout();
    // For model 2014, a click 5 pixels inside slot 28 selects slot 41, since the test's name makes
    // slot 28 the upper part of the Enter key and slot 41 its lower part. Only slot 41 is
    // highlighted.
    const auto [ux, uy] = layout.slotPos()[28];
    ASSERT_EQ(f.session->selection().mouseDown(ux + 5, uy + 5), Repaint::view);
    EXPECT_EQ(f.session->editing().selectedSlot, 41);
    EXPECT_TRUE(f.session->editing().slotHighlight[41]);
    EXPECT_FALSE(f.session->editing().slotHighlight[0]);
    const auto [x0, y0] = layout.slotPos()[0];
    // A click exactly on slot 0's corner counts as outside every key and needs no repaint.
    EXPECT_EQ(f.session->selection().mouseDown(x0, y0), Repaint::nothing); // on the edge
}

} // namespace
} // namespace vorn::test

namespace vorn::test {
namespace {

// The last eight templates loaded or saved, most recent first, kept across sessions; one
// that has gone is taken off with a message.
TEST(EditorSession, RecentTemplates) {
    SessionFixture f;
    ASSERT_TRUE(f.session->start(std::nullopt, std::nullopt));
    std::vector<std::string> paths;
    // Ten loads overflow the eight entries, leaving t9 to t2. Save As then pushes saved.tpl to the
    // front and drops t2, and reloading t7 moves it to the front, which gives the expected order.
    for (int i = 0; i < 10; ++i) {
        paths.push_back(templateFile(f, "t" + std::to_string(i) + ".tpl"));
        ASSERT_TRUE(f.session->loadDocument(paths.back()));
    }
    // "saved" has no extension; Save As adds .tpl, so the list holds saved.tpl.
    f.dialogs.savePath = f.folder.path("saved");
    ASSERT_TRUE(f.session->saveAs());
    ASSERT_TRUE(f.session->loadDocument(paths[7])); // again: moves to the front
    // reopen builds a new session over the same settings, proving that the list is stored across
    // sessions.
    f.reopen();
    const std::vector<std::string> expected{
        paths[7], f.folder.path("saved.tpl"), paths[9], paths[8], paths[6], paths[5], paths[4],
        paths[3]};
    EXPECT_EQ(f.session->recentTemplates().files(), expected);
    // The menu text is "&" plus the index plus one, a space, and the file name without its folder,
    // with each "&" in the name doubled.
    EXPECT_EQ(RecentTemplates::itemText(0, "/x/fish & chips.tpl"), "&1 fish && chips.tpl");

    std::filesystem::remove(paths[9]);
    // Opening a removed file fails, reports it and takes it off the list, leaving 7 of the 8
    // entries.
    EXPECT_FALSE(f.session->openRecent(paths[9]));
    EXPECT_EQ(f.messages.messages.back(), "The template file: <" + paths[9] +
                                              "> is no longer there !!\nIt is taken off the "
                                              "recent templates.");
    EXPECT_EQ(f.session->recentTemplates().files().size(), 7u);
    // An entry that still exists opens and becomes the session's path.
    ASSERT_TRUE(f.session->openRecent(paths[3]));
    EXPECT_EQ(f.session->path(), paths[3]);
}

// Save As of a name without an extension writes NAME.tpl; a dropped text file is imported,
// any other file loaded after the save question.
TEST(EditorSession, SaveAsAddsTheExtensionAndDroppedFilesOpen) {
    SessionFixture f;
    ASSERT_TRUE(f.session->start(std::nullopt, 2013));
    f.session->doc().setKeyText(5, "xy");
    f.dialogs.savePath = f.folder.path("shop");
    // A name without an extension is written only as NAME.tpl; no file with the bare name appears.
    ASSERT_TRUE(f.session->saveAs());
    EXPECT_EQ(f.session->path(), f.folder.path("shop.tpl"));
    EXPECT_TRUE(std::filesystem::exists(f.folder.path("shop.tpl")));
    EXPECT_FALSE(std::filesystem::exists(f.folder.path("shop")));
    f.dialogs.textPath = f.folder.path("shop.TXT");
    // An upper-case .TXT extension is used so that the later drop shows text files are recognised
    // regardless of case.
    ASSERT_TRUE(f.session->exportTextData());

    const std::string other = templateFile(f, "other.tpl");
    f.session->doc().setKeyText(5, "changed");
    // No save answer is set at this point, so the save question is cancelled and the drop opens
    // nothing.
    EXPECT_FALSE(f.session->openDropped(other)); // Cancel on the save question
    EXPECT_EQ(f.session->path(), f.folder.path("shop.tpl"));
    f.messages.saveAnswer = SaveAnswer::no;
    ASSERT_TRUE(f.session->openDropped(other));
    EXPECT_EQ(f.session->path(), other);
    EXPECT_EQ(f.session->doc().keyText()[5], "ab");
    // Dropping the text file imports the "xy" that was exported earlier, while the path stays
    // other.tpl.
    ASSERT_TRUE(f.session->openDropped(f.folder.path("shop.TXT")));
    EXPECT_EQ(f.session->doc().keyText()[5], "xy");
    EXPECT_EQ(f.session->path(), other); // an import keeps the template's file
}

// A file that is more than a template is loaded in part, from the command line, Load or a drop,
// and never replaced: the template belongs to no file and the file is on no recent list.
TEST(EditorSession, AFileLongerThanATemplateIsNeverReplaced) {
    SessionFixture f;
    // A real template is written as photo.jpg and 2048 extra bytes are appended, making the file
    // longer than a template.
    std::string bytes = TestFolder::read(templateFile(f, "photo.jpg"));
    bytes += std::string(2048, 'x');
    const std::string photo = f.folder.path("photo.jpg");
    TestFolder::write(photo, bytes);
    // Only the leading template part is loaded: there is no path, the title names the file in
    // brackets, and the file is not added to the recent list.
    ASSERT_TRUE(f.session->start(photo, std::nullopt));
    EXPECT_EQ(f.session->doc().keyText()[5], "ab");
    EXPECT_EQ(f.session->path(), "");
    EXPECT_EQ(f.session->documentTitle(), "Untitled (photo.jpg)");
    EXPECT_TRUE(f.session->recentTemplates().files().empty());
    f.session->doc().setKeyText(5, "typed");
    f.dialogs.savePath.reset(); // Save asks for a name: Cancel
    EXPECT_FALSE(f.session->save());
    // The cancelled Save leaves photo.jpg byte for byte as it was.
    EXPECT_EQ(TestFolder::read(photo), bytes);

    // A drop takes a template by its extension or its size; a text file is imported.
    f.messages.saveAnswer = SaveAnswer::no;
    // raw-dump has no extension but has exactly the size of a template, so a drop takes it by
    // size. odd.TPL is over-long but is taken by its extension, whatever its case. photo.jpg
    // matches neither test and missing.pdf does not exist.
    const std::string raw = templateFile(f, "raw-dump");
    TestFolder::write(f.folder.path("odd.TPL"), bytes);
    struct Drop {
        std::string path;
        bool opened;
    };
    for (const Drop& drop :
         {Drop{photo, false}, Drop{raw, true}, Drop{f.folder.path("odd.TPL"), true},
          Drop{f.folder.path("missing.pdf"), false}}) {
        // Statuses are cleared so that each drop's beep is checked on its own.
        f.messages.statuses.clear();
        EXPECT_EQ(f.session->openDropped(drop.path), drop.opened) << drop.path;
        EXPECT_EQ(
            f.messages.statuses,
            drop.opened
                ? std::vector<std::string>{}
                : std::vector<std::string>{"beep: Only template files (*.tpl) can be dropped here"})
            << drop.path;
    }
    // Only raw-dump joins the list, because odd.TPL, being longer than a template, is loaded in
    // part like photo.jpg.
    EXPECT_EQ(f.session->recentTemplates().files(), std::vector<std::string>{raw});
}

// The title names the file Save writes, then the title a command composed; * marks a template
// that differs from that file's content (or from the new template it started as).
TEST(EditorSession, TheTitleNamesWhatSaveWrites) {
    SessionFixture f;
    const std::string shop = templateFile(f, "shop.tpl");
    f.messages.saveAnswer = SaveAnswer::no;
    f.dialogs.confirmModel = true;
    f.dialogs.textPath = f.folder.path("vq.txt");
    f.dialogs.savePath = f.folder.path("copy.tpl");
    // The title gets "*" when the document differs from what it was loaded or saved as;
    // documentTitle places it right after the file name.
    const auto title = [&] {
        return f.session->documentTitle(f.session->doc().isModified() ? "*" : "");
    };
    struct Step {
        const char* what;
        std::function<bool()> command;
        const char* title;
    };
    // The steps run in order on one session, each starting from the state the previous one left.
    const Step steps[] = {
        {"start", [&] { return f.session->start(std::nullopt, 2013); }, "Untitled"},
        {"load", [&] { return f.session->loadDocument(shop); }, "shop.tpl"},
        {"export", [&] { return f.session->exportTextData(); }, "shop.tpl (vq.txt : VQ5040)"},
        {"type",
         [&] {
             // Pasting makes the template differ from shop.tpl, so the title gains a star.
             f.session->paste("x");
             return true;
         },
         "shop.tpl* (vq.txt : VQ5040)"},
        {"save", [&] { return f.session->save(); }, "shop.tpl"},
        {"import", [&] { return f.session->importTextData(); }, "shop.tpl* (vq.txt : VQ5040)"},
        {"save as", [&] { return f.session->saveAs(); }, "copy.tpl"},
        {"switch", [&] { return f.session->selectModel(2017); }, "Untitled (Template : TR3050)"},
        {"undo the switch", [&] { return f.session->undo(); }, "copy.tpl"},
        {"redo it", [&] { return f.session->redo(); }, "Untitled (Template : TR3050)"},
        {"new", [&] { return f.session->newDocument(); }, "Untitled"},
    };
    // In this sequence, Save drops the text-file part of the title, Import brings it back with a
    // star because vq.txt holds the text from before the paste, and undo and redo move between
    // copy.tpl and the TR3050 template of 2017.
    for (const Step& step : steps) {
        ASSERT_TRUE(step.command()) << step.what;
        EXPECT_EQ(title(), step.title) << step.what;
    }
    // After New the save question names the untitled template.
    EXPECT_EQ(f.session->saveQuestion(), "Save changes to Untitled?");
}

} // namespace
} // namespace vorn::test

namespace vorn::test {
namespace {

TEST(EditorSession, KeyLabelsLiveBesideTheTemplateFile) {
    SessionFixture f;
    ASSERT_TRUE(f.session->start(std::nullopt, 2013));
    // After start the selected key is the key of the first slot, whose caption the label dialog is
    // given together with its current empty label.
    const int key = f.session->editing().selectedKey;
    const std::string caption = f.session->doc().caption()[0];

    // A label holding a TAB is refused with a message, since TAB separates the key number from the
    // label in the labels file.
    f.dialogs.labelAnswer = "a\tb";
    EXPECT_FALSE(f.session->editKeyLabel());
    EXPECT_EQ(f.messages.messages,
              std::vector<std::string>{"This label cannot be kept: a label cannot hold a TAB."});
    // Trailing newlines are dropped and the inner one is kept, which gives "Coffee\nlarge".
    f.dialogs.labelAnswer = "Coffee\nlarge\n\n";
    ASSERT_TRUE(f.session->editKeyLabel());
    EXPECT_EQ(f.dialogs.labelAsked, std::pair(caption, std::string()));
    EXPECT_EQ(f.session->selectedKeyLabel(), "Coffee\nlarge");
    EXPECT_TRUE(f.session->doc().isModified());
    // Entering the same label again changes nothing and returns false.
    EXPECT_FALSE(f.session->editKeyLabel()) << "the same label again is no step";

    const std::string tpl = f.folder.path("shop.tpl");
    f.dialogs.savePath = tpl;
    ASSERT_TRUE(f.session->save());
    // The labels file is the template path plus ".labels". Each line holds the key number, a TAB
    // and the label, with each newline written as a backslash and n.
    EXPECT_EQ(TestFolder::read(tpl + ".labels"), std::to_string(key) + "\tCoffee\\nlarge\n");
    EXPECT_FALSE(f.session->doc().isModified());

    // Loaded with the template; malformed lines are named and the rest is read.
    TestFolder::write(tpl + ".labels", "3\tTea\nmilk\n4\tSugar\n");
    f.reopen();
    ASSERT_TRUE(f.session->start(tpl, std::nullopt));
    EXPECT_EQ(f.session->doc().label()[3], "Tea");
    EXPECT_EQ(f.session->doc().label()[4], "Sugar");
    // Two messages are recorded; the last one names the unread line and its reason.
    ASSERT_EQ(f.messages.messages.size(), 2u);
    EXPECT_EQ(f.messages.messages.back(),
              "The labels file: <" + tpl +
                  ".labels> has lines that are not read !!\nline 2: a key number and a TAB "
                  "must begin the line\nThey are left out when the template is saved.");

    // A save that leaves no label removes the file; New starts without labels.
    f.session->doc().setLabel(3, "");
    // With every label now empty, the next Save removes the labels file instead of writing an
    // empty one.
    f.session->doc().setLabel(4, "");
    ASSERT_TRUE(f.session->save());
    EXPECT_FALSE(std::filesystem::exists(tpl + ".labels"));
    // A label is set before New so that the check shows New discards labels instead of carrying
    // them over.
    f.session->doc().setLabel(9, "x");
    f.messages.saveAnswer = SaveAnswer::no;
    ASSERT_TRUE(f.session->newDocument());
    EXPECT_FALSE(hasLabels(f.session->doc().label()));
}

// The end of a transfer as the window's keyboard session reports it: a read replaces the
// template as one step; after any transfer but a read-back the first slot is selected again,
// caret home, no pending keys, its mode following its text.
TEST(EditorSession, TransferEndTakesTheReadAndSelectsTheFirstSlot) {
    SessionFixture f;
    ASSERT_TRUE(f.session->start(std::nullopt, 2013));
    // firstKey is the key shown in slot 0 of the 2013 layout.
    const int firstKey = f.session->doc().layout().slotKey()[0];
    KeyTexts texts;
    // The first key gets scan-code text, so after the read its mode follows that text and
    // keyIsAscii becomes false.
    texts[static_cast<std::size_t>(firstKey)] = "[F2]";
    texts[40] = "milk";
    TemplateImage read = newTemplateImage(2013);
    encodeImage(read, texts, 2013);
    // Moves selection, highlight, carets, pending flags and the first key's mode away from their
    // reset values.
    const auto disturb = [&] {
        EditingState& editing = f.session->editing();
        editing.selectedSlot = 9;
        editing.selectedKey = 33;
        editing.highlightOnly(9);
        editing.caretIndex = 4;
        editing.caretColumn = 3;
        editing.escPending = true;
        editing.shiftHeld = true;
        editing.keyIsAscii[static_cast<std::size_t>(firstKey)] = true;
    };
    const auto expectFirstSlot = [&] {
        const EditingState& editing = f.session->editing();
        EXPECT_EQ(editing.selectedSlot, 0);
        EXPECT_EQ(editing.selectedKey, firstKey);
        EXPECT_TRUE(editing.slotHighlight[0]);
        EXPECT_FALSE(editing.slotHighlight[9]);
        EXPECT_EQ(editing.caretIndex, 0);
        EXPECT_EQ(editing.caretColumn, 0);
        EXPECT_FALSE(editing.escPending);
        EXPECT_FALSE(editing.shiftHeld);
    };

    disturb();
    // A read-back ends a verification and must leave both the editing state and the document as
    // they were.
    TransferResult readBack{
        .end = TransferResult::End::verified, .reading = true, .readBack = true, .image = read};
    f.session->transferEnded(readBack);
    EXPECT_EQ(f.session->editing().selectedSlot, 9); // a read-back changes nothing
    EXPECT_EQ(f.session->doc().keyText()[40], "");

    // A finished read replaces the template with the read image as one undo step named "Read From
    // KB" and resets the editing state.
    f.session->transferEnded({.end = TransferResult::End::read, .reading = true, .image = read});
    expectFirstSlot();
    EXPECT_EQ(f.session->doc().keyText()[40], "milk");
    EXPECT_FALSE(f.session->editing().keyIsAscii[static_cast<std::size_t>(firstKey)]);
    ASSERT_NE(f.session->history().nextUndo(), nullptr);
    EXPECT_EQ(f.session->history().nextUndo()->name, "Read From KB");

    disturb();
    // A failed transfer still resets the selection but keeps the document; undo then takes back
    // the read, emptying key 40 again.
    f.session->transferEnded({.end = TransferResult::End::failed, .message = "lost"});
    expectFirstSlot();
    EXPECT_EQ(f.session->doc().keyText()[40], "milk");
    ASSERT_TRUE(f.session->undo());
    EXPECT_EQ(f.session->doc().keyText()[40], "");
}

} // namespace
} // namespace vorn::test
