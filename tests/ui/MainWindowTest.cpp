// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "MenuLines.h"
#include "ModalAnswer.h"
#include "editor/CommandTable.h"
#include "editor/KeyWordListText.h"
#include "support/EditorFixture.h"
#include "ui/AboutDialog.h"
#include "ui/KeyLabelDialog.h"
#include "ui/KeyWordTableDialog.h"
#include "ui/KeyboardView.h"
#include "ui/LegendOptionsDialog.h"
#include "ui/LegendPrinting.h"
#include "ui/ModelSwitchDialog.h"
#include "ui/TextFileDialog.h"
#include "ui/WindowPlacement.h"
#include "view/LayoutRenderer.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace vorn::test {
namespace {

// Builds the window over the fixture's session, connects its view to a simulated keyboard kept in
// kb.mem, and starts the session. The hook is set before start() so the first update makes the
// view detect that keyboard. That is why the status bar test finds the port "USB".
struct FrameFixture : SessionFixture {
    MainWindow frame{*session, messages};

    FrameFixture() {
        std::string error;
        EXPECT_TRUE(frame.view()->connectKeyboard(
            KeyboardChoice{.simulatorMemoryFiles = {folder.path("kb.mem")}}, error));
        session->setInitialUpdateHook([this] { frame.view()->detectKeyboard(); });
        session->start(std::nullopt, std::nullopt);
    }
    // The window shown and active, the view with the keyboard's focus; false if it never was.
    bool showWithFocus() {
        // The window is shown and made active and the view is given focus, so key events sent
        // later reach the view as the focus widget would. qWaitForWindowActive returns false if
        // activation does not happen within its timeout.
        frame.show();
        QApplication::setActiveWindow(&frame);
        frame.view()->setFocus();
        return QTest::qWaitForWindowActive(&frame);
    }
};

// Where a point of the drawn screen is in the view: scaled, and moved by the centring.
QPoint inView(const KeyboardView& view, QPointF screenPoint) {
    // Worked example: at scale 2 with the drawing's top left at (30, 20), the screen point (10, 5)
    // lands at (50, 30). toPoint rounds fractional results.
    return view.drawingRect().topLeft() + (screenPoint * view.scale()).toPoint();
}

// The title as the window manager shows it.
QString shownTitle(const QWidget& window) {
    // "Untitled[*] - ..." becomes "Untitled* - ..." only while the window is marked modified, and
    // "Untitled - ..." otherwise.
    QString title = window.windowTitle();
    return title.replace("[*]", window.isWindowModified() ? "*" : "");
}

// Each expected line is an item's text, then the status tip and tooltip that other tests here
// check, with "(disabled)" added for disabled items. Indented lines are a menu's items and "--" is
// a separator.
TEST(MainWindow, MenusAsTheUserSeesThem) {
    FrameFixture f;
    const QStringList expected = {
        "&Template",
        "  &New\tCtrl+N | Create a new Template | New Template",
        "  &Load...\tCtrl+L | Load from template file | Load Template",
        "  &Save\tCtrl+S | Save to template file | Save Template",
        "  Save &As... | Save the active Template with a new name | Save As",
        "  --",
        "  Load &Default\tCtrl+D | Load default template | Default",
        "  --",
        "  &Import Text Data\tCtrl+I | Import template data from a text file | Import text data",
        "  &Export Text Data\tCtrl+E | Export template data from a text file | Export text data",
        "  --",
        "  Recent &Templates |  | Recent Templates (disabled)",
        "  --",
        "  Compare With &File... | Show how a template file differs from this template | Compare "
        "With File",
        "  End Co&mparison | Stop showing the differences (also Esc) | End Comparison (disabled)",
        "  --",
        "  &Print Legends...\tCtrl+P | Print the key caps with their labels at true size | Print "
        "Legends",
        "  Export Le&gends as PDF... | Save the key caps with their labels at true size as a PDF "
        "file | Export Legends as PDF",
        "  --",
        "  E&xit | Quit the application; prompts to save documents | Exit",
        "Key&board",
        "  VQ2710 | Select VQ2710 keyboard | VQ2710",
        "  VQ2930 | Select VQ2930 keyboard | VQ2930",
        "  VQ5040 | Select VQ5040 keyboard | VQ5040",
        "  TR4060 | Select TR4060 keyboard | TR4060",
        "  TR6080 | Select TR6080 keyboard | TR6080",
        "  TR3050 | Select TR3050 Keyboard | TR3050",
        "  TR3570 | Select TR3570 Keyboard | TR3570",
        "&Key Edit",
        "  &Clear Current Key | Clear current key content | Clear Key (disabled)",
        "  Set &ASCII Mode | Set key to ASCII code mode | ASCII code mode (disabled)",
        "  Set &ScanCode Mode | Set key to scan code mode | Scan code mode",
        "  Insert &Caps Code | Insert a Caps function code | Insert caps code",
        "  Insert &Delay Time | Insert inter-string delay time function code | Insert Delay time",
        "  Enter &Level Separator | Enter level-separator function code | Enter Level separator",
        "  Enter &Shift Level code | Enter multi-level function code | Multi-level code",
        "  &Enter ASCII Code | Enter ASCII code as decimal | Enter ASCII code",
        "  Switch ASCII Display mode | Switch ASCII display mode | Display mode",
        "  Select Scan Code | Enter scan code from list | Enter Scan code (disabled)",
        "  --",
        "  &Undo\tCtrl+Z | Undo the last change | Undo (disabled)",
        "  &Redo\tCtrl+Y | Redo the last undone change | Redo (disabled)",
        "  Cu&t\tCtrl+X | Copy the key's content to the clipboard and clear the key | Cut",
        "  C&opy\tCtrl+C | Copy the key's content to the clipboard | Copy",
        "  &Paste\tCtrl+V | Insert the clipboard's text at the caret | Paste",
        "  --",
        "  &Key Label... | Write the label printed on the selected key's cap | Key Label",
        "&Configuration",
        "  &Read From KB | Read data from keyboard | Read data",
        "  &Write Into KB | Write data into keyboard | Write data",
        "  Write Into &All Keyboards | Write the template into every keyboard that answers at "
        "once | Write Into All Keyboards",
        "  &Compare With Keyboard... | Read the keyboard and show how it differs from this "
        "template | Compare With Keyboard",
        "  Config &KB Properties | Config KB properties | Config KB",
        "  Config &MR properties | Config MR properties | Config MR",
        "  --",
        "  &Verify After Write | Read the keyboard back after every write and compare it with "
        "what was written | Verify After Write",
        "T&esting",
        "  Keyboard Output |  | Keyboard Output",
        "&View",
        "  &Toolbar | Show or hide the toolbar | Toggle ToolBar",
        "  &Status Bar | Show or hide the status bar | Toggle StatusBar",
        "  Key &Table | Show or hide the table of every key, with its search | Key Table",
        "  --",
        "  Zoom &In\tCtrl++ | Draw the keyboard larger | Zoom In",
        "  Zoom &Out\tCtrl+- | Draw the keyboard smaller | Zoom Out",
        "  &Actual Size\tCtrl+0 | Draw the keyboard at its actual size | Actual Size",
        "  &Fit to Window | Draw the keyboard as large as the window allows | Fit to Window",
        "  &Zoom |  | Zoom",
        "  --",
        "  Show &Labels | Draw each key's label on its cap in place of the caption | Show Labels",
        "&Help",
        "  &About Vorn... | Display program information, version number and copyright | About",
        "  Key Word &List | Special Function Key Word Table | Key Word",
    };
    // Both sides are joined into one string, so a mismatch shows as a single text diff.
    EXPECT_EQ(menuTexts(*f.frame.menuBar(), MenuDetail::textsAndState).join('\n').toStdString(),
              expected.join('\n').toStdString());
}

// The shortcut a menu item names after its TAB is the one that triggers it.
TEST(MainWindow, MenuShortcutsAreBound) {
    FrameFixture f;
    // Only items whose text holds a TAB are checked. section('\t', 1) takes what follows the TAB,
    // so "&Undo\tCtrl+Z" gives "Ctrl+Z", and "Zoom &In\tCtrl++" gives Ctrl with the plus key.
    for (QAction* action : f.frame.findChildren<QAction*>()) {
        const QString text = action->text();
        if (text.contains('\t')) {
            EXPECT_EQ(action->shortcut(), QKeySequence(text.section('\t', 1)))
                << text.toStdString();
        }
    }
}

TEST(MainWindow, ToolbarButtonsInOrder) {
    FrameFixture f;
    QStringList buttons;
    // Separators are listed as "|" and buttons by their tooltips, the same texts as the last field
    // of the menu lines.
    for (QAction* action : f.frame.toolBar()->actions())
        buttons << (action->isSeparator() ? "|" : action->toolTip());
    EXPECT_EQ(buttons.join(", "),
              "New Template, Load Template, Save Template, |, Config KB, Config MR, |, Read data, "
              "Write data, |, Clear Key, ASCII code mode, Scan code mode, |, Insert caps code, "
              "Insert Delay time, Enter Level separator, Multi-level code, |, Enter Scan code, "
              "Enter ASCII code, Display mode");
    // Every button that is not a separator must have an icon.
    for (QAction* action : f.frame.toolBar()->actions())
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        }
}

TEST(MainWindow, StatusBarAndTitle) {
    FrameFixture f;
    QStringList labels;
    // The "zoom" label is left out because its text depends on the current scale. The remaining
    // labels are the status text and the three lock indicators.
    for (QLabel* label : f.frame.statusBar()->findChildren<QLabel*>())
        if (label->objectName() != "zoom")
            labels << label->text();
    EXPECT_EQ(labels, QStringList({"Ready", "CAP", "NUM", "SCRL"}));
    EXPECT_EQ(shownTitle(f.frame), "Untitled - Orvane  Programmable Keyboard");
    EXPECT_EQ(f.frame.view()->transferStatus().portName, "USB"); // the simulated keyboard
}

TEST(MainWindow, KeyboardMenuChecksTheCurrentModelOnly) {
    FrameFixture f;
    // Looks at the second menu of the bar, Keyboard, and lists its checked items. Exactly one
    // model is expected to be checked at a time.
    const auto checked = [&] {
        QStringList names;
        for (QAction* item : f.frame.menuBar()->actions()[1]->menu()->actions())
            if (item->isChecked())
                names << item->text();
        return names;
    };
    EXPECT_EQ(checked(), QStringList({"VQ5040"}));
    // confirmModel answers the switch question. With true, the model changes and the title names
    // the template's model. With false, the switch is declined and the check stays on TR4060.
    f.dialogs.confirmModel = true;
    f.frame.action(32823)->trigger();
    EXPECT_EQ(checked(), QStringList({"TR4060"}));
    EXPECT_EQ(shownTitle(f.frame), "Untitled (Template : TR4060) - Orvane  Programmable Keyboard");
    EXPECT_FALSE(f.frame.action(32810)->isEnabled()); // no card reader on this model
    f.dialogs.confirmModel = false;
    f.frame.action(32826)->trigger();
    EXPECT_EQ(checked(), QStringList({"TR4060"}));
}

// The title marks a template whose content changed, and only such a one.
TEST(MainWindow, TitleMarksAChangedTemplate) {
    FrameFixture f;
    const QString title = "Untitled - Orvane  Programmable Keyboard";
    QWidget& view = *f.frame.view();
    // These keys change no key text, so the title stays unmarked. Then 'A' followed by Backspace
    // returns to the saved content and the mark goes away, which shows the mark follows content
    // rather than the number of edits.
    for (const Qt::Key key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Right, Qt::Key_Escape})
        QTest::keyClick(&view, key);
    EXPECT_EQ(shownTitle(f.frame), title);
    QTest::keyClick(&view, Qt::Key_A);
    EXPECT_EQ(shownTitle(f.frame), "Untitled* - Orvane  Programmable Keyboard");
    QTest::keyClick(&view, Qt::Key_Backspace);
    EXPECT_EQ(shownTitle(f.frame), title);
    f.frame.action(commandIds::capsCode)->trigger();
    EXPECT_TRUE(f.frame.isWindowModified());
    // savePath answers the file dialog that the first save of an untitled template needs.
    f.dialogs.savePath = f.folder.path("shop.tpl");
    f.frame.action(commandIds::saveTemplate)->trigger();
    EXPECT_EQ(shownTitle(f.frame), "shop.tpl - Orvane  Programmable Keyboard");
    QTest::keyClick(&view, Qt::Key_B);
    EXPECT_TRUE(f.frame.isWindowModified());
    f.frame.action(commandIds::saveTemplate)->trigger(); // to its file, without a dialog
    EXPECT_FALSE(f.frame.isWindowModified());

    // The card reader's settings are the template's too.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("cardSuffix")->setText("x");
        dialog->accept();
    });
    f.frame.action(commandIds::configMr)->trigger();
    EXPECT_EQ(shownTitle(f.frame), "shop.tpl* - Orvane  Programmable Keyboard");
    EXPECT_TRUE(f.messages.questions.empty());
}

// Undo and Redo through the window: typing, a property dialog's OK, the menu's prompts.
TEST(MainWindow, UndoRedoAndTheClipboard) {
    FrameFixture f;
    ASSERT_TRUE(f.showWithFocus());
    QWidget& view = *f.frame.view();
    QAction& undo = *f.frame.action(commandIds::undo);
    QAction& redo = *f.frame.action(commandIds::redo);
    // The key selected at start belongs to the first slot, so the undo tip names caption 0.
    const int key = f.session->editing().selectedKey;
    const std::string caption = f.session->doc().caption()[0];
    QTest::keyClick(&view, Qt::Key_A);
    QTest::keyClick(&view, Qt::Key_B);
    // The two keystrokes form one typing step. A single Ctrl+Z removes "ab", clears the modified
    // mark and leaves Undo disabled.
    EXPECT_TRUE(undo.isEnabled());
    EXPECT_EQ(undo.statusTip().toStdString(), "Undo the last change: Typing in " + caption);
    QTest::keySequence(&view, QKeySequence("Ctrl+Z"));
    EXPECT_EQ(f.session->doc().keyText()[key], "");
    EXPECT_FALSE(f.frame.isWindowModified());
    EXPECT_FALSE(undo.isEnabled());
    EXPECT_EQ(redo.statusTip().toStdString(), "Redo: Typing in " + caption);
    QTest::keySequence(&view, QKeySequence("Ctrl+Y"));
    EXPECT_EQ(f.session->doc().keyText()[key], "ab");

    // Copy this key, paste into the next one.
    QTest::keySequence(&view, QKeySequence("Ctrl+C"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ab");
    // Down moves the selection to another key. The ASSERT_NE makes sure the paste lands somewhere
    // other than the copied key.
    QTest::keyClick(&view, Qt::Key_Down);
    const int next = f.session->editing().selectedKey;
    ASSERT_NE(next, key);
    QTest::keySequence(&view, QKeySequence("Ctrl+V"));
    EXPECT_EQ(f.session->doc().keyText()[next], "ab");
    // Cut clears the key as its own step, named "Cut", and its undo restores "ab".
    QTest::keySequence(&view, QKeySequence("Ctrl+X"));
    EXPECT_EQ(f.session->doc().keyText()[next], "");
    EXPECT_EQ(undo.statusTip(), "Undo the last change: Cut");
    QTest::keySequence(&view, QKeySequence("Ctrl+Z"));
    EXPECT_EQ(f.session->doc().keyText()[next], "ab");

    // Same modal answer as above: the timer runs inside the Config MR dialog's loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("cardSuffix")->setText("x");
        dialog->accept();
    });
    // The whole TemplateImage is compared, so the check shows that the dialog's change is in the
    // image and that one undo restores all of it.
    const TemplateImage before = f.session->doc().image();
    f.frame.action(commandIds::configMr)->trigger();
    EXPECT_NE(f.session->doc().image(), before);
    EXPECT_EQ(undo.statusTip(), "Undo the last change: Config MR properties");
    undo.trigger();
    EXPECT_EQ(f.session->doc().image(), before);
}

// Shortcuts never type, whether they run or not; Esc says what it waits for; the Menu key opens
// the key's menu; a dead key's character comes from the input method; Ctrl+Q and Ctrl+W close
// the window as Exit does, after the save question.
TEST(MainWindow, KeysAsTheUserPressesThem) {
    FrameFixture f;
    ASSERT_TRUE(f.showWithFocus());
    QWidget& view = *f.frame.view();
    const int key = f.session->editing().selectedKey;
    const auto text = [&] { return f.session->doc().keyText()[key]; };
    QTest::keyClicks(&view, "ab");
    // After "ab", the first Ctrl+Z undoes the typing and the second has nothing left to undo. The
    // unbound Ctrl combinations must insert no letters, so the text stays empty. Two Ctrl+Y then
    // redo only the one step, giving "ab".
    for (const char* keys : {"Ctrl+Z", "Ctrl+Z", "Ctrl+T", "Ctrl+R", "Ctrl+A", "Ctrl+1"})
        QTest::keySequence(&view, QKeySequence(keys));
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(f.frame.action(commandIds::redo)->isEnabled());
    QTest::keySequence(&view, QKeySequence("Ctrl+Y"));
    QTest::keySequence(&view, QKeySequence("Ctrl+Y"));
    EXPECT_EQ(text(), "ab");

    const QString note = "Esc: the next function key is inserted as its key word";
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(f.frame.statusBar()->currentMessage(), note);
    QTest::keyClick(&view, Qt::Key_F1);
    EXPECT_EQ(text(), "ab[F1]");
    EXPECT_EQ(f.frame.statusBar()->currentMessage(), "");
    // Esc arms the note again, and a shortcut pressed next runs the shortcut instead of inserting
    // anything and also clears the note.
    QTest::keyClick(&view, Qt::Key_Escape);
    QTest::keySequence(&view, QKeySequence("Ctrl+E")); // Export Text Data, cancelled
    EXPECT_EQ(text(), "ab[F1]");
    EXPECT_EQ(f.frame.statusBar()->currentMessage(), "");

    // A composed character committed by the input method is entered like typing: "é" becomes the
    // byte 0x82, the same byte the key table gives for 'é' in "Café".
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("é"));
    QApplication::sendEvent(&view, &composed);
    EXPECT_EQ(text(), "ab[F1]\x82");
    EXPECT_TRUE(view.inputMethodQuery(Qt::ImEnabled).toBool());

    QTest::keyClick(&view, Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // It opens at the selected key cap's centre.
    const auto [x, y] = f.session->doc().layout().slotPos()[0];
    const auto [w, h] = f.session->doc().layout().slotSize()[0];
    const QPoint centre =
        view.mapToGlobal(inView(*f.frame.view(), QPointF(x + w / 2.0, y + h / 2.0)));
    EXPECT_LE((menu->pos() - centre).manhattanLength(), 4);
    menu->close();

    // The key text was changed above, so each shortcut asks the save question once. The fixture's
    // answer cancels, and the window stays open for the next shortcut.
    for (const char* keys : {"Ctrl+Q", "Ctrl+W"}) {
        f.messages.questions.clear();
        QTest::keySequence(&view, QKeySequence(keys));
        EXPECT_EQ(f.messages.questions.size(), 1u) << keys;
        EXPECT_TRUE(f.frame.isVisible()) << keys; // the question was cancelled
    }
}

// A template dropped on the window loads as Load does.
TEST(MainWindow, ADroppedTemplateLoads) {
    FrameFixture f;
    f.frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.frame));
    // A second document saved to drop.tpl with text on key 7 gives the drop a file whose content
    // can be recognised after loading.
    TemplateDocument other(f.settings, f.messages);
    other.startNewTemplate();
    other.setKeyText(7, "dropped");
    ASSERT_EQ(other.saveFile(f.folder.path("drop.tpl")), FileResult::done);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(f.folder.path("drop.tpl")))});
    const QPoint at(50, 50);
    // The window must accept the drag-enter event. That acceptance is what lets a real drag go on
    // to a drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&f.frame, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&f.frame, &drop);
    // The load is awaited by polling the session's path, since it may complete through the event
    // loop after the drop returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.session->path() == f.folder.path("drop.tpl"); }));
    EXPECT_EQ(f.session->doc().keyText()[7], "dropped");
    EXPECT_EQ(shownTitle(f.frame), "drop.tpl - Orvane  Programmable Keyboard");
}

// A right click selects the key under it and opens the key's menu.
TEST(MainWindow, RightClickOpensTheKeyMenu) {
    FrameFixture f;
    f.frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.frame));
    // The click point is 5 units inside slot 3's cap. It is converted with inView so it hits the
    // cap at any scale or centring.
    const auto [x, y] = f.session->doc().layout().slotPos()[3];
    QTest::mouseClick(f.frame.view(), Qt::RightButton, {},
                      inView(*f.frame.view(), QPoint(x + 5, y + 5)));
    EXPECT_EQ(f.session->editing().selectedSlot, 3);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions())
        items << action->text();
    // The empty entry between Undo and Key Label is a separator.
    EXPECT_EQ(items.join(", "), "C&opy\tCtrl+C, Cu&t\tCtrl+X, &Paste\tCtrl+V, &Clear Current Key, "
                                "&Undo\tCtrl+Z, , &Key Label...");
    menu->close();
}

// Clicks find the key under them at every scale; Fit to Window follows the window's size.
TEST(MainWindow, ZoomKeepsClicksOnTheirKeys) {
    FrameFixture f;
    f.frame.resize(1600, 1000);
    f.frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.frame));
    KeyboardView& view = *f.frame.view();
    EXPECT_TRUE(f.frame.action(commandIds::fitToWindow)->isChecked());
    EXPECT_GT(view.scale(), 1.5);
    const KeyLayout& layout = f.session->doc().layout();
    // For each scale, the clicks hit 1.5 screen units inside the far corner of the first,
    // eighteenth and last caps. At 50% that is only 0.75 pixels, so a mapping off by one pixel
    // could miss the cap.
    for (const int percent : {50, 100, 250}) {
        view.setZoomPercent(percent);
        QCoreApplication::processEvents();
        // setZoomPercent gives the scale percent/100 exactly.
        ASSERT_DOUBLE_EQ(view.scale(), percent / 100.0);
        for (const int slot : {0, 17, layout.keyCount() - 1}) {
            const auto [x, y] = layout.slotPos()[slot];
            const auto [w, h] = layout.slotSize()[slot];
            // Just inside the cap's far corner.
            const QPointF inside(x + w - 1.5, y + h - 1.5);
            QTest::mouseClick(&view, Qt::LeftButton, {}, inView(view, inside));
            EXPECT_EQ(f.session->editing().selectedSlot, slot) << percent << "% slot " << slot;
        }
    }
    // Zoom In from 250% gives 3.0 and turns Fit to Window off. Actual Size returns to 1.0.
    f.frame.action(commandIds::zoomIn)->trigger();
    EXPECT_DOUBLE_EQ(view.scale(), 3.0);
    EXPECT_FALSE(f.frame.action(commandIds::fitToWindow)->isChecked());
    f.frame.action(commandIds::actualSize)->trigger();
    EXPECT_DOUBLE_EQ(view.scale(), 1.0);
    f.frame.action(commandIds::fitToWindow)->trigger();
    EXPECT_GT(view.scale(), 1.5);
    // Fit to Window is stored as 1 under View/FitToWindow.
    EXPECT_EQ(f.settings.readInt("View", "FitToWindow", 0), 1); // remembered
}

// The part of the view the scroll area shows, in the view's coordinates.
QRect visiblePart(const KeyboardView& view) {
    // The view sits in a scroll area's viewport, and its pos is the negated scroll offset. For
    // example, a view at (-300, -120) in an 800×500 viewport shows the rectangle at (300, 120) of
    // size 800×500.
    return QRect(-view.pos(), view.parentWidget()->size());
}

QString zoomShown(const MainWindow& frame) {
    // Reads the status bar label named "zoom", for example "90 %".
    return frame.statusBar()->findChild<QLabel*>("zoom")->text();
}

// At a zoom larger than the window, the selected key and the caret stay in view; the zoom
// shows in the status bar and as the checked step of the Zoom menu.
TEST(MainWindow, ZoomFollowsTheWork) {
    FrameFixture f;
    f.frame.resize(900, 640);
    ASSERT_TRUE(f.showWithFocus());
    KeyboardView& view = *f.frame.view();
    f.frame.action(commandIds::actualSize)->trigger();
    EXPECT_EQ(zoomShown(f.frame), "100 %");
    f.frame.action(commandIds::zoomOut)->trigger();
    EXPECT_DOUBLE_EQ(view.scale(), 0.9);
    EXPECT_EQ(zoomShown(f.frame), "90 %");
    QStringList checked;
    // The first QActionGroup in the window is taken as the Zoom menu's steps. Exactly one step,
    // the current zoom, is checked.
    for (QAction* step : f.frame.findChildren<QActionGroup*>().front()->actions())
        if (step->isChecked())
            checked << step->text();
    EXPECT_EQ(checked, QStringList{"90 %"});

    // At 400% the drawing is larger than the window. Every key is walked with Shift+Right, and
    // after each move the selected cap's rectangle in view coordinates must lie inside the visible
    // part, so the view has scrolled to it.
    view.setZoomPercent(400);
    QCoreApplication::processEvents();
    const KeyLayout& layout = f.session->doc().layout();
    for (int slot = 1; slot < layout.keyCount(); ++slot) {
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
        const int selected = f.session->editing().selectedSlot;
        EXPECT_TRUE(
            visiblePart(view).contains(view.shown(LayoutRenderer::rectOf(layout, selected))))
            << "slot " << selected;
    }
    // Typing 70 characters takes the caret past column 60. Its rectangle is firstCellX + cellWidth
    // × column, 4 units tall around caretLineY, and it must be visible too.
    QTest::keyClicks(&view, QString(70, 'w'));
    using namespace viewGeometry;
    const int caretX = firstCellX + cellWidth * f.session->editing().caretColumn;
    EXPECT_GT(f.session->editing().caretColumn, 60);
    EXPECT_TRUE(
        visiblePart(view).contains(view.shown(QRect(caretX, caretLineY - 2, cellWidth, 4))));
}

// Ctrl+wheel zooms around the pointer: the point under it stays under it.
TEST(MainWindow, CtrlWheelZoomsAroundThePointer) {
    FrameFixture f;
    f.frame.resize(900, 640);
    f.frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.frame));
    KeyboardView& view = *f.frame.view();
    view.setZoomPercent(200);
    QCoreApplication::processEvents();
    // The pointer is in viewport coordinates. screenPointUnder subtracts the view's (negative) pos
    // and the drawing's origin, then divides by the scale to get the screen point under the
    // pointer.
    const QPoint pointer(420, 260); // in the viewport
    const auto screenPointUnder = [&] {
        return QPointF(pointer - view.pos() - view.drawingRect().topLeft()) / view.scale();
    };
    const QPointF before = screenPointUnder();
    // An angle delta of 120 is one wheel notch up. With Ctrl held it takes 200% to 250%. The point
    // under the pointer must move by less than 2 screen units.
    QWheelEvent wheel(pointer - view.pos(), view.mapToGlobal(pointer - view.pos()), {}, {0, 120},
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(view.scale(), 2.5);
    EXPECT_EQ(zoomShown(f.frame), "250 %");
    EXPECT_LT((screenPointUnder() - before).manhattanLength(), 2.0);
}

// A drawing smaller than the view sits in its middle.
TEST(MainWindow, SmallDrawingIsCentred) {
    FrameFixture f;
    f.frame.resize(1900, 900); // the key table beside it takes its part
    f.frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.frame));
    KeyboardView& view = *f.frame.view();
    // At actual size the drawing is exactly LayoutRenderer::screenSize. The left and right margins
    // may differ by at most one pixel; right() is left + width − 1, hence the − 1.
    view.actualSize();
    QCoreApplication::processEvents();
    const QRect drawing = view.drawingRect();
    EXPECT_EQ(drawing.size(), LayoutRenderer::screenSize);
    EXPECT_LE(std::abs(drawing.left() - (view.width() - drawing.right() - 1)), 1);
    EXPECT_LE(std::abs(drawing.top() - (view.height() - drawing.bottom() - 1)), 1);
    EXPECT_GT(drawing.left(), 100);
    const QImage shown = view.grab().toImage();
    // The drawing's top-left pixel is the black frame, and 3 pixels outside it the view's window
    // colour shows, so nothing is drawn in the margin.
    EXPECT_EQ(shown.pixelColor(drawing.topLeft()), QColor(Qt::black)); // the screen's frame
    EXPECT_EQ(shown.pixelColor(drawing.topLeft() - QPoint(3, 3)), view.palette().window().color());
}

// Whatever was repainted in part shows what a whole repaint draws: after a resize, a
// selection change, typing and a click in the content line, at scales with fractions of pixels.
TEST(MainWindow, RepaintsLeaveNoStalePixels) {
    FrameFixture f;
    ASSERT_TRUE(f.showWithFocus());
    KeyboardView& view = *f.frame.view();
    // For each scale, the window is resized, the selection moved, text typed and deleted, and the
    // content line clicked. Each of these repaints only part of the view.
    for (const int percent : {0, 125, 250}) { // 0: Fit to Window
        if (percent == 0)
            view.setFitToWindow(true);
        else
            view.setZoomPercent(percent);
        // The sizes change with the pass: 1037×611, 1062×628, then 1087×646. Together with the
        // scales, these give positions that fall on fractions of pixels.
        f.frame.resize(1037 + percent / 5, 611 + percent / 7);
        QCoreApplication::processEvents();
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClicks(&view, "Tea");
        QTest::keyClick(&view, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        // A click in the content line repaints only the content box.
        const QRect box = view.shown(LayoutRenderer::rectOf(viewGeometry::contentBox));
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(box.left() + 4, box.center().y()));
        QCoreApplication::processEvents();
        // The window's own pixels, as painted in parts, then after a whole repaint.
        const QRect part = visiblePart(view);
        const QPoint inWindow = view.mapTo(&f.frame, part.topLeft());
        const auto windowPixels = [&] {
            return f.frame.screen()
                ->grabWindow(f.frame.winId(), inWindow.x(), inWindow.y(), part.width(),
                             part.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        // grabWindow reads the pixels as they were painted in parts, and repaint() then forces a
        // whole synchronous paint. Both images are converted to RGB32 so pixel values compare in
        // one format, and any differing pixel is a stale area.
        const QImage painted = windowPixels();
        view.repaint();
        const QImage whole = windowPixels();
        ASSERT_EQ(painted.size(), whole.size()) << percent;
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += painted.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(differing, 0) << percent << "%";
    }
}

TEST(MainWindow, FirstPlaceFitsTheScreenCentred) {
    using windowPlacement::firstGeometry;
    // Worked examples. A 750×500 window on a 1600×1000 screen grows to 1200×750, three quarters of
    // each side, centred at (200, 125). A 900-wide window on an 800×570 area starting at y 30 is
    // cut to 800 wide and centred vertically at 30 + (570 − 500)/2 = 65. On a screen at x 1920, a
    // 1000×700 window keeps its size and is centred at (1932, 34).
    EXPECT_EQ(firstGeometry(QRect(0, 0, 1600, 1000), QSize(750, 500)), QRect(200, 125, 1200, 750));
    EXPECT_EQ(firstGeometry(QRect(0, 30, 800, 570), QSize(900, 500)), QRect(0, 65, 800, 500));
    EXPECT_EQ(firstGeometry(QRect(1920, 0, 1024, 768), QSize(1000, 700)),
              QRect(1932, 34, 1000, 700));
}

// The window comes back where it was closed; the template's settings stay apart from it.
TEST(MainWindow, RemembersItsPlace) {
    FrameFixture f;
    // showNormal makes sure the geometry set next is the normal, unmaximised one. close() then
    // stores it as bytes under MainWindow/geometry.
    f.frame.showInPlace(f.settings);
    f.frame.showNormal();
    f.frame.setGeometry(40, 50, 900, 700);
    ASSERT_TRUE(f.frame.close());
    EXPECT_FALSE(f.settings.readBytes("MainWindow", "geometry").empty());
    EXPECT_EQ(f.settings.readInt("QenKeyboard", "Zemlat", 0), 0);

    // A second window over the same settings restores exactly the closed window's geometry and
    // does not start maximised.
    MainWindow again(*f.session, f.messages);
    again.showInPlace(f.settings);
    EXPECT_EQ(again.geometry(), QRect(40, 50, 900, 700));
    EXPECT_FALSE(again.isMaximized());
}

// The shortcuts the menus show work; the consumed ones do nothing and reach no view.
TEST(MainWindow, Shortcuts) {
    FrameFixture f;
    ASSERT_TRUE(f.showWithFocus());
    const struct {
        int id;
        QKeySequence keys;
    } bound[] = {{57600, QKeySequence("Ctrl+N")},    {57601, QKeySequence("Ctrl+O")},
                 {57601, QKeySequence("Ctrl+L")},    {57603, QKeySequence("Ctrl+S")},
                 {32795, QKeySequence("Ctrl+D")},    {32774, QKeySequence("Ctrl+I")},
                 {32798, QKeySequence("Ctrl+E")},    {33102, QKeySequence("Ctrl+C")},
                 {33102, QKeySequence("Ctrl+Ins")},  {33103, QKeySequence("Ctrl+X")},
                 {33103, QKeySequence("Shift+Del")}, {33104, QKeySequence("Ctrl+V")},
                 {33104, QKeySequence("Shift+Ins")}};
    // Each bound sequence, sent to the view, must trigger its action exactly once. The action is
    // enabled first because a disabled action does not trigger. Copy, Cut, Paste and Load each
    // have two bindings.
    for (const auto& b : bound) {
        QSignalSpy spy(f.frame.action(b.id), &QAction::triggered);
        f.frame.action(b.id)->setEnabled(true);
        // Keep the command from doing its work: only whether it fires matters here.
        f.frame.action(b.id)->blockSignals(false);
        QTest::keySequence(f.frame.view(), b.keys);
        EXPECT_EQ(spy.count(), 1) << b.keys.toString().toStdString();
    }
    int consumed = 0;
    // The window's actions named "consumed" are counted, so a change in their number fails the
    // test as well as a shortcut that does not fire.
    for (QAction* action : f.frame.actions())
        if (action->objectName() == "consumed") {
            QSignalSpy spy(action, &QAction::triggered);
            QTest::keySequence(f.frame.view(), action->shortcut());
            EXPECT_EQ(spy.count(), 1) << action->shortcut().toString().toStdString();
            ++consumed;
        }
    EXPECT_EQ(consumed, 2);
}

TEST(Dialogs, TextsOfTheSmallDialogs) {
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), "About Vorn");
    QStringList aboutTexts;
    for (QLabel* label : about.findChildren<QLabel*>())
        aboutTexts << label->text();
    // The name, the program's version and the licence in the box itself, not in a tooltip.
    EXPECT_EQ(aboutTexts.mid(1, 2), QStringList({"Vorn", "Keyboard Editor Version " VORN_VERSION}));
    const auto* licence = about.findChild<QLabel*>("licence");
    ASSERT_NE(licence, nullptr);
    EXPECT_TRUE(licence->text().startsWith("License GPL-3.0-or-later: GNU GPL version 3 or later "
                                           "<https://gnu.org/licenses/gpl.html>.\n"));
    EXPECT_TRUE(licence->text().endsWith("There is NO WARRANTY, to the extent permitted by law."));
    // Plain text, so the link in the licence shows as literal characters.
    EXPECT_EQ(licence->textFormat(), Qt::PlainText);
    EXPECT_EQ(about.findChildren<QPushButton*>().front()->text(), "&OK");

    ModelSwitchDialog select;
    QStringList selectTexts;
    for (QLabel* label : select.findChildren<QLabel*>())
        selectTexts << label->text();
    EXPECT_EQ(selectTexts, QStringList({"Are you sure to select another keyboard?",
                                        "This will clear the active template data !!!"}));
    // The single-shot timer presses Esc once exec() runs the dialog's loop. exec() must then
    // return Rejected.
    QTimer::singleShot(0, &select, [&] { QTest::keyClick(&select, Qt::Key_Escape); });
    EXPECT_EQ(select.exec(), QDialog::Rejected); // Esc answers No

    // The constructor's flag chooses the export or the import form. The title and filter stay the
    // same, while the mode and the accept button's text differ.
    for (const bool exporting : {false, true}) {
        TextFileDialog dialog(exporting);
        EXPECT_EQ(dialog.windowTitle(), "Text File Template Import/Export");
        // An import opens an existing file; an export may name a new one.
        EXPECT_EQ(dialog.fileMode(), exporting ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.acceptMode(),
                  exporting ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.nameFilters(), QStringList({"Text file template(*.txt)"}));
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), exporting ? "Export" : "Import");
    }
}

TEST(Dialogs, KeyWordList) {
    const std::string text = keyWordListText();
    // The list starts with a heading, a rule of 41 '=' characters and the [F1] line. The lines
    // searched below come from inside the list, and the note ends it.
    EXPECT_TRUE(text.starts_with(" Symbol:\t\tFunction Key's Name\n " + std::string(41, '=') +
                                 "\n [F1]\t\t\tFunction key <F1>\n"));
    for (const char* line :
         {"\n [Ctrl+PrintScreen]\tFunction key <Ctrl>+<Print Screen>\n",
          "\n\n [ESC]\t\t\tFunction key <Esc>\n", "\n [PADEnter]\t\tnumber key <Enter> in keypad\n",
          "\n [WWWFavorites]\t\tWWW Favorites\n",
          "\n [0F0]\t\t\tscan code used for generating break codes\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(text.ends_with(
        "\n\n Note:\tNormal alpha-numeric characters and symbols are represented in scan code as\n"
        "\tthe character itself enclosed in square brackets.  For example [A] [B] [C]\n"
        "\t[1] [2] [3] [-] [;] [,] [/].\n"));

    KeyWordTableDialog table;
    EXPECT_EQ(table.windowTitle(), "Special Function Key Word Table");
    EXPECT_TRUE(table.textView()->isReadOnly());
    QString shown = table.textView()->toPlainText();
    // The view's text may lack the final newline the list ends with. One is added so only content
    // differences fail the comparison.
    if (!shown.endsWith('\n'))
        shown += '\n';
    EXPECT_EQ(shown.toStdString(), text);
}

} // namespace
} // namespace vorn::test

namespace vorn::test {
namespace {

// The Key Edit commands follow the selected key, and run through the view.
TEST(MainWindow, KeyEditCommandsFollowTheSelectedKey) {
    FrameFixture f;
    const int key = f.session->editing().selectedKey;
    // With the key empty, Clear is disabled and the shift level command is enabled. After Insert
    // Caps the key holds "[Caps]" and the two swap. Clearing swaps them back.
    EXPECT_FALSE(f.frame.action(commandIds::clearKey)->isEnabled());
    EXPECT_TRUE(f.frame.action(commandIds::shiftLevel)->isEnabled());
    f.frame.action(commandIds::capsCode)->trigger();
    EXPECT_EQ(f.session->doc().keyText()[key], "[Caps]");
    EXPECT_TRUE(f.frame.action(commandIds::clearKey)->isEnabled());
    EXPECT_FALSE(f.frame.action(commandIds::shiftLevel)->isEnabled());
    f.frame.action(commandIds::clearKey)->trigger();
    EXPECT_EQ(f.session->doc().keyText()[key], "");
    EXPECT_FALSE(f.frame.action(commandIds::clearKey)->isEnabled());
}

} // namespace
} // namespace vorn::test

namespace vorn::test {
namespace {

// A double click on a key cap asks for its label; the label is a step; Show Labels is kept.
TEST(MainWindow, KeyLabelDialogAndShowLabels) {
    FrameFixture f;
    f.frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.frame));
    KeyboardView& view = *f.frame.view();
    const auto [x, y] = f.session->doc().layout().slotPos()[3];
    const QPoint at = inView(view, QPoint(x + 5, y + 5));
    // labelAnswer is what the fixture's label prompt returns. labelAsked.first records the caption
    // the prompt was given. The single click selects slot 3 before the double click asks.
    f.dialogs.labelAnswer = "Tea\npot";
    QTest::mouseClick(&view, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, at);
    const int key = f.session->doc().layout().slotKey()[3];
    EXPECT_EQ(f.dialogs.labelAsked.first, f.session->doc().caption()[3]);
    EXPECT_EQ(f.session->doc().label()[key], "Tea\npot");
    EXPECT_TRUE(f.frame.isWindowModified());
    // Setting a label is its own undo step, named after the key's caption.
    EXPECT_EQ(f.frame.action(commandIds::undo)->statusTip().toStdString(),
              "Undo the last change: Label of " + f.session->doc().caption()[3]);

    // The tooltip: caption, label, key text.
    f.session->doc().setKeyText(key, "Tea\x81[CR]");
    // In the tooltip, the label's newline shows as " / " and the key text's byte 0x81 as the
    // escape "\x81".
    QHelpEvent help(QEvent::ToolTip, at, view.mapToGlobal(at));
    QApplication::sendEvent(&view, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), "Caption: " + f.session->doc().caption()[3] +
                                                  "\nLabel: Tea / pot\nKey text: Tea\\x81[CR]");

    QAction* show = f.frame.action(commandIds::showLabels);
    EXPECT_FALSE(show->isChecked());
    // The drawn screen must differ once labels replace captions, and the choice is stored under
    // View/ShowLabels.
    const QImage captions = view.renderScreen();
    show->trigger();
    EXPECT_TRUE(view.showLabels());
    EXPECT_NE(view.renderScreen(), captions);
    EXPECT_EQ(f.settings.readInt("View", "ShowLabels", 0), 1);
}

// The dialog says why a label cannot be kept and cannot be confirmed then.
TEST(MainWindow, KeyLabelDialogRefusesWhatCannotBeKept) {
    KeyLabelDialog dialog("F1", "Tea");
    EXPECT_EQ(dialog.windowTitle(), "Key Label");
    auto* text = dialog.findChild<QPlainTextEdit*>("label");
    auto* ok = dialog.findChild<QPushButton*>("ok");
    auto* problem = dialog.findChild<QLabel*>("problem");
    EXPECT_EQ(text->toPlainText(), "Tea");
    // A TAB and a fourth line are refused with a reason. Trailing empty lines and non-ASCII
    // letters are accepted, and OK is enabled only while the reason is empty.
    const std::pair<QString, QString> cases[] = {
        {"Tea\tpot", "This label cannot be kept: a label cannot hold a TAB"},
        {"1\n2\n3\n4", "This label cannot be kept: a label has at most 3 lines"},
        {"Käse\n\n", ""},
    };
    for (const auto& [typed, why] : cases) {
        text->setPlainText(typed);
        EXPECT_EQ(problem->text(), why) << typed.toStdString();
        EXPECT_EQ(ok->isEnabled(), why.isEmpty());
    }
    // label() returns the text as typed, including its trailing newlines.
    EXPECT_EQ(dialog.label(), "Käse\n\n");
}

} // namespace
} // namespace vorn::test

namespace vorn::test {
namespace {

QString pdfText(const QString& path) {
    // Runs pdftotext from the search path with "-" as output, so the extracted text arrives on
    // standard output. If the tool cannot start, the text is empty and the contains checks below
    // fail.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {path, "-"});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The legend sheet holds the labels as they stand, unsaved ones too; the PDF is named after
// the template; a file that cannot be written is named in a message.
TEST(LegendPrinting, ExportsThePdfAndPrintsThroughThePreview) {
    FrameFixture f;
    LegendPrinting legends(*f.session, f.messages);
    // The suggested PDF is the template's name with .pdf in the same folder: Untitled.pdf before
    // saving, cafe.pdf after cafe.tpl.
    EXPECT_EQ(legends.suggestedPdfPath().toStdString(), f.folder.path("Untitled.pdf"));
    f.session->doc().setLabel(f.session->doc().layout().slotKey()[3], "Flat white");
    const std::string tpl = f.folder.path("cafe.tpl");
    f.dialogs.savePath = tpl;
    ASSERT_TRUE(f.session->saveAs());
    EXPECT_EQ(legends.suggestedPdfPath().toStdString(), f.folder.path("cafe.pdf"));

    ASSERT_TRUE(legends.exportPdf(legends.suggestedPdfPath(), LegendOptions{}));
    const QString text = pdfText(legends.suggestedPdfPath());
    EXPECT_TRUE(text.simplified().contains("Flat white")) << text.toStdString();
    // The sheet's text holds the label and the template's file name.
    EXPECT_TRUE(text.contains("cafe.tpl")) << text.toStdString();

    // The folder "none" does not exist, so writing fails. exportPdf returns false and reports
    // exactly one message naming the path.
    EXPECT_FALSE(
        legends.exportPdf(QString::fromStdString(f.folder.path("none/x.pdf")), LegendOptions{}));
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_TRUE(f.messages.messages[0].starts_with("The PDF file: <" + f.folder.path("none/x.pdf") +
                                                   "> can't be written !! "));

    // Print Legends asks for the sheet's options first, then shows the preview.
    bool previewed = false;
    // The preview's handler is queued inside the options handler before accepting, because the
    // preview opens only after the options dialog closes. The handler records whether the title
    // matched and then cancels the preview.
    answerModal<LegendOptionsDialog>([&previewed](LegendOptionsDialog& options) {
        answerModal<QPrintPreviewDialog>([&previewed](QPrintPreviewDialog& preview) {
            previewed = preview.windowTitle() == "Print Legends";
            preview.reject();
        });
        options.accept();
    });
    f.frame.action(commandIds::printLegends)->trigger();
    EXPECT_TRUE(previewed);
    // Cancel in the options prints nothing.
    answerModal<LegendOptionsDialog>([](LegendOptionsDialog& options) { options.reject(); });
    f.frame.action(commandIds::printLegends)->trigger();
    // After Cancel in the options, no modal dialog remains open, so no preview was shown.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace vorn::test
