// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CommandTable.h"
#include "image/KeyTextEncoder.h"
#include "image/KeyTextEscape.h"
#include "support/EditorFixture.h"
#include "support/PaintCounter.h"
#include "ui/AllKeyboardsPanel.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QProcess>
#include <QProgressBar>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace vorn::test {
namespace {

using namespace std::chrono_literals;

// The window on a simulated keyboard that answers without waits, its timers ticking fast.
struct WindowFixture : SessionFixture {
    MainWindow frame{*session, messages};
    std::string memory = folder.path("kb.mem");

    std::vector<std::string> memories{memory};

    explicit WindowFixture(std::string_view fault = {})
        : WindowFixture({"kb.mem"}, {fault}) {}
    // A keyboard for each memory file, each with its fault (or none).
    WindowFixture(const std::vector<std::string>& files,
                  const std::vector<std::string_view>& faults) {
        std::string error;
        std::vector<FaultPlan> plans(faults.size());
        for (std::size_t k = 0; k < faults.size(); ++k)
            if (!faults[k].empty()) {
                EXPECT_TRUE(plans[k].add(faults[k], error)) << error;
            }
        memories.clear();
        for (const std::string& file : files)
            memories.push_back(folder.path(file));
        EXPECT_TRUE(frame.view()->connectKeyboard(KeyboardChoice{.simulatorMemoryFiles = memories,
                                                                 .simulatedWaits = false,
                                                                 .faults = plans},
                                                  error));
        frame.view()->setTickInterval(2ms);
        session->setInitialUpdateHook([this] { frame.view()->detectKeyboard(); });
        session->start(std::nullopt, std::nullopt);
        frame.resize(1200, 700); // room for the drawing beside the key table
        frame.show();
    }
    // Runs the window until the transfer ends; the number of repaints of the view meanwhile.
    // While it runs, nothing can change the template.
    int runTransfer(int command) {
        int paints = 0;
        PaintCounter counter(paints);
        frame.view()->installEventFilter(&counter);
        frame.action(command)->trigger();
        EXPECT_TRUE(frame.view()->transferActive());
        expectOnlyHarmlessCommands();
        const KeyTexts before = session->doc().keyText();
        const std::size_t statusesBefore = messages.statuses.size();
        QTest::keyClicks(frame.view(), "typed");
        // Each key beeps once and says why it changed nothing.
        const std::string ignored = std::string("beep: The keyboard is being ") +
                                    (command == commandIds::readFromKb ? "read" : "written") +
                                    "; keys are ignored until it is done";
        EXPECT_EQ(std::vector<std::string>(messages.statuses.begin() + statusesBefore,
                                           messages.statuses.end()),
                  std::vector<std::string>(5, ignored));
        messages.statuses.resize(statusesBefore);
        QTest::mouseClick(frame.view(), Qt::LeftButton, {}, QPoint(100, 150)); // slot 1
        EXPECT_EQ(session->doc().keyText(), before);
        EXPECT_EQ(session->editing().selectedSlot, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.view()->transferActive(); }, 20000));
        frame.view()->removeEventFilter(&counter);
        EXPECT_TRUE(frame.action(commandIds::newTemplate)->isEnabled());
        EXPECT_TRUE(frame.action(commandIds::configKb)->isEnabled());
        return paints;
    }
    void expectOnlyHarmlessCommands() {
        using namespace commandIds;
        for (const CommandInfo& command : commandTable()) {
            const bool available = frame.action(command.id)->isEnabled();
            if (changesTemplate(command.id) || command.id == readFromKb ||
                command.id == writeIntoKb || command.id == writeIntoAllKb) {
                EXPECT_FALSE(available) << command.text;
            }
        }
        for (const int id : {saveTemplate, saveTemplateAs, exportText, keyWordList, about, exitApp})
            EXPECT_TRUE(frame.action(id)->isEnabled()) << id;
    }
};

TEST(WindowTransfer, WriteThenReadGivesTheSavedTemplateBack) {
    WindowFixture f;
    TemplateDocument& doc = f.session->doc();
    doc.setKeyText(0, "hello[CR]");
    doc.setKeyText(12, "[F1][Enter]");
    f.dialogs.savePath = f.folder.path("shop.tpl");
    ASSERT_TRUE(f.session->save());

    const int paints = f.runTransfer(commandIds::writeIntoKb);
    EXPECT_GT(paints, 10); // the window kept repainting
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_EQ(f.messages.statuses, std::vector<std::string>{"Template written into the keyboard"});
    EXPECT_EQ(TestFolder::read(f.memory), TestFolder::read(f.folder.path("shop.tpl")));
    EXPECT_TRUE(f.frame.action(commandIds::readFromKb)->isEnabled());

    ASSERT_TRUE(f.session->newDocument());
    EXPECT_EQ(doc.keyText()[0], "");
    f.runTransfer(commandIds::readFromKb);
    EXPECT_EQ(doc.keyText()[0], "hello[CR]");
    EXPECT_EQ(doc.keyText()[12], "[F1][Enter]");
    EXPECT_TRUE(doc.keyDefined()[12]);
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_EQ(f.messages.statuses.back(), "Template read from the keyboard");
    // Other than the new template it replaced: closing would ask to save it.
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(f.frame.isWindowModified());

    // The whole read is one step; undone, the template is the new one again.
    QAction& undo = *f.frame.action(commandIds::undo);
    EXPECT_EQ(undo.statusTip(), "Undo the last change: Read From KB");
    undo.trigger();
    EXPECT_EQ(doc.keyText()[0], "");
    EXPECT_FALSE(f.frame.isWindowModified());
    f.frame.action(commandIds::redo)->trigger();
    EXPECT_EQ(doc.keyText()[12], "[F1][Enter]");
    EXPECT_TRUE(f.frame.isWindowModified());

    // Read over the file it was written from: the same content, unmodified.
    ASSERT_TRUE(f.session->loadDocument(f.folder.path("shop.tpl")));
    f.runTransfer(commandIds::readFromKb);
    EXPECT_FALSE(f.frame.isWindowModified());
}

// Verify After Write reads the keyboard back after a write that ended well and compares.
TEST(WindowTransfer, VerifyAfterWrite) {
    for (const bool keepsWrong : {false, true}) {
        WindowFixture f(keepsWrong ? "keep-wrong:5" : "");
        f.frame.action(commandIds::verifyAfterWrite)->trigger();
        EXPECT_TRUE(f.frame.view()->verifyAfterWrite());
        f.session->doc().setKeyText(0, "hello[CR]");
        const KeyTexts texts = f.session->doc().keyText();
        f.runTransfer(commandIds::writeIntoKb);
        // The read back begins after the write's last step and locks the template too.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.frame.view()->transferActive(); }, 2000));
        EXPECT_TRUE(f.frame.view()->transferReading());
        f.expectOnlyHarmlessCommands();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.frame.view()->transferActive(); }, 20000));
        EXPECT_EQ(f.session->doc().keyText(), texts); // the copy was read, not the template
        EXPECT_TRUE(f.session->doc().isModified());
        // The verdict follows the read's own status line.
        QTest::qWait(50);
        if (keepsWrong) {
            EXPECT_EQ(f.messages.messages,
                      std::vector<std::string>{
                          "The keyboard holds other data than was written, first at package 5"});
        } else {
            EXPECT_TRUE(f.messages.messages.empty());
            EXPECT_EQ(f.messages.statuses.back(), "Template written and verified");
        }
        EXPECT_EQ(f.settings.readInt("Transfer", "VerifyAfterWrite", 0), 1); // remembered
    }
}

// Four keyboards at a counter, the third refusing its sixth package: the others take the
// template, each row says how its keyboard ended, and the status bar sums up.
TEST(WindowTransfer, WriteIntoAllKeyboardsGivesEachKeyboardItsOutcome) {
    for (const bool verify : {false, true}) {
        WindowFixture f({"a.mem", "b.mem", "c.mem", "d.mem"}, {"", "", "write-fail:5:9", ""});
        if (verify)
            f.frame.action(commandIds::verifyAfterWrite)->trigger();
        TemplateDocument& doc = f.session->doc();
        doc.setKeyText(0, "hello[CR]");
        doc.setKeyText(12, "[F1][Enter]");
        f.dialogs.savePath = f.folder.path("shop.tpl");
        ASSERT_TRUE(f.session->save());

        f.runTransfer(commandIds::writeIntoAllKb);
        const std::string ok = verify ? "ok verified" : "ok";
        const AllKeyboardsPanel& panel = *f.frame.allKeyboardsPanel();
        EXPECT_TRUE(panel.isVisible());
        std::vector<std::string> shown;
        for (const int row : {0, 1, 2, 3})
            shown.push_back(panel.rowTexts(row).join(" | ").toStdString());
        EXPECT_EQ(shown, (std::vector<std::string>{
                             "sim:hidraw0 | 64/64 | " + ok, "sim:hidraw1 | 64/64 | " + ok,
                             "sim:hidraw2 | 5/64 | Error in writing data, Count=5 unplug/plug "
                             "keyboard and try it again please",
                             "sim:hidraw3 | 64/64 | " + ok}));
        const std::string saved = TestFolder::read(f.folder.path("shop.tpl"));
        for (const std::size_t k : {0u, 1u, 3u})
            EXPECT_EQ(TestFolder::read(f.memories[k]), saved) << k;
        EXPECT_NE(TestFolder::read(f.memories[2]), saved);
        EXPECT_TRUE(f.messages.messages.empty()); // the failure is its row's, not a message box
        EXPECT_EQ(f.messages.statuses.back(), "Template written into 3 of 4 keyboards");
        EXPECT_TRUE(f.frame.view()->transferStopped());
        EXPECT_FALSE(doc.isModified());
    }
}

// No keyboard answers: nothing starts and the message says so, as for a single write.
TEST(WindowTransfer, WriteIntoAllKeyboardsWithoutKeyboards) {
    WindowFixture f("no-keyboard");
    f.messages.messages.clear(); // the start's detection
    f.frame.action(commandIds::writeIntoAllKb)->trigger();
    EXPECT_FALSE(f.frame.view()->transferActive());
    EXPECT_EQ(f.messages.messages,
              std::vector<std::string>{"There is no VQ series keyboard connected!"});
    EXPECT_FALSE(f.frame.allKeyboardsPanel()->isVisible());
}

// Closing asks as during a single write; agreed, every keyboard stops and the window warns
// of the partly written ones when it stays open.
TEST(WindowTransfer, ClosingDuringAWriteIntoAllKeyboardsStopsEveryOne) {
    WindowFixture f({"a.mem", "b.mem"}, {"", ""});
    f.frame.view()->setTickInterval(20ms);
    f.session->doc().setKeyText(0, "unsaved");
    f.messages.answer = true;
    f.frame.action(commandIds::writeIntoAllKb)->trigger();
    QTest::qWait(100);
    f.frame.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.messages.questions.size() == 2; }, 2000));
    EXPECT_EQ(f.messages.questions[0],
              "The keyboard is being written. If you stop now it keeps an incomplete template "
              "until it is written again.\nStop the transfer and close Vorn?");
    EXPECT_FALSE(f.frame.view()->transferActive());
    EXPECT_TRUE(f.frame.isVisible());
    for (const int row : {0, 1})
        EXPECT_EQ(f.frame.allKeyboardsPanel()->rowTexts(row)[2], "stopped");
    EXPECT_EQ(f.messages.messages,
              std::vector<std::string>{"The keyboard was only partly written. Write the template "
                                       "into it again before using it."});
}

// Plugging the keyboard in and pulling it out shows while the window is open, without a
// message; New no longer looks for it.
TEST(WindowTransfer, LiveDetectionFollowsThePlugs) {
    WindowFixture f;
    KeyboardView& view = *f.frame.view();
    ASSERT_EQ(view.transferStatus().portName, "USB");
    f.session->setInitialUpdateHook(nullptr); // as the window does once it watches
    view.watchKeyboard(20ms);
    const std::string marker = KeyboardTransports::unpluggedMarker(f.memory);
    const auto portNameBecomes = [&](const std::string& name) {
        return QTest::qWaitFor([&] { return view.transferStatus().portName == name; }, 3000);
    };
    TestFolder::write(marker, "");
    ASSERT_TRUE(portNameBecomes("No"));
    EXPECT_EQ(view.portKind(), noPort);
    ASSERT_TRUE(f.session->newDocument());
    std::filesystem::remove(marker);
    ASSERT_TRUE(portNameBecomes("USB"));
    EXPECT_EQ(view.portKind(), usbPort);
    EXPECT_TRUE(f.messages.messages.empty());
    f.runTransfer(commandIds::writeIntoKb); // and the keyboard works
    EXPECT_TRUE(f.messages.messages.empty());
}

// Reading replaces every key: a modified template is offered for saving first.
TEST(WindowTransfer, ReadingOverUnsavedWorkAsksFirst) {
    WindowFixture f;
    TemplateDocument& doc = f.session->doc();
    doc.setKeyText(3, "unsaved");
    f.messages.saveAnswer = SaveAnswer::cancel;
    f.frame.action(commandIds::readFromKb)->trigger();
    EXPECT_EQ(f.messages.questions, std::vector<std::string>{"Save changes to Untitled?"});
    EXPECT_FALSE(f.frame.view()->transferActive());
    EXPECT_EQ(doc.keyText()[3], "unsaved");

    f.messages.saveAnswer = SaveAnswer::yes;
    f.dialogs.savePath = f.folder.path("kept.tpl");
    f.runTransfer(commandIds::readFromKb);
    EXPECT_EQ(doc.keyText()[3], ""); // an empty keyboard
    TemplateDocument saved(f.settings, f.messages);
    ASSERT_TRUE(saved.loadFile(f.folder.path("kept.tpl")));
    EXPECT_EQ(saved.keyText()[3], "unsaved");
}

TEST(WindowTransfer, ClosingDuringATransferStopsItWhenTheUserAgrees) {
    for (const bool agree : {false, true}) {
        WindowFixture f;
        f.frame.view()->setTickInterval(20ms);
        f.messages.answer = agree;
        f.frame.action(commandIds::readFromKb)->trigger();
        QTest::qWait(100);
        f.frame.close();
        EXPECT_EQ(f.messages.questions.size(), 1u);
        EXPECT_EQ(f.frame.view()->transferActive(), !agree);
        QTest::qWait(50);
        EXPECT_EQ(f.frame.isVisible(), !agree);
        EXPECT_FALSE(f.frame.view()->findChild<QProgressBar*>()->isVisible() && agree);
        f.frame.view()->stopTransfer([] {});
    }
}

// A write stopped on closing says what the keyboard holds; when the window then stays open
// (the save question cancelled), a message says it once more.
TEST(WindowTransfer, AStoppedWriteWarnsWhenTheWindowStaysOpen) {
    WindowFixture f;
    f.frame.view()->setTickInterval(20ms);
    f.session->doc().setKeyText(0, "unsaved");
    f.messages.answer = true;
    f.messages.saveAnswer = SaveAnswer::cancel;
    f.frame.action(commandIds::writeIntoKb)->trigger();
    QTest::qWait(100);
    f.frame.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.messages.questions.size() == 2; }, 2000));
    EXPECT_EQ(f.messages.questions[0],
              "The keyboard is being written. If you stop now it keeps an incomplete template "
              "until it is written again.\nStop the transfer and close Vorn?");
    EXPECT_EQ(f.messages.questions[1], "Save changes to Untitled?");
    EXPECT_FALSE(f.frame.view()->transferActive());
    EXPECT_TRUE(f.frame.isVisible());
    EXPECT_EQ(f.messages.messages,
              std::vector<std::string>{"The keyboard was only partly written. Write the template "
                                       "into it again before using it."});
    EXPECT_TRUE(f.messages.statuses.empty());
}

// A write that ends while the stop question is open: the question goes by itself, the window
// goes on as after any end (the note, then the save question), and nothing says "partly".
TEST(WindowTransfer, TheStopQuestionFollowsTheTransfer) {
    for (const SaveAnswer save : {SaveAnswer::cancel, SaveAnswer::no}) {
        WindowFixture f;
        f.frame.view()->setTickInterval(5ms);
        f.session->doc().setKeyText(0, "unsaved");
        f.messages.answer = true; // a Yes that comes too late
        f.messages.saveAnswer = save;
        f.messages.whileAsked = [&] {
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.messages.withdrawn; }, 20000));
        };
        f.frame.action(commandIds::writeIntoKb)->trigger();
        QTest::qWait(20);
        ASSERT_TRUE(f.frame.view()->transferActive());
        f.frame.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.messages.questions.size() == 2; }, 2000));
        EXPECT_EQ(f.messages.questions[1], "Save changes to Untitled?");
        EXPECT_TRUE(f.messages.messages.empty());
        EXPECT_EQ(f.messages.statuses,
                  std::vector<std::string>{"Template written into the keyboard"});
        f.session->doc().encodeKeyTexts();
        EXPECT_EQ(TestFolder::read(f.memory),
                  std::string(f.session->doc().image().begin(), f.session->doc().image().end()));
        QTest::qWait(20);
        EXPECT_EQ(f.frame.isVisible(), save == SaveAnswer::cancel);
    }
}

} // namespace
} // namespace vorn::test

namespace vorn::test {
namespace {

// Compare With Keyboard reads the keyboard and shows what vornctl diff shows for the same
// templates; the template stays as it was, with no step to undo.
TEST(WindowTransfer, CompareWithKeyboardLeavesTheTemplate) {
    WindowFixture f;
    TemplateDocument& doc = f.session->doc();
    doc.setKeyText(0, "hello[CR]");
    doc.setKeyText(12, "[F1][Enter]");
    f.dialogs.savePath = f.folder.path("kb.tpl");
    ASSERT_TRUE(f.session->saveAs());
    TestFolder::write(f.memory, TestFolder::read(f.folder.path("kb.tpl")));
    doc.setKeyText(0, "bye[CR]");
    doc.setKeyText(12, "");
    doc.setKeyText(40, "new");
    f.dialogs.savePath = f.folder.path("shop.tpl");
    ASSERT_TRUE(f.session->saveAs());
    const KeyTexts before = doc.keyText();

    f.frame.action(commandIds::compareWithKeyboard)->trigger();
    EXPECT_TRUE(f.frame.view()->transferActive());
    EXPECT_FALSE(f.frame.action(commandIds::compareWithKeyboard)->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.frame.view()->transferActive(); }, 20000));
    ASSERT_TRUE(f.session->comparing());
    EXPECT_EQ(f.session->comparedName(), "the keyboard");

    QProcess vornctl;
    vornctl.start(VORN_VORNCTL_BINARY,
                  {"diff", QString::fromStdString(f.folder.path("shop.tpl")),
                   QString::fromStdString(f.memory), "--model", QString::number(doc.modelId())});
    ASSERT_TRUE(vornctl.waitForFinished(30000));
    QStringList shown;
    const TemplateDifferences differences = f.session->differences();
    for (const TemplateDifferences::Key& d : differences.keys)
        shown << QString("-%1\t%2").arg(d.key).arg(QString::fromStdString(escapeKeyText(d.a)))
              << QString("+%1\t%2").arg(d.key).arg(QString::fromStdString(escapeKeyText(d.b)));
    EXPECT_EQ(shown.join('\n') + '\n', QString::fromUtf8(vornctl.readAllStandardOutput()));
    EXPECT_EQ(differences.keys.size(), 3u);
    EXPECT_TRUE(differences.settings.empty());

    EXPECT_EQ(doc.keyText(), before);
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(f.session->history().nextUndo(), nullptr);
    EXPECT_TRUE(f.messages.messages.empty());
}

} // namespace
} // namespace vorn::test
