// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CommandTable.h"
#include "image/KeyTextEscape.h"
#include "support/EditorFixture.h"
#include "ui/ComparisonPanel.h"
#include "ui/KeyTableDock.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace vorn::test {
namespace {

// This template (a.tpl, loaded) and another (b.tpl) that differs in four keys, one of them
// only in a byte above 0x7F, and in two settings bytes (a beep bit, the delay).
struct CompareFixture : SessionFixture {
    // The window is built over the base fixture's session and message recorder, which already
    // exist here because base classes are constructed before members.
    MainWindow frame{*session, messages};
    // Both paths lie in the fixture's folder; a is written first and is the template the session
    // holds once the constructor ends.
    std::string a = folder.path("a.tpl");
    std::string b = folder.path("b.tpl");

    // Writes a, edits and writes b, then reloads a, so a and b differ in keys 0 (0.60 vs 0.50), 1
    // (empty vs Tea), 2 (one byte above 0x7F) and 4 ([F8] vs empty) but share key 3, and differ in
    // two settings bytes.
    CompareFixture() {
        // The session must be started before doc() is used.
        session->start(std::nullopt, std::nullopt);
        TemplateDocument& doc = session->doc();
        doc.setKeyText(key(0), "Milk 0.60[CR]");
        doc.setKeyText(key(2), "Caf\x90");
        doc.setKeyText(key(3), "same");
        doc.setKeyText(key(4), "[F8]");
        // saveAs takes its file name from dialogs.savePath, so each save is pointed at a path
        // first.
        dialogs.savePath = a;
        EXPECT_TRUE(session->saveAs());
        // Key 3 is left alone from here on, so it holds "same" in both files and must not be
        // reported.
        doc.setKeyText(key(0), "Milk 0.50[CR]");
        doc.setKeyText(key(1), "Tea");
        doc.setKeyText(key(2), "Caf\x82");
        // Emptying key 4 counts as a difference against the [F8] saved in a.
        doc.setKeyText(key(4), "");
        // The callback gets the properties as shown and returns the ones to apply; flipping the
        // beep bit and adding 2 to the delay changes exactly the two settings bytes the tests
        // expect.
        session->editKeyboardProperties(0, [](const KeyboardProperties& shown) {
            KeyboardProperties changed = shown;
            changed.beepOnKey = !shown.beepOnKey;
            changed.interCharDelay = shown.interCharDelay + 2;
            return std::optional(changed);
        });
        dialogs.savePath = b;
        EXPECT_TRUE(session->saveAs());
        // Reloading a makes it the open template, so the comparison runs this template (a) against
        // b.
        EXPECT_TRUE(session->loadDocument(a));
        frame.resize(1200, 700);
        // The window is shown so the comparison panel's isVisible can become true when the
        // comparison opens it.
        frame.show();
    }
    // Maps a layout slot to its key number through slotKey, since the document is addressed by key
    // and the tests think in slots.
    int key(int slot) const { return session->doc().layout().slotKey()[slot]; }
    // Runs the command-line tool's diff on the same two files for the document's model, and
    // returns its non-empty output lines.
    QStringList vornctlDiff() const {
        QProcess vornctl;
        vornctl.start(VORN_VORNCTL_BINARY,
                      {"diff", QString::fromStdString(a), QString::fromStdString(b), "--model",
                       QString::number(session->doc().modelId())});
        EXPECT_TRUE(vornctl.waitForFinished(30000));
        // Exit code 1 is what the test expects when the files differ.
        EXPECT_EQ(vornctl.exitCode(), 1);
        return QString::fromUtf8(vornctl.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

// The differing keys and settings bytes are those vornctl diff names for the same files; the
// template stays as it was.
TEST(Comparison, ShowsWhatVornctlDiffShowsAndChangesNothing) {
    CompareFixture f;
    // Kept to prove afterwards that comparing leaves every key text as it was.
    const KeyTexts before = f.session->doc().keyText();
    // The Compare With File command reads its file from dialogs.loadPath.
    f.dialogs.loadPath = f.b;
    f.frame.action(commandIds::compareWithFile)->trigger();
    ASSERT_TRUE(f.session->comparing());

    QStringList keys, settings;
    // Lines starting with - or + belong to keys; every other line is a settings byte.
    for (const QString& line : f.vornctlDiff())
        (line.startsWith('-') || line.startsWith('+') ? keys : settings) << line;
    QStringList shownKeys;
    // Each differing key is rebuilt in the tool's form, "-KEY<tab>text in a" then "+KEY<tab>text
    // in b", escaped the same way, so order and escaping must match the tool's output line for
    // line.
    for (const TemplateDifferences::Key& d : f.session->differences().keys) {
        EXPECT_TRUE(f.session->editing().keyDiffers[static_cast<std::size_t>(d.key)]);
        shownKeys << QString("-%1\t%2").arg(d.key).arg(QString::fromStdString(escapeKeyText(d.a)))
                  << QString("+%1\t%2").arg(d.key).arg(QString::fromStdString(escapeKeyText(d.b)));
    }
    EXPECT_EQ(shownKeys, keys);
    // Two lines per key: keys 0, 1, 2 and 4.
    EXPECT_EQ(keys.size(), 8); // four keys
    // The panel shows the tool's settings lines joined by newlines, with no other text.
    EXPECT_EQ(f.frame.comparisonPanel()->settingsLines(), settings.join('\n'));
    EXPECT_EQ(settings.size(), 2);
    EXPECT_TRUE(f.frame.comparisonPanel()->isVisible());
    EXPECT_EQ(f.frame.comparisonPanel()->summary(),
              "Compared with b.tpl: 4 keys and 2 settings bytes differ (offset, this template, "
              "b.tpl)");
    // Key 3 holds the same text in both files, so its mark stays clear.
    EXPECT_FALSE(f.session->editing().keyDiffers[static_cast<std::size_t>(f.key(3))]);

    // The key table lists both texts.
    QTableView& table = *f.frame.keyTable()->table();
    EXPECT_FALSE(table.isColumnHidden(KeyTableModel::comparedColumn));
    const auto* model = f.frame.keyTable()->model();
    // Row 2 shows slot 2's text; the byte above 0x7F is shown escaped as \x90, and b's text sits
    // in the compared column.
    EXPECT_EQ(model->index(2, KeyTableModel::keyTextColumn).data().toString(), "Caf\\x90");
    EXPECT_EQ(model->index(2, KeyTableModel::comparedColumn).data().toString(), "Caf\\x82");

    // Differing keys are framed in their own colour, their captions keep theirs.
    const QImage screen = f.frame.view()->renderScreen();
    // Slot 0 differs; slot 10 was never given a text in either file, so it is equal.
    const auto [x, y] = f.session->doc().layout().slotPos()[0];
    const auto [x3, y3] = f.session->doc().layout().slotPos()[10];
    // A pixel one left of the slot's left edge and 5 below its top lies on the frame, drawn in the
    // difference colour.
    EXPECT_EQ(screen.pixelColor(x - 1, y + 5), QColor(230, 110, 0));
    EXPECT_NE(screen.pixelColor(x3 - 1, y3 + 5), QColor(230, 110, 0));

    // Texts, modified flag, undo history and messages all show the comparison changed nothing.
    EXPECT_EQ(f.session->doc().keyText(), before);
    EXPECT_FALSE(f.session->doc().isModified());
    EXPECT_EQ(f.session->history().nextUndo(), nullptr);
    EXPECT_TRUE(f.messages.messages.empty());
}

// The comparison follows edits; Esc ends it without reaching the drawn keyboard, as does End
// Comparison.
TEST(Comparison, FollowsEditsAndEndsWithEsc) {
    CompareFixture f;
    // Starts the comparison directly with a path, without the file dialog.
    ASSERT_TRUE(f.session->compareWithFile(f.b));
    // followState makes the window take up the session's current state; it is called after each
    // session change here.
    f.frame.followState();
    // Giving the key the text b has makes it equal, so the comparison, recomputed after the edit,
    // drops from four keys to three and clears that key's mark.
    ASSERT_TRUE(f.session->replaceKeyText(1, U"Tea"));
    f.frame.followState();
    EXPECT_FALSE(f.session->editing().keyDiffers[static_cast<std::size_t>(f.key(1))]);
    EXPECT_EQ(f.session->differences().keys.size(), 3u);

    QTest::keyClick(f.frame.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(f.session->comparing());
    // escPending stays false because ending the comparison uses up the Esc before keyboard editing
    // sees it.
    EXPECT_FALSE(f.session->editing().escPending);
    EXPECT_FALSE(f.frame.comparisonPanel()->isVisible());
    // Ending the comparison hides the compared column again and disables End Comparison.
    EXPECT_TRUE(f.frame.keyTable()->table()->isColumnHidden(KeyTableModel::comparedColumn));
    EXPECT_FALSE(f.frame.action(commandIds::endComparison)->isEnabled());
    const QImage screen = f.frame.view()->renderScreen();
    const auto [x, y] = f.session->doc().layout().slotPos()[0];
    // The difference frame is gone once the comparison ends.
    EXPECT_NE(screen.pixelColor(x - 1, y + 5), QColor(230, 110, 0));

    ASSERT_TRUE(f.session->compareWithFile(f.b));
    f.frame.followState();
    f.frame.action(commandIds::endComparison)->trigger();
    EXPECT_FALSE(f.session->comparing());

    // A file that cannot be read starts no comparison.
    EXPECT_FALSE(f.session->compareWithFile(f.folder.path("none.tpl")));
    EXPECT_FALSE(f.session->comparing());
    EXPECT_EQ(f.messages.messages.size(), 1u);
}

} // namespace
} // namespace vorn::test
