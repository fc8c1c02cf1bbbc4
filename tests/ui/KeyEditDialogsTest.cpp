// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptPictures.h"
#include "support/RecordedMessages.h"
#include "ui/AsciiCodeDialog.h"
#include "ui/DelayTimeDialog.h"
#include "ui/ScanCodeDialog.h"
#include "ui/ShiftLevelDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace vorn {
namespace {

// Returns every label's text in findChildren order, which is what the expected lists compare
// against.
QStringList labelsOf(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// Finds a button by object name; the dialogs are expected to name theirs "ok" and "cancel".
QPushButton* button(const QWidget& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(name);
}

// Shows the dialog as the window would and keeps a picture of it for looking at.
void showAndKeep(QDialog& dialog, const char* name) {
    dialog.show();
    QCoreApplication::processEvents();
    dialog.grab().save(test::keptPicturePath(name));
}

// Both dialogs share SpinValueDialog; each row gives a dialog's title, labels, largest value and
// picture name.
TEST(KeyEditDialogs, SpinDialogsAskWithinTheirRange) {
    struct Row {
        SpinValueDialog* dialog;
        const char* title;
        QStringList labels;
        int maximum;
        const char* picture;
    };
    DelayTimeDialog delay;
    ShiftLevelDialog level;
    for (const Row& row :
         {Row{&delay, "Put Delay Time", {"&Time:", " x 0.1 second"}, 100, "delay"},
          Row{&level, "Put Shift Level Code", {"&Level No:", "(1--9)"}, 9, "shift-level"}}) {
        SpinValueDialog& dialog = *row.dialog;
        EXPECT_EQ(dialog.windowTitle(), row.title);
        EXPECT_EQ(labelsOf(dialog), row.labels);
        EXPECT_EQ(button(dialog, "ok")->text(), "&OK");
        EXPECT_EQ(button(dialog, "cancel")->text(), "&Cancel");
        showAndKeep(dialog, row.picture);
        // Wide enough for a title bar that shows the title whole beside its buttons.
        QFont bold = dialog.font();
        bold.setBold(true);
        // The width must exceed the bold title's width plus 100 pixels.
        EXPECT_GT(dialog.width(), QFontMetrics(bold).horizontalAdvance(row.title) + 100);
        QSpinBox* spin = dialog.spinBox();
        // Each dialog starts at 1, its lowest value, and Up at the maximum keeps the maximum.
        EXPECT_EQ(dialog.value(), 1);
        QTest::keyClick(spin, Qt::Key_Down); // stays at the lowest
        EXPECT_EQ(dialog.value(), 1);
        QTest::keyClick(spin, Qt::Key_Up);
        EXPECT_EQ(dialog.value(), 2);
        spin->setValue(row.maximum);
        QTest::keyClick(spin, Qt::Key_Up);
        EXPECT_EQ(dialog.value(), row.maximum);
        // A number typed into the box counts when the dialog closes.
        spin->findChild<QLineEdit*>()->setText("7");
        button(dialog, "ok")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.value(), 7);
    }
}

// Checks are in two stages: text that is not a whole number from 0 to 255 (empty, signed, with an
// inner space, a letter or too many digits) gets the byte range message; a number in range but 0
// or above 240 gets the code range message; spaces around a number are accepted.
TEST(KeyEditDialogs, AsciiCodeRefusals) {
    struct Row {
        const char* text;
        const char* refusal; // empty: accepted
    };
    const char* byteRange = "Enter an integer between 0 and 255.";
    const char* codeRange = "Enter an integer between 1 and 240.";
    for (const Row& row :
         {Row{"65", ""}, Row{"1", ""}, Row{"240", ""}, Row{" 32 ", ""}, Row{"0", codeRange},
          Row{"241", codeRange}, Row{"255", codeRange}, Row{"256", byteRange}, Row{"-1", byteRange},
          Row{"", byteRange}, Row{"6 5", byteRange}, Row{"A", byteRange}, Row{"+5", byteRange},
          Row{"99999999999", byteRange}}) {
        // value_or("") turns an acceptance into an empty string so it compares with the row.
        EXPECT_EQ(AsciiCodeDialog::refusal(row.text).value_or(""), row.refusal) << row.text;
    }
}

TEST(KeyEditDialogs, AsciiCodeOkStaysOpenUntilTheCodeIsGood) {
    test::RecordedMessages messages;
    AsciiCodeDialog dialog(messages);
    EXPECT_EQ(dialog.windowTitle(), "Input ASCII Code");
    EXPECT_EQ(labelsOf(dialog), (QStringList{"&ASCII code:", "(1--240)"}));
    // The box starts at 32.
    EXPECT_EQ(dialog.codeBox()->text(), "32");
    showAndKeep(dialog, "ascii-code");

    QLineEdit* box = dialog.codeBox();
    // Focus is moved to Cancel first, so the test shows a refused OK puts focus back on the box
    // with its text selected.
    for (const char* refused : {"0", "x"}) {
        button(dialog, "cancel")->setFocus();
        box->setText(refused);
        button(dialog, "ok")->click();
        EXPECT_TRUE(dialog.isVisible()) << refused;
        EXPECT_EQ(dialog.focusWidget(), box) << refused;
        EXPECT_EQ(box->selectedText(), refused);
    }
    // Each refused OK reports one message, in order: 0 is out of code range, x is no number.
    EXPECT_EQ(messages.messages, (std::vector<std::string>{"Enter an integer between 1 and 240.",
                                                           "Enter an integer between 0 and 255."}));
    box->setText("65");
    button(dialog, "ok")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.value(), 65);
    // An accepted OK closes the dialog and adds no message.
    EXPECT_EQ(messages.messages.size(), 2u);
}

// The scan-code list, entry by entry.
QStringList scanCodeChoices() {
    QStringList choices =
        QString("[F1] [F2] [F3] [F4] [F5] [F6] [F7] [F8] [F9] [F10] [F11] [F12] "
                "[ESC] [Backspace] [Tab] [CapsLock] [Enter] [Shift] [RightShift] [Ctrl] "
                "[RightCtrl] [Alt] [RightAlt] [Space] [Insert] [Delete] [Home] [End] [PageUp] "
                "[PageDown] [ArrowUp] [ArrowLeft] [ArrowRight] [ArrowDown] [NumLock] [ScrollLk] "
                "[PrintScreen] [PauseBreak] [Win] [RightWin] [Menu] [Ctrl+PauseBreak] "
                "[Ctrl+PrintScreen] [Alt+PrintScreen] [PAD0] [PAD1] [PAD2] [PAD3] [PAD4] [PAD5] "
                "[PAD6] [PAD7] [PAD8] [PAD9] [PAD+] [PAD-] [PAD*] [PAD/] [PAD.] [PADEnter]")
            .split(' ');
    choices << ""; // one empty entry between the keys and the system and media words
    choices << QString("[SystemPower] [SystemSleep] [SystemWake] [Stop] [PlayPause] [Mute] "
                       "[VolumeUp] [VolumeDown] [MediaSelect] [Mail] [Calculator] [MyComputer] "
                       "[WWWSearch] [WWWHome] [WWWBack] [WWWForward] [WWWStop] [WWWRefresh] "
                       "[WWWFavorites]")
                   .split(' ');
    return choices;
}

TEST(KeyEditDialogs, ScanCodeListInOrderStartingAtF6) {
    ScanCodeDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Input Scan Code");
    EXPECT_EQ(labelsOf(dialog), QStringList{"&Scan Code:"});
    QComboBox* list = dialog.list();
    EXPECT_TRUE(list->isEditable());
    const QStringList choices = scanCodeChoices();
    // Guards the count so a mismatch stops the test before the per-entry loop.
    ASSERT_EQ(choices.size(), 80);
    ASSERT_EQ(list->count(), choices.size());
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(list->itemText(i), choices[i]) << i;
        // The static choices() list must match the shown list entry for entry.
        EXPECT_EQ(QString::fromLatin1(ScanCodeDialog::choices()[i]), choices[i]) << i;
    }
    // The dialog opens on [F6], entry 5.
    EXPECT_EQ(dialog.value(), "[F6]");
    showAndKeep(dialog, "scan-code");

    // Entry 60 is the empty separator, so the value is empty.
    list->setCurrentIndex(60);
    EXPECT_EQ(dialog.value(), "");
    // The list is editable, so any typed text, even an unbalanced bracket, is returned by OK
    // without being added as an entry.
    list->setEditText("[Bogus");
    button(dialog, "ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.value(), "[Bogus");
    EXPECT_EQ(list->count(), 80); // typing adds no entry
}

} // namespace
} // namespace vorn
