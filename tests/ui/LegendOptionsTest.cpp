// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalAnswer.h"
#include "editor/CommandTable.h"
#include "support/EditorFixture.h"
#include "ui/LegendOptionsDialog.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <charconv>
#include <functional>
#include <gtest/gtest.h>
#include <regex>

namespace vorn::test {
namespace {

// Finds the dialog's three input widgets by object name. Each name must match the one the dialog
// gives its widget, because findChild returns nullptr for an unknown name and the tests use these
// pointers without checking them.
struct DialogWidgets {
    QDoubleSpinBox* pitch;
    QComboBox* paper;
    QCheckBox* keyTexts;

    explicit DialogWidgets(const QDialog& dialog)
        : pitch(dialog.findChild<QDoubleSpinBox*>("pitch"))
        , paper(dialog.findChild<QComboBox*>("paper"))
        , keyTexts(dialog.findChild<QCheckBox*>("keyTexts")) {}

    // Selects the spin box's text first, so the typed keys replace the number shown instead of
    // being inserted into it. For example, with "12.50 mm" shown, typing "25.4" leaves 25.4.
    void type(const QString& pitchText) {
        pitch->selectAll();
        QTest::keyClicks(pitch, pitchText);
    }
};

// A pitch typed in the dialog is the double vornctl reads from the same text.
TEST(LegendOptionsDialog, GivesWhatItShowsAndWhatWasTyped) {
    // Built straight from a LegendOptions value with no parent and no settings, so the widgets
    // start from exactly these values.
    LegendOptionsDialog dialog({.pitch = 12.5, .paper = LegendPaper::legal, .keyTexts = true},
                               nullptr);
    DialogWidgets widgets(dialog);
    // The pitch is shown with two decimals and a " mm" suffix, so 12.5 reads "12.50 mm".
    EXPECT_EQ(widgets.pitch->text(), "12.50 mm");
    EXPECT_EQ(widgets.paper->currentText(), "Legal");
    EXPECT_TRUE(widgets.keyTexts->isChecked());
    EXPECT_EQ(widgets.keyTexts->text(), "Print &key texts of keys without a label");
    // These are the three papers the export test picks by text: "A4", "Letter" and "Legal".
    EXPECT_EQ(widgets.paper->count(), 3);
    EXPECT_EQ(dialog.options().paper, LegendPaper::legal);

    // The values reach both ends of the range and just inside them ("10", "30", "10.01", "29.99").
    // EXPECT_EQ compares doubles exactly, so a parse that lands on a neighbouring double, for
    // example by going through hundredths arithmetic, fails here.
    for (const std::string typed : {"19.05", "10", "30", "12.34", "27.8", "10.01", "29.99"}) {
        widgets.type(QString::fromStdString(typed));
        dialog.accept();
        double expected = 0;
        // std::from_chars reads the text without regard to locale and gives the reference double
        // for the same characters.
        std::from_chars(typed.data(), typed.data() + typed.size(), expected);
        EXPECT_EQ(dialog.options().pitch, expected) << typed;
    }
    // The widgets are changed after the last accept, and options() reflects the change, so it
    // reads the widgets' current state.
    widgets.paper->setCurrentIndex(widgets.paper->findText("Letter"));
    widgets.keyTexts->setChecked(false);
    EXPECT_EQ(dialog.options().paper, LegendPaper::letter);
    EXPECT_FALSE(dialog.options().keyTexts);
}

// The pitch accepted last is offered again; Cancel keeps nothing; the paper always starts as
// the locale's, the key texts unchecked.
TEST(LegendOptionsDialog, RemembersTheAcceptedPitch) {
    TestFolder folder;
    SettingsStore settings;
    std::optional<LegendOptions> shown;
    // Queues a handler for the next modal LegendOptionsDialog. The handler records the options the
    // dialog opened with, types the pitch, checks key texts and then accepts or rejects. It must
    // be queued before ask(), because ask() blocks in the dialog's modal loop.
    const auto answer = [&shown](const QString& pitch, bool accept) {
        answerModal<LegendOptionsDialog>([&shown, pitch, accept](LegendOptionsDialog& dialog) {
            shown = dialog.options();
            DialogWidgets widgets(dialog);
            widgets.type(pitch);
            widgets.keyTexts->setChecked(true);
            accept ? dialog.accept() : dialog.reject();
        });
    };
    // With nothing stored yet, the dialog offers the 19.05 pitch, the locale's paper and key texts
    // unchecked. Accepting returns the typed 25.4 with key texts checked.
    answer("25.4", true);
    auto chosen = LegendOptionsDialog::ask(settings, nullptr);
    ASSERT_TRUE(chosen && shown);
    EXPECT_EQ(shown->pitch, 19.05);
    EXPECT_EQ(shown->paper, LegendOptionsDialog::localPaper());
    EXPECT_FALSE(shown->keyTexts);
    EXPECT_EQ(chosen->pitch, 25.4);
    EXPECT_TRUE(chosen->keyTexts);

    // A rejected dialog makes ask() return an empty optional. The next opening still offers 25.4,
    // and key texts start unchecked again because that choice is not kept.
    answer("11", false);
    EXPECT_FALSE(LegendOptionsDialog::ask(settings, nullptr));
    EXPECT_EQ(shown->pitch, 25.4);
    EXPECT_FALSE(shown->keyTexts);

    // A second cancel shows that the rejected 11 was not stored either.
    answer("11", false);
    LegendOptionsDialog::ask(settings, nullptr);
    EXPECT_EQ(shown->pitch, 25.4);

    // A kept pitch out of range is not offered.
    settings.writeInt("Legends", "PitchHundredths", 5000);
    // The stored value of 5000 hundredths is 50 mm, above the largest pitch the first test accepts
    // (30). The dialog then falls back to offering 19.05.
    answer("11", false);
    LegendOptionsDialog::ask(settings, nullptr);
    EXPECT_EQ(shown->pitch, 19.05);
}

// What the PDF holds apart from when it was made (the date in the footer is the day's, in
// both).
std::string withoutCreationDate(std::string pdf) {
    // Matches "/CreationDate", an optional space and a parenthesised string up to the first ')',
    // and empties that string. Two PDFs written at different moments then compare equal when
    // nothing else differs.
    static const std::regex date(R"(/CreationDate ?\([^)]*\))");
    return std::regex_replace(pdf, date, "/CreationDate ()");
}

// One set of choices typed into the dialog, paired with the vornctl arguments for the same
// choices. An empty argument list leaves vornctl at its defaults, which the first case pairs with
// 19.05, A4 and key texts off.
struct LegendCase {
    QString pitch;
    QString paper;
    bool keyTexts;
    std::vector<std::string> arguments; // vornctl legend's for the same choices
};

// Export Legends as PDF asks for the options, then the file, and writes what vornctl legend
// writes for the same template and choices, byte for byte but the creation date.
TEST(LegendOptionsDialog, TheWindowsPdfIsVornctlLegends) {
    // The template is saved first so vornctl can read the same content from shop.tpl. The final
    // isModified check shows that exporting does not mark the template changed.
    SessionFixture f;
    MainWindow frame(*f.session, f.messages);
    f.session->start(std::nullopt, std::nullopt);
    TemplateDocument& doc = f.session->doc();
    const auto& slotKey = doc.layout().slotKey();
    doc.setKeyText(slotKey[0], "Milk 0.50[CR]");
    doc.setKeyText(slotKey[1], "Tea 2[CR]");
    doc.setKeyText(slotKey[2], "Flat white");
    doc.setLabel(slotKey[2], "Coffee\nlarge");
    doc.setLabel(slotKey[5], "TOTAL");
    f.dialogs.savePath = f.folder.path("shop.tpl");
    ASSERT_TRUE(f.session->saveAs());

    const std::vector<LegendCase> cases = {
        {"19.05", "A4", false, {}},
        {"12.5", "Letter", true, {"--pitch", "12.5", "--paper", "letter", "--key-texts"}},
        {"30", "Legal", false, {"--pitch", "30", "--paper", "legal"}},
        {"10.01", "A4", true, {"--pitch", "10.01", "--paper", "a4", "--key-texts"}},
    };
    // Each case removes window.pdf first, so a file left by the previous case cannot pass for this
    // case's output.
    for (const LegendCase& c : cases) {
        const QString out = QString::fromStdString(f.folder.path("window.pdf"));
        QFile::remove(out);
        // The file dialog's handler is queued inside the options handler, just before accept,
        // because the file dialog opens only after the options dialog closes. The nesting fixes
        // the order: options first, then the file.
        answerModal<LegendOptionsDialog>([&c, out](LegendOptionsDialog& dialog) {
            DialogWidgets widgets(dialog);
            widgets.type(c.pitch);
            widgets.paper->setCurrentIndex(widgets.paper->findText(c.paper));
            widgets.keyTexts->setChecked(c.keyTexts);
            dialog.accept();
            answerModal<QFileDialog>([out](QFileDialog& files) {
                // "fileNameEdit" is the file name field of the widget-based QFileDialog. Setting
                // the full path there and accepting chooses that file.
                files.findChild<QLineEdit*>("fileNameEdit")->setText(out);
                static_cast<QDialog&>(files).accept();
            });
        });
        frame.action(commandIds::exportLegendsPdf)->trigger();

        // vornctl gets the saved template, its own output file and the template's model id, so
        // both sides draw the same layout.
        QStringList arguments = {"legend",  QString::fromStdString(f.folder.path("shop.tpl")),
                                 "-o",      QString::fromStdString(f.folder.path("vornctl.pdf")),
                                 "--model", QString::number(doc.modelId())};
        for (const std::string& argument : c.arguments)
            arguments << QString::fromStdString(argument);
        QProcess vornctl;
        vornctl.start(VORN_VORNCTL_BINARY, arguments);
        // Waits at most 60 seconds. A timeout or a non-zero exit fails the case, and vornctl's
        // error output is shown.
        ASSERT_TRUE(vornctl.waitForFinished(60000));
        ASSERT_EQ(vornctl.exitCode(), 0) << vornctl.readAllStandardError().toStdString();

        const std::string window = TestFolder::read(out.toStdString());
        ASSERT_FALSE(window.empty()) << c.pitch.toStdString();
        // Comparing with == inside EXPECT_TRUE reports only the pitch on failure, rather than
        // printing two whole PDFs.
        EXPECT_TRUE(withoutCreationDate(window) ==
                    withoutCreationDate(TestFolder::read(f.folder.path("vornctl.pdf"))))
            << c.pitch.toStdString();
        ASSERT_FALSE(f.messages.statuses.empty());
        // The status message names the path the window wrote, which confirms the file dialog's
        // answer was used.
        EXPECT_EQ(f.messages.statuses.back(), "Legend sheet written to " + out.toStdString());
    }
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(f.messages.messages.empty());
}

} // namespace
} // namespace vorn::test
