// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UiTranslations.h"

#include "MenuLines.h"
#include "document/Translation.h"
#include "editor/CommandTable.h"
#include "support/EditorFixture.h"
#include "ui/AboutDialog.h"
#include "ui/AsciiCodeDialog.h"
#include "ui/DelayTimeDialog.h"
#include "ui/KeyLabelDialog.h"
#include "ui/LegendOptionsDialog.h"
#include "ui/MainWindow.h"
#include "ui/ModelSwitchDialog.h"
#include "ui/ScanCodeDialog.h"
#include "ui/ShiftLevelDialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace vorn::test {
namespace {

// The tests rely on the window taking its texts when it is built: a window made before any
// UiTranslations exists stays English, and one made after is translated.
struct FrameFixture : SessionFixture {
    MainWindow frame{*session, messages};
};

// The menu's mnemonic letters in order, lower case; "&&" is a plain ampersand.
QStringList mnemonics(const QList<QAction*>& items) {
    QStringList letters;
    for (const QAction* item : items) {
        // Only the part before the tab is searched, so an ampersand in the shortcut column is
        // never counted as a mnemonic.
        const QString text = item->text().section('\t', 0, 0);
        // Each search resumes two characters past the last ampersand, so "&&" is consumed as a
        // pair. For "Save && &Quit", i=5 finds "&&" and is skipped, the next search from 7 finds
        // 8, and 'q' is recorded. The i + 1 < size test ignores a trailing lone ampersand.
        for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size();
             i = text.indexOf('&', i + 2)) {
            if (text[i + 1] != '&')
                letters << text[i + 1].toLower();
        }
    }
    return letters;
}

void expectUniqueMnemonics(const QString& menu, const QList<QAction*>& items) {
    const QStringList letters = mnemonics(items);
    // Repeated letters collapse in the set, so a size smaller than the list's means two items
    // share a letter; the failure message prints every letter found.
    const std::set<QString> unique(letters.begin(), letters.end());
    EXPECT_EQ(unique.size(), std::size_t(letters.size()))
        << menu.toStdString() << ": " << letters.join(' ').toStdString();
}

// A dialog's mnemonics: every control that takes the focus has one, its own (buttons) or its
// label's, and no two share a letter.
void expectDialogMnemonics(const QDialog& dialog) {
    const std::string name = dialog.windowTitle().toStdString();
    QStringList letters;
    std::set<const QWidget*> reached;
    // Only the first ampersand is looked at; no ampersand, or one at the very end, yields an empty
    // string, which the check on empty letters below reports.
    const auto letterOf = [](const QString& text) {
        const qsizetype at = text.indexOf('&');
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QString();
    };
    // Every button counts as reached and contributes its own letter, even when its text has none;
    // that empty letter then fails the check below.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        letters << letterOf(button->text());
        reached.insert(button);
    }
    // A label contributes only when it has a buddy, and its letter is what reaches that buddy
    // control.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy()) {
            letters << letterOf(label->text());
            reached.insert(label->buddy());
        }
    }
    // Only direct children of the dialog that accept focus are checked, labels excepted; controls
    // nested inside another child widget are not required to be reached.
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus && !qobject_cast<const QLabel*>(control) &&
            control->parentWidget() == &dialog) {
            EXPECT_TRUE(reached.count(control) != 0)
                << name << ": " << control->metaObject()->className() << " has no mnemonic";
        }
    }
    EXPECT_FALSE(letters.contains(QString())) << name << ": " << letters.join(' ').toStdString();
    const std::set<QString> unique(letters.begin(), letters.end());
    EXPECT_EQ(unique.size(), std::size_t(letters.size()))
        << name << ": " << letters.join(' ').toStdString();
}

// Every menu, the key's own menu and the small dialogs, in English and German. Key Edit keeps
// the letters its commands have always had: Clear Current Key and Insert Caps Code share C,
// Set ScanCode Mode and Enter Shift Level code share S; View's Key Table shares T with
// Toolbar, as its name was given.
TEST(UiTranslations, MnemonicsAreUniqueInBothLanguages) {
    // "en" runs with no UiTranslations at all. The optional keeps a German one alive for the body
    // of the iteration and destroys it when the iteration ends.
    for (const QString language : {"en", "de-DE"}) {
        SCOPED_TRACE(language.toStdString());
        std::optional<UiTranslations> translations;
        if (language != "en")
            translations.emplace(QStringList{language});
        FrameFixture f;
        const QMenuBar& bar = *f.frame.menuBar();
        // Checking the first menu title proves the language took effect, so a German run cannot
        // pass merely because it shows the English texts.
        EXPECT_EQ(bar.actions().front()->text(), language == "en" ? "&Template" : "&Vorlage");
        expectUniqueMnemonics("menu bar", bar.actions());
        for (QAction* top : bar.actions()) {
            QList<QAction*> items = top->menu()->actions();
            // Only English drops these three commands, whose letters are shared as described
            // above; in German every item of every menu must be unique.
            if (language == "en")
                items.removeIf([&](QAction* item) {
                    return item == f.frame.action(commandIds::capsCode) ||
                           item == f.frame.action(commandIds::shiftLevel) ||
                           item == f.frame.action(commandIds::keyTable);
                });
            expectUniqueMnemonics(top->text(), items);
            // Submenus are checked separately, each against its own items only.
            for (QAction* item : top->menu()->actions())
                if (item->menu())
                    expectUniqueMnemonics(item->text(), item->menu()->actions());
        }
        // The key's own menu (right click, the Menu key) holds these.
        QList<QAction*> keyMenu;
        // The key's menu is assembled here from command ids, since no menu-bar menu holds exactly
        // these items.
        for (const int id : {commandIds::copyKey, commandIds::cutKey, commandIds::pasteKey,
                             commandIds::clearKey, commandIds::undo, commandIds::keyLabel})
            keyMenu << f.frame.action(id);
        expectUniqueMnemonics("key menu", keyMenu);
        EXPECT_EQ(f.frame.action(commandIds::copyKey)->text(),
                  language == "en" ? "C&opy\tCtrl+C" : "&Kopieren\tStrg+C");

        DelayTimeDialog delay;
        ShiftLevelDialog level;
        AsciiCodeDialog asciiCode(f.messages);
        ScanCodeDialog scanCode;
        KeyLabelDialog keyLabel("K1", "");
        ModelSwitchDialog select;
        AboutDialog about;
        LegendOptionsDialog legends(LegendOptions{}, nullptr);
        for (const QDialog* dialog : std::initializer_list<const QDialog*>{
                 &delay, &level, &asciiCode, &scanCode, &keyLabel, &select, &about, &legends})
            expectDialogMnemonics(*dialog);
    }
    // By now every UiTranslations has been destroyed, so a freshly built dialog is English again.
    EXPECT_EQ(ModelSwitchDialog().findChild<QPushButton*>("yes")->text(), "&Yes");
}

// Every menu text is translated, and the texts of the layers without Qt follow.
TEST(UiTranslations, GermanReachesEveryMenuAndTheLowerLayers) {
    // The English window is built before the translations are installed and the German one after,
    // so the two share one list of menus in the same order.
    FrameFixture english;
    const QStringList source = menuTexts(*english.frame.menuBar());
    const UiTranslations translations(QStringList{"de"});
    FrameFixture german;
    const QStringList translated = menuTexts(*german.frame.menuBar());
    // Equal counts let the texts be paired by index; every pair must differ, so any text left
    // identical in German fails the test.
    ASSERT_EQ(translated.size(), source.size());
    for (qsizetype i = 0; i < source.size(); ++i)
        EXPECT_NE(translated[i], source[i]) << source[i].toStdString();
    // commandName and translateText are used outside the widgets, and they follow the installed
    // translation for as long as it lives.
    EXPECT_EQ(commandName(commandIds::configKb), "Tastatureigenschaften");
    EXPECT_EQ(fillIn(translateText("vorn::Messages", "Save changes to %1?"), {"a.tpl"}),
              "Änderungen an a.tpl speichern?");
}

// English, or a language without a translation, leaves every text as it is written.
TEST(UiTranslations, ChoosesTheFirstLanguageVornHas) {
    // The first language with a translation wins, with any region dropped: "de-DE" gives "de", and
    // "fr-FR, de" skips French. English listed ahead of German ends the search with "", as do "C"
    // and an empty list.
    const std::pair<QStringList, QString> cases[] = {
        {{"de-DE", "en-US"}, "de"},
        {{"fr-FR", "de"}, "de"},
        {{"en-US", "de-DE"}, ""},
        {{"en-GB", "de-DE"}, ""},
        {{"C"}, ""},
        {{"fr-FR"}, ""},
        {{}, ""},
    };
    for (const auto& [languages, expected] : cases) {
        const UiTranslations translations(languages);
        EXPECT_EQ(translations.language(), expected) << languages.join(',').toStdString();
        const std::string save = translateText("vorn::CommandTable", "&Save\tCtrl+S");
        EXPECT_EQ(save, expected.isEmpty() ? "&Save\tCtrl+S" : "&Speichern\tStrg+S");
    }
    // Outside the loop no UiTranslations exists, so the text comes back as written.
    EXPECT_EQ(translateText("vorn::CommandTable", "&Save\tCtrl+S"), "&Save\tCtrl+S");
}

// One message of a Qt .ts file. finished is true only when its translation element carries no type
// attribute.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

std::vector<TsMessage> readTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    // Only start elements are acted on. A name element sets the context for the messages that
    // follow it, and source and translation fill in the most recent message, so one must already
    // have been opened.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({.context = context, .source = {}, .translation = {}});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attribute is read before readElementText, which moves the reader past the
            // element.
            messages.back().finished = xml.attributes().value("type").isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

std::multiset<QString> placeholders(const QString& text) {
    std::multiset<QString> found;
    // A multiset keeps repeats, so "%1" used twice in the source must appear twice in the
    // translation; only a single digit after '%' is matched.
    for (const auto& match : QRegularExpression("%\\d").globalMatch(text))
        found.insert(match.captured());
    return found;
}

// What a translator can get wrong without seeing it: a text left out, a placeholder lost,
// a shortcut changed, a second mnemonic.
TEST(UiTranslations, GermanTranslationIsCompleteAndKeepsTheFormat) {
    const auto messages = readTs(VORN_SOURCE_DIR "/translations/vorn_de.ts");
    // A missing or truncated file would otherwise pass with few or no messages.
    ASSERT_GT(messages.size(), 300u);
    for (const TsMessage& m : messages) {
        const std::string where = (m.context + ": " + m.source).toStdString();
        EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << where;
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
        if (m.context != "vorn::CommandTable")
            continue;
        // Everything after the first tab must match once "Strg" reads "Ctrl". For example,
        // "&Speichern\tStrg+S" gives "Ctrl+S", as "&Save\tCtrl+S" does. Texts without a tab
        // compare two empty strings.
        EXPECT_EQ(m.translation.section('\t', 1).replace("Strg", "Ctrl").toStdString(),
                  m.source.section('\t', 1).toStdString())
            << where;
        // Equal ampersand counts keep to one mnemonic per command; a "&&" counts as two on both
        // sides.
        EXPECT_EQ(m.translation.count('&'), m.source.count('&')) << where;
    }
}

// What a child run of the menu-text program printed: its output lines, and its error stream kept
// for diagnosis.
struct MenuRun {
    QStringList lines;
    QString err;
};

// The menus as the editor shows them under the environment's locale variables.
MenuRun menusUnder(const std::map<QString, QString>& locale) {
    TestFolder folder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The inherited locale variables are all removed, so only the case's own settings decide the
    // language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(name);
    for (const auto& [name, value] : locale)
        env.insert(name, value);
    // The offscreen platform lets the child build its window without a display, and its config
    // home points into a fresh test folder.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(folder.path("config")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(VORN_MENU_TEXTS_BINARY);
    // A child that hangs fails after sixty seconds instead of blocking the test; output lines are
    // split with empty ones dropped.
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    return {QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(UiTranslations, TheWindowFollowsTheLocale) {
    FrameFixture english;
    const QStringList source = menuTexts(*english.frame.menuBar());
    // LC_ALL=C outranks a German LANG, a German LC_MESSAGES outranks LANG=C, and LANGUAGE=de
    // outranks an English LANG. de_AT counts as German through its language part.
    const std::pair<std::map<QString, QString>, bool> cases[] = {
        {{{"LANG", "C"}}, false},
        {{}, false},
        {{{"LANG", "en_US.UTF-8"}}, false},
        {{{"LANG", "de_DE.UTF-8"}}, true},
        {{{"LANG", "de_AT.UTF-8"}}, true},
        {{{"LANG", "C"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, true},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, false},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, true},
    };
    for (const auto& [locale, german] : cases) {
        QString name;
        for (const auto& [variable, value] : locale)
            name += variable + "=" + value + " ";
        const MenuRun run = menusUnder(locale);
        // A German run is checked only by its first menu title, while an English run must equal
        // the in-process English texts line for line.
        if (german) {
            ASSERT_FALSE(run.lines.isEmpty()) << name.toStdString();
            EXPECT_EQ(run.lines.front(), "&Vorlage") << name.toStdString();
        } else {
            EXPECT_EQ(run.lines, source) << name.toStdString();
        }
    }
}

} // namespace
} // namespace vorn::test
