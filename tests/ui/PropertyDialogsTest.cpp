// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SettingsStore.h"
#include "document/TemplateDocument.h"
#include "editor/EditingState.h"
#include "editor/PropertyCommands.h"
#include "image/SettingsBits.h"
#include "support/RecordedMessages.h"
#include "support/TestFolder.h"
#include "ui/CardReaderDialog.h"
#include "ui/KeyboardPropertiesDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vorn {
namespace {

// Searches all descendants for a widget of type W with this object name. A missing one is recorded
// as a non-fatal failure that carries the name, and the null pointer is still returned to the
// caller.
template <typename W> W* child(const QWidget& parent, const char* name) {
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Puts every label text first and then every group-box title, keeping duplicates. This lets
// callers count repeated captions, such as the three "Prefix:" labels of the card reader.
QStringList texts(const QWidget& parent) {
    QStringList all;
    for (const QLabel* label : parent.findChildren<QLabel*>())
        all << label->text();
    for (const QGroupBox* group : parent.findChildren<QGroupBox*>())
        all << group->title();
    return all;
}

// Lists the entries in index order, so a comparison also checks their order. The order matters
// because the dialog's properties hold combo indices, for example baudIndex 3 for "19200".
QStringList items(const QComboBox& list) {
    QStringList all;
    for (int i = 0; i < list.count(); ++i)
        all << list.itemText(i);
    return all;
}

// Top to bottom on the dialog, as laid out.
int top(const QWidget& w) {
    // Maps the widget's origin into its top-level window, so widgets in different nested layouts
    // share one scale. The value only reflects the layout once the dialog has been shown.
    return w.mapTo(w.window(), QPoint(0, 0)).y();
}

// With VORN_SCREENSHOT_DIR set, the dialog's picture goes there as NAME.png.
void saveScreenshot(QWidget& dialog, const char* name) {
    // Unset or empty leaves screenshots off, so ordinary runs write no files.
    const QByteArray dir = qgetenv("VORN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // The dialog is shown first so that grab() renders it at its laid-out size. A failed save
    // counts as a test failure.
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(QString::fromUtf8(dir) + "/" + name + ".png"));
}

// Runs `act` on the next modal dialog once it is shown.
// Sets bits of one image byte, as a template on disk may hold them.
void setImageBits(TemplateDocument& doc, std::size_t offset, std::uint8_t bits) {
    // Works on a local TemplateImage and hands the whole of it back. The OR keeps any bit that is
    // already set; for example, 0x20 on optionFlags adds only that bit.
    TemplateImage image = doc.image();
    image[offset] |= bits;
    doc.replaceImageBytes(image);
}

// The zero-delay timer runs once the event loop turns, which is after the caller has entered the
// dialog's modal loop. If no modal widget is active yet, the call queues itself again on each pass
// with no count, unlike answerModal.
void onNextDialog(std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog)
            act(*dialog);
        else
            onNextDialog(act);
    });
}

TEST(KeyboardPropertiesDialog, ShowsTheControlsWithTheirTexts) {
    // Model 2017 with the serial-port group loads properties that show the RS232 group. The next
    // test relies on this with model 2019.
    KeyboardProperties p =
        KeyboardProperties::load(newTemplateImage(2017), ModelGroup::serialPort, -1);
    KeyboardPropertiesDialog dialog(p);
    EXPECT_EQ(dialog.windowTitle(), "Config KB properties");
    const std::pair<const char*, const char*> boxes[] = {
        {"oposJpos", "OPOS/JPOS"},
        {"sendBreakCode", "Send break-code for scan code mode key"},
        {"beepOnKey", "Enable beeping when a key typed"},
        {"noBeepUndefined", "No beeping if a key is not defined"},
        {"translateSet2", "Translate scan code set#2 for PC/AT"},
        {"altNumber", "Use <Alt>+number key to make ASCII code"},
        {"typematicScan", "Enable typematic for scan code"},
        {"typematicAscii", "Enable typematic for ASCII code"},
        {"usePort", "Use port"},
    };
    dialog.show(); // lays the controls out
    // Starts below any real position, so the first box passes the order check.
    int previous = -1;
    for (const auto& [name, text] : boxes) {
        const QCheckBox* box = child<QCheckBox>(dialog, name);
        EXPECT_EQ(box->text(), text);
        EXPECT_GT(top(*box), previous) << name; // in this order from top to bottom
        // The order is checked only within a column: the boxes up to typematicAscii form one
        // column, and usePort starts a fresh comparison.
        if (std::string_view(name) != "typematicAscii")
            previous = top(*box);
        else
            previous = -1; // the RS232 group stands beside the features
    }
    // texts() is collected again for each caption, so each check sees every label and group title
    // of the dialog.
    for (const char* text : {"Config", "Keyboard features", "Inter-character delay(mS)",
                             "RS232 port", "Baud rate:", "Parity check:", "Bit number:"})
        EXPECT_TRUE(texts(dialog).contains(text)) << text;
    EXPECT_EQ(items(*child<QComboBox>(dialog, "baudRate")),
              QStringList({"2400", "4800", "9600", "19200"}));
    EXPECT_EQ(items(*child<QComboBox>(dialog, "parity")), QStringList({"NONE", "EVEN", "ODD"}));
    EXPECT_EQ(items(*child<QComboBox>(dialog, "bitNumber")), QStringList({"7 Bits", "8 Bits"}));
    // The spin box's range is 1 to 250, and a new template for model 2017 loads a delay of 2.
    const QSpinBox* delay = child<QSpinBox>(dialog, "interCharDelay");
    EXPECT_EQ(delay->minimum(), 1);
    EXPECT_EQ(delay->maximum(), 250);
    EXPECT_EQ(delay->value(), 2);
    saveScreenshot(dialog, "wt11-kb-properties-serial");
}

TEST(KeyboardPropertiesDialog, GivesBackWhatItShowsAndWhatTheUserChanged) {
    KeyboardProperties p;
    // Sets a mix of switches and indices, so that equality after construction shows that each one
    // reaches its control and comes back unchanged.
    p.sendBreakCode = p.noBeepUndefined = p.typematicAscii = p.oposJpos = true;
    p.baudIndex = 3;
    p.parityIndex = 2;
    p.bitsIndex = 1;
    p.showSerial = true;
    p.interCharDelay = 99;
    KeyboardPropertiesDialog dialog(p);
    EXPECT_EQ(dialog.properties(), p);

    child<QCheckBox>(dialog, "beepOnKey")->setChecked(true);
    child<QCheckBox>(dialog, "usePort")->setChecked(true);
    child<QComboBox>(dialog, "baudRate")->setCurrentIndex(0);
    child<QSpinBox>(dialog, "interCharDelay")->setValue(300); // the spin keeps to 250
    // The expected properties follow the widget edits one for one. The delay is expected at 250,
    // because the spin box clamps the 300 that was typed.
    p.beepOnKey = p.usePort = true;
    p.baudIndex = 0;
    p.interCharDelay = 250;
    EXPECT_EQ(dialog.properties(), p);
}

TEST(KeyboardPropertiesDialog, HidesTheSerialGroupUnlessShown) {
    for (const bool shown : {false, true}) {
        // Model 2019 loads with the serial group shown and 2016 without it; the group comes from
        // whether the model is a card-reader model.
        const int model = shown ? 2019 : 2016;
        const KeyboardProperties p = KeyboardProperties::load(
            newTemplateImage(model), modelGroup(isCardReaderModel(model)), -1);
        // Stops the case if the loader itself disagrees, so that the checks below test only the
        // dialog.
        ASSERT_EQ(p.showSerial, shown);
        KeyboardPropertiesDialog dialog(p);
        dialog.show();
        const QGroupBox* group = child<QGroupBox>(dialog, "serialGroup");
        EXPECT_EQ(group->isVisible(), shown);
        // The hidden group is also disabled, so its controls can't be reached by the keyboard
        // either.
        EXPECT_EQ(group->isEnabled(), shown);
        // When the group is hidden, isVisible() is false for each of its children as well. When it
        // is shown, each child must be visible in its own right.
        for (const QWidget* w : group->findChildren<QWidget*>())
            EXPECT_EQ(w->isVisible(), shown);
        if (!shown)
            saveScreenshot(dialog, "wt11-kb-properties-card-reader");
    }
}

TEST(CardReaderDialog, ShowsTheControlsWithTheirTexts) {
    test::RecordedMessages messages;
    CardReaderDialog dialog(CardReaderProperties::load(newTemplateImage(2013)), messages);
    EXPECT_EQ(dialog.windowTitle(), "Config MR properties");
    for (const char* text : {"Card Data Prefix:", "Card Data Suffix:", "Track1 Properties",
                             "Track2 Properties", "Track3 Properties"})
        EXPECT_TRUE(texts(dialog).contains(text)) << text;
    // Each of the three tracks has its own Prefix, Field Terminator and Suffix labels, so each
    // caption appears exactly three times.
    EXPECT_EQ(texts(dialog).count("Prefix:"), 3);
    EXPECT_EQ(texts(dialog).count("Field Terminator:"), 3);
    EXPECT_EQ(texts(dialog).count("Suffix:"), 3);
    const std::pair<const char*, const char*> boxes[] = {
        {"beepGoodRead", "Enable beep at good read"},
        {"beepReadError", "Enable 3 beepsat card read error"},
        {"track1Separator", "Enable separator"},
        {"track2Separator", "Enable seperator"},
        {"track3Separator", "Enable seperator"},
    };
    for (const auto& [name, text] : boxes)
        EXPECT_EQ(child<QCheckBox>(dialog, name)->text(), text);
    // The per-track box names are the track name followed by a fixed suffix, for example
    // "track2Lrc".
    for (const char* track : {"track1", "track2", "track3"}) {
        const std::string n = track;
        EXPECT_EQ(child<QCheckBox>(dialog, (n + "Lrc").c_str())->text(), "Enable LRC output");
        EXPECT_EQ(child<QCheckBox>(dialog, (n + "Data").c_str())->text(), "Enable data");
        EXPECT_EQ(child<QCheckBox>(dialog, (n + "End").c_str())->text(), "Enable end sentinel");
        EXPECT_EQ(child<QCheckBox>(dialog, (n + "Start").c_str())->text(), "Enable start sentinel");
    }
    EXPECT_EQ(child<QRadioButton>(dialog, "skipTrackWithError")->text(),
              "Skip output of track with error");
    EXPECT_EQ(child<QRadioButton>(dialog, "noDataWithAnyError")->text(),
              "No data output with any error");
    // A new model-2013 template loads with skipTrackWithError chosen.
    EXPECT_TRUE(child<QRadioButton>(dialog, "skipTrackWithError")->isChecked());
    saveScreenshot(dialog, "wt11-mr-properties");
    // Both radio buttons share a parent and are auto-exclusive, so checking one unchecks the
    // other. errorPolicy is read from whichever one is checked.
    child<QRadioButton>(dialog, "noDataWithAnyError")->setChecked(true);
    EXPECT_FALSE(child<QRadioButton>(dialog, "skipTrackWithError")->isChecked());
    EXPECT_EQ(dialog.properties().errorPolicy, noDataWithAnyError);
}

TEST(CardReaderDialog, EditsTakeNoMoreCharactersThanTheirFields) {
    test::RecordedMessages messages;
    TemplateImage image = newTemplateImage(2013);
    // A 0x0D byte loads as the four-character text "[CR]", which is longer than the field lets a
    // user type.
    image[offsets::track1Terminator] = 0x0D;
    CardReaderDialog dialog(CardReaderProperties::load(image), messages);
    for (const CardEditField& field : cardEditFields()) {
        QLineEdit* edit = dialog.edit(field.edit);
        // Skipped here because its loaded text is checked separately below.
        if (field.edit == CardEdit::track1Terminator)
            continue;
        // Ten characters are more than any field takes, so the edit keeps field.size of them. For
        // example, track1Prefix keeps "ABCDEFGH", which is eight.
        QTest::keyClicks(edit, "ABCDEFGHIJ");
        EXPECT_EQ(edit->text().size(), static_cast<qsizetype>(field.size)) << field.name;
    }
    // A longer text loaded from the image stays whole, may shrink, but does not grow.
    QLineEdit* terminator = dialog.edit(CardEdit::track1Terminator);
    EXPECT_EQ(terminator->text(), "[CR]");
    // End puts the caret after the text, so the "x" would be appended if the edit allowed growth.
    QTest::keyClick(terminator, Qt::Key_End);
    QTest::keyClicks(terminator, "x");
    EXPECT_EQ(terminator->text(), "[CR]");
    // Backspace removes the "]", so shrinking the loaded text is allowed.
    QTest::keyClick(terminator, Qt::Key_Backspace);
    EXPECT_EQ(terminator->text(), "[CR");
    EXPECT_EQ(dialog.properties().text(CardEdit::track1Prefix), "ABCDEFGH");
    EXPECT_EQ(dialog.properties().text(CardEdit::cardSuffix), "ABCD");
}

TEST(CardReaderDialog, LeavingAnEditWarnsAboutItsText) {
    test::RecordedMessages messages;
    CardReaderDialog dialog(CardReaderProperties::load(newTemplateImage(2013)), messages);
    const std::pair<CardEdit, const char*> cases[] = {
        {CardEdit::cardPrefix, "Card data prefix string error!"},
        {CardEdit::cardSuffix, "Card data suffix string error!"},
        {CardEdit::track1Prefix, "Track1 prefix string error!"},
        {CardEdit::track1Suffix, "Track1 suffix string error!"},
        {CardEdit::track1Terminator, "Track1 field terminator error!"},
        {CardEdit::track2Prefix, "Track2 prefix string error!"},
        {CardEdit::track2Suffix, "Track2 suffix string error!"},
        {CardEdit::track2Terminator, "Track2 field terminator error!"},
        {CardEdit::track3Prefix, "Track3 prefix string error!"},
        {CardEdit::track3Suffix, "Track3 suffix string error!"},
        {CardEdit::track3Terminator, "Track3 field terminator error!"},
    };
    for (const auto& [which, message] : cases) {
        QLineEdit* edit = dialog.edit(which);
        // A lone "[" is refused by every edit, while an empty text is accepted without a message.
        edit->setText("[");
        // Cleared before each call, so only the message from this one leaveEdit is counted.
        // leaveEdit is called directly, without any focus events.
        messages.messages.clear();
        dialog.leaveEdit(which);
        EXPECT_EQ(messages.messages, std::vector<std::string>{message});
        edit->setText("");
        messages.messages.clear();
        dialog.leaveEdit(which);
        EXPECT_TRUE(messages.messages.empty()) << message;
    }
}

TEST(CardReaderDialog, FocusLeavingAnEditRunsItsCheckOnlyWithinTheDialog) {
    test::RecordedMessages messages;
    CardReaderDialog dialog(CardReaderProperties::load(newTemplateImage(2013)), messages);
    dialog.show();
    QLineEdit* edit = dialog.edit(CardEdit::track1Prefix);
    QTest::keyClicks(edit, "AB[CD");
    // Focus lost to another window must not trigger the check.
    QFocusEvent toWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &toWindow);
    // Lets anything the focus-out handling posted run before the messages are looked at.
    QApplication::processEvents();
    EXPECT_TRUE(messages.messages.empty());

    // Focus moving on by Tab stays within the dialog, so the check runs.
    QFocusEvent byTab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &byTab);
    QApplication::processEvents();
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Track1 prefix string error!"});
    EXPECT_EQ(edit->text(), "AB[CD"); // the check only warns

    // Stores the unaccepted text "AB[CD" as it stands. Only "AB" reaches the eight-byte track1
    // prefix, and the other six bytes are 0xFF.
    TemplateImage image = newTemplateImage(2013);
    dialog.properties().store(image);
    const std::uint8_t expected[] = {'A', 'B', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected),
                           image.begin() + offsets::track1Prefix));
}

TEST(CardReaderDialog, OkStaysOpenWhileATextIsTooLong) {
    test::RecordedMessages messages;
    TemplateImage image = newTemplateImage(2013);
    // The track2 terminator loads as "[CR]", four characters in a field whose limit is one, as the
    // message below says.
    image[offsets::track2Terminator] = 0x0D;
    CardReaderDialog dialog(CardReaderProperties::load(image), messages);
    dialog.show();
    // The window must be active for focus to move into the edit and for hasFocus() to report it.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The refused accept leaves the dialog open, and its result keeps the initial Rejected. The
    // focus goes to the offending edit with its whole text selected.
    dialog.accept();
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Enter no more than 1 characters."});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    QLineEdit* terminator = dialog.edit(CardEdit::track2Terminator);
    EXPECT_TRUE(terminator->hasFocus());
    EXPECT_EQ(terminator->selectedText(), "[CR]");

    QTest::keyClicks(terminator, ";"); // replaces the selection
    messages.messages.clear();
    dialog.accept();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // After the valid replacement, the same accept closes the dialog and the single character is
    // stored.
    EXPECT_EQ(dialog.properties().text(CardEdit::track2Terminator), ";");
}

// OK (Return) stores exactly what the dialog shows: a text its field cannot take keeps the
// dialog open, with the edit's message and the focus in it, and nothing is stored.
TEST(CardReaderDialog, OkRefusesATextItsFieldCannotTake) {
    // Each case gives an edit, a text containing a bracket that the field can't take, and the
    // warning that edit gives.
    struct Case {
        CardEdit edit;
        const char* text;
        const char* message;
    };
    for (const Case& c : {Case{CardEdit::track2Prefix, "a[Xb", "Track2 prefix string error!"},
                          Case{CardEdit::track1Terminator, "[", "Track1 field terminator error!"},
                          Case{CardEdit::cardPrefix, "[TB", "Card data prefix string error!"}}) {
        // A fresh message list and dialog for each case, so no message or focus state carries over
        // from the previous one.
        test::RecordedMessages messages;
        CardReaderDialog dialog(CardReaderProperties::load(newTemplateImage(2013)), messages);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* edit = dialog.edit(c.edit);
        // Focus is placed in the edit first, so the typed keys and Return go through it to the
        // dialog.
        edit->setFocus();
        QTest::keyClicks(edit, c.text);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(dialog.isVisible()) << c.text;
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(edit->hasFocus()) << c.text;
        // The whole refused text is selected, so the next keystroke replaces it.
        EXPECT_EQ(edit->selectedText(), c.text);

        QTest::keyClicks(edit, "x"); // replaces the selection
        QTest::keyClick(edit, Qt::Key_Return);
        // With "x" in place of the refused text, Return now accepts and the text is stored.
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.text;
        EXPECT_EQ(dialog.properties().text(c.edit), "x");
    }
}

// Each track switch is read from its own box: a template whose switches all differ comes back
// as it was, and a box toggled alone changes only its own switch.
TEST(CardReaderDialog, EachTrackSwitchComesFromItsOwnBox) {
    test::RecordedMessages messages;
    CardReaderProperties varied = CardReaderProperties::load(newTemplateImage(2013));
    // Each track gets a different pattern of its five switches, so a box read into the wrong track
    // or switch changes the result.
    varied.tracks = {TrackProperties{true, false, true, false, false},
                     TrackProperties{false, true, false, true, true},
                     TrackProperties{true, true, false, false, true}};
    TemplateImage image = newTemplateImage(2013);
    // Storing and reloading must keep the pattern; the ASSERT stops the test if the image can't
    // hold it.
    varied.store(image);
    const CardReaderProperties loaded = CardReaderProperties::load(image);
    ASSERT_EQ(loaded.tracks, varied.tracks);
    CardReaderDialog dialog(loaded, messages);
    EXPECT_EQ(dialog.properties(), loaded);
    // Pairs each box-name suffix with the member it should set, so one loop covers all fifteen
    // boxes.
    const std::pair<const char*, bool TrackProperties::*> switches[] = {
        {"Lrc", &TrackProperties::lrc},
        {"Data", &TrackProperties::data},
        {"End", &TrackProperties::endSentinel},
        {"Separator", &TrackProperties::separator},
        {"Start", &TrackProperties::startSentinel}};
    for (std::size_t t = 0; t < 3; ++t) {
        for (const auto& [name, field] : switches) {
            const std::string box = "track" + std::to_string(t + 1) + name;
            QCheckBox* check = child<QCheckBox>(dialog, box.c_str());
            // Toggling the box must flip exactly one member of one track.
            check->toggle();
            CardReaderProperties expected = loaded;
            expected.tracks[t].*field = !(loaded.tracks[t].*field);
            EXPECT_EQ(dialog.properties(), expected) << box;
            // Toggled back so that every iteration starts from the loaded properties.
            check->toggle();
        }
    }
}

// Cancel closes the dialog whatever its fields hold, without a message: clicked while an edit
// with a text its field cannot take has the focus, by Esc, or by the close box.
TEST(CardReaderDialog, CancelIsAlwaysCancel) {
    // The cases are: 0 clicks Cancel, 1 presses Esc in the edit, and 2 closes the window, all with
    // a refused text in track2Prefix.
    for (const int way : {0, 1, 2}) {
        test::RecordedMessages messages;
        CardReaderDialog dialog(CardReaderProperties::load(newTemplateImage(2013)), messages);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* edit = dialog.edit(CardEdit::track2Prefix);
        edit->setFocus();
        QTest::keyClicks(edit, "a[Xb");
        if (way == 0) {
            QPushButton* cancel = nullptr;
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text().remove('&') == "Cancel")
                    cancel = button;
            ASSERT_NE(cancel, nullptr);
            // A click gives the button the focus at the press, the click comes at the release.
            cancel->setFocus(Qt::MouseFocusReason);
            // Lets the edit's focus-out run before the click, as it would with a real mouse press.
            QApplication::processEvents();
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else if (way == 1) {
            QTest::keyClick(edit, Qt::Key_Escape);
        } else {
            dialog.close();
        }
        QApplication::processEvents();
        EXPECT_FALSE(dialog.isVisible()) << way;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << way;
        // None of the three ways produces a warning, even though the edit held a bad text when it
        // lost the focus.
        EXPECT_TRUE(messages.messages.empty()) << way;
    }
}

TEST(CardReaderDialog, TextsLeftAloneComeBackByteForByte) {
    test::RecordedMessages messages;
    TemplateImage image = newTemplateImage(2013);
    // Eight bytes, including control values, a bracket and high values, are written straight into
    // the track1 suffix, so they don't go through typing.
    const std::uint8_t odd[] = {0x00, 0x20, 0x01, 0xB3, 0x0D, '[', 0x7F, 0xFE};
    std::copy(std::begin(odd), std::end(odd), image.begin() + offsets::track1Suffix);
    const CardReaderProperties loaded = CardReaderProperties::load(image);
    CardReaderDialog dialog(loaded, messages);
    EXPECT_EQ(dialog.properties(), loaded);
    // Storing properties that were left untouched must reproduce the image exactly, with no byte
    // normalised.
    TemplateImage stored = image;
    dialog.properties().store(stored);
    EXPECT_EQ(stored, image);
    // What is typed goes back as the bytes of its glyphs.
    dialog.edit(CardEdit::track1Suffix)->setText(QString::fromUtf16(u"é│ ☺"));
    // Each glyph becomes one byte: é becomes 0x82, │ becomes 0xB3, the space stays 0x20 and ☺
    // becomes 0x01.
    EXPECT_EQ(dialog.properties().text(CardEdit::track1Suffix), "\x82\xB3 \x01");
}

class PropertyCommandsTest : public ::testing::Test {
protected:
    // Creates a document in the test folder, using the fixture's settings and messages, and starts
    // a new template so that its image is the model's fresh one. The document is local to each
    // test, so it is destroyed before the members it refers to.
    std::unique_ptr<TemplateDocument> makeDoc(int model) {
        auto doc = std::make_unique<TemplateDocument>(settings, messages,
                                                      DocumentPlaces{folder.path(""), {}}, model);
        doc->startNewTemplate();
        return doc;
    }

    // Each test gets its own folder, message list, settings and editing state.
    test::TestFolder folder;
    test::RecordedMessages messages;
    SettingsStore settings;
    EditingState editing;
};

TEST_F(PropertyCommandsTest, EnabledByModelAndNotDuringATransfer) {
    // Keyboard properties are enabled for every model from 2013 to 2019 unless a transfer is
    // running. Card-reader properties are enabled only up to model 2016.
    for (int model = 2013; model <= 2019; ++model) {
        const auto doc = makeDoc(model);
        EXPECT_TRUE(keyboardPropertiesEnabled(*doc, false)) << model;
        EXPECT_FALSE(keyboardPropertiesEnabled(*doc, true)) << model;
        EXPECT_EQ(cardReaderPropertiesEnabled(*doc, false), model <= 2016) << model;
        EXPECT_FALSE(cardReaderPropertiesEnabled(*doc, true)) << model;
    }
}

// The dialogs as the editor session runs them: shown with the template's properties, applied
// on OK.
bool runKeyboardProperties(TemplateDocument& doc, EditingState& editing, int portKind,
                           QWidget* parent) {
    // The optional is empty when the dialog is cancelled. Only an accepted value is applied to the
    // document and the editing state.
    const auto accepted = askKeyboardProperties(loadKeyboardProperties(doc, portKind), parent);
    if (accepted)
        applyKeyboardProperties(*accepted, doc, editing);
    return accepted.has_value();
}

bool runCardReaderProperties(TemplateDocument& doc, UserMessages& messages, QWidget* parent) {
    // The card reader's properties are loaded straight from the image, and only the document is
    // changed on OK.
    const auto accepted =
        askCardReaderProperties(CardReaderProperties::load(doc.image()), messages, parent);
    if (accepted)
        applyCardReaderProperties(*accepted, doc);
    return accepted.has_value();
}

TEST_F(PropertyCommandsTest, KeyboardPropertiesOkStoresMarksModifiedAndPutsTheCaretHome) {
    const auto doc = makeDoc(2014);
    // The 0x20 bit is set beforehand so that applying the dialog visibly clears it; the 0xDF mask
    // is 0x20 removed.
    setImageBits(*doc, offsets::optionFlags, 0x20);
    TemplateImage expected = doc->image();
    expected[offsets::optionFlags] &= 0xDF;
    expected[offsets::featureFlags] ^= 0x01; // Alt+number switched on
    // The caret is moved away from 0 so that its reset by OK can be seen.
    editing.caretIndex = editing.caretColumn = editing.caretDisplayIndex = 7;
    // Queued before the run, because the modal dialog blocks until it is answered.
    onNextDialog([](QDialog& dialog) {
        child<QCheckBox>(dialog, "altNumber")->setChecked(true);
        dialog.accept();
    });
    EXPECT_TRUE(runKeyboardProperties(*doc, editing, 0, nullptr));
    EXPECT_EQ(doc->image(), expected);
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(editing.caretIndex, 0);
    EXPECT_EQ(editing.caretColumn, 0);
}

TEST_F(PropertyCommandsTest, KeyboardPropertiesHideThePortAfterAUsbDetection) {
    const auto doc = makeDoc(2018);
    // Bit 0x10 is set so that OK with port kind 5 can be seen to clear it; 0xEF is 0x10 removed.
    setImageBits(*doc, offsets::featureFlags, 0x10);
    TemplateImage expected = doc->image();
    expected[offsets::featureFlags] &= 0xEF;
    onNextDialog([](QDialog& dialog) {
        EXPECT_FALSE(child<QGroupBox>(dialog, "serialGroup")->isVisible());
        dialog.accept();
    });
    EXPECT_TRUE(runKeyboardProperties(*doc, editing, 5, nullptr));
    EXPECT_EQ(doc->image(), expected);
}

TEST_F(PropertyCommandsTest, CancelChangesNothing) {
    const auto doc = makeDoc(2013);
    setImageBits(*doc, offsets::optionFlags, 0x20);
    // Makes the pre-set bit part of the baseline, so only a change made by a dialog would mark the
    // document modified.
    doc->resetBaseline();
    const TemplateImage before = doc->image();
    editing.caretIndex = editing.caretColumn = 3;
    // Both dialogs change a box and are then rejected; the image, the modified flag and the caret
    // must stay as they were.
    onNextDialog([](QDialog& dialog) {
        child<QCheckBox>(dialog, "altNumber")->setChecked(true);
        dialog.reject();
    });
    EXPECT_FALSE(runKeyboardProperties(*doc, editing, -1, nullptr));
    onNextDialog([](QDialog& dialog) {
        child<QCheckBox>(dialog, "beepGoodRead")->setChecked(false);
        dialog.reject();
    });
    EXPECT_FALSE(runCardReaderProperties(*doc, messages, nullptr));
    EXPECT_EQ(doc->image(), before);
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(editing.caretIndex, 3);
}

TEST_F(PropertyCommandsTest, CardReaderOkWithABadTextStoresNothing) {
    const auto doc = makeDoc(2013);
    const TemplateImage before = doc->image();
    onNextDialog([](QDialog& dialog) {
        child<QLineEdit>(dialog, "track2Prefix")->setText("a[Xb");
        // The refused accept leaves the dialog open. The reject then ends its modal loop, so the
        // run returns false and nothing is stored.
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_FALSE(runCardReaderProperties(*doc, messages, nullptr));
    EXPECT_EQ(doc->image(), before);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Track2 prefix string error!"});
}

TEST_F(PropertyCommandsTest, CardReaderOkStoresAndMarksModified) {
    const auto doc = makeDoc(2015);
    TemplateImage expected = doc->image();
    // The 0xBF mask clears 0x40 for the beep at good read. Clearing 0x80 of track3Flags turns LRC
    // on, and "[CR]" stores as the single byte 0x0D.
    expected[offsets::optionFlags] &= 0xBF; // no beep at good read
    expected[offsets::track3Flags] &= 0x7F; // LRC on
    expected[offsets::cardSuffix] = 0x0D;
    onNextDialog([](QDialog& dialog) {
        child<QCheckBox>(dialog, "beepGoodRead")->setChecked(false);
        child<QCheckBox>(dialog, "track3Lrc")->setChecked(true);
        child<QLineEdit>(dialog, "cardSuffix")->setText("[CR]");
        dialog.accept();
    });
    EXPECT_TRUE(runCardReaderProperties(*doc, messages, nullptr));
    EXPECT_EQ(doc->image(), expected);
    EXPECT_TRUE(doc->isModified());
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace vorn
