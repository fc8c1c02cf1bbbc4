// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CommandTable.h"

#include "document/KeyboardModels.h"
#include "document/Translation.h"

#include <algorithm>
#include <array>

namespace vorn {

namespace {

using namespace commandIds;

// Every command the editor knows, with its item text, status-bar prompt, tooltip and icon name.
// commandTable hands out this array as it stands, and findCommand searches it front to back, so if
// an id appears twice the first entry wins. commandName translates an item text under the context
// "vorn::CommandTable", so the texts here must be marked under that same context. The keyboard
// model entries use their bare model names for the item text and tooltip, which are not marked for
// translation. An empty icon means no toolbar button.
constexpr std::array commands{
    CommandInfo{newTemplate, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&New\tCtrl+N"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Create a new Template"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "New Template"), "new"},
    CommandInfo{loadTemplate, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Load...\tCtrl+L"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Load from template file"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Load Template"), "load"},
    CommandInfo{saveTemplate, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Save\tCtrl+S"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Save to template file"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Save Template"), "save"},
    CommandInfo{
        saveTemplateAs, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Save &As..."),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Save the active Template with a new name"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Save As"), ""},
    CommandInfo{loadDefault, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Load &Default\tCtrl+D"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Load default template"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Default"), ""},
    CommandInfo{importText, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Import Text Data\tCtrl+I"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Import template data from a text file"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Import text data"), ""},
    CommandInfo{exportText, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Export Text Data\tCtrl+E"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Export template data from a text file"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Export text data"), ""},
    CommandInfo{exitApp, VORN_TRANSLATE_NOOP("vorn::CommandTable", "E&xit"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Quit the application; prompts to save documents"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Exit"), ""},
    CommandInfo{32818, "VQ2710",
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Select VQ2710 keyboard"), "VQ2710", ""},
    CommandInfo{32819, "VQ2930",
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Select VQ2930 keyboard"), "VQ2930", ""},
    CommandInfo{32811, "VQ5040",
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Select VQ5040 keyboard"), "VQ5040", ""},
    CommandInfo{32823, "TR4060",
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Select TR4060 keyboard"), "TR4060", ""},
    CommandInfo{32821, "TR6080",
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Select TR6080 keyboard"), "TR6080", ""},
    CommandInfo{32822, "TR3050",
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Select TR3050 Keyboard"), "TR3050", ""},
    CommandInfo{32826, "TR3570",
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Select TR3570 Keyboard"), "TR3570", ""},
    CommandInfo{clearKey, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Clear Current Key"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Clear current key content"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Clear Key"), "clear-key"},
    CommandInfo{asciiMode, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Set &ASCII Mode"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Set key to ASCII code mode"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "ASCII code mode"), "ascii-mode"},
    CommandInfo{scanMode, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Set &ScanCode Mode"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Set key to scan code mode"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Scan code mode"), "scan-mode"},
    CommandInfo{capsCode, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Insert &Caps Code"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Insert a Caps function code"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Insert caps code"), "caps-code"},
    CommandInfo{
        delayTime, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Insert &Delay Time"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Insert inter-string delay time function code"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Insert Delay time"), "delay-time"},
    CommandInfo{levelSeparator, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Enter &Level Separator"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Enter level-separator function code"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Enter Level separator"),
                "level-separator"},
    CommandInfo{shiftLevel, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Enter &Shift Level code"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Enter multi-level function code"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Multi-level code"), "shift-level"},
    CommandInfo{asciiCode, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Enter ASCII Code"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Enter ASCII code as decimal"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Enter ASCII code"), "ascii-code"},
    CommandInfo{displayMode, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Switch ASCII Display mode"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Switch ASCII display mode"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Display mode"), "display-mode"},
    CommandInfo{scanCode, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Select Scan Code"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Enter scan code from list"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Enter Scan code"), "scan-code"},
    CommandInfo{readFromKb, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Read From KB"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Read data from keyboard"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Read data"), "read-kb"},
    CommandInfo{writeIntoKb, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Write Into KB"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Write data into keyboard"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Write data"), "write-kb"},
    CommandInfo{writeIntoAllKb,
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Write Into &All Keyboards"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Write the template into every keyboard that answers at once"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Write Into All Keyboards"), ""},
    CommandInfo{configKb, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Config &KB Properties"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Config KB properties"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Config KB"), "config-kb"},
    CommandInfo{configMr, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Config &MR properties"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Config MR properties"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Config MR"), "config-mr"},
    CommandInfo{keyboardOutput, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Keyboard Output"), "",
                "", ""},
    CommandInfo{viewToolbar, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Toolbar"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Show or hide the toolbar"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Toggle ToolBar"), ""},
    CommandInfo{viewStatusBar, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Status Bar"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Show or hide the status bar"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Toggle StatusBar"), ""},
    CommandInfo{about, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&About Vorn..."),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Display program information, version number and copyright"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "About"), ""},
    CommandInfo{keyWordList, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Key Word &List"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Special Function Key Word Table"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Key Word"), ""},
    CommandInfo{undo, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Undo\tCtrl+Z"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Undo the last change"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Undo"), ""},
    CommandInfo{redo, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Redo\tCtrl+Y"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Redo the last undone change"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Redo"), ""},
    CommandInfo{
        copyKey, VORN_TRANSLATE_NOOP("vorn::CommandTable", "C&opy\tCtrl+C"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Copy the key's content to the clipboard"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Copy"), ""},
    CommandInfo{cutKey, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Cu&t\tCtrl+X"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Copy the key's content to the clipboard and clear the key"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Cut"), ""},
    CommandInfo{zoomIn, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Zoom &In\tCtrl++"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Draw the keyboard larger"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Zoom In"), ""},
    CommandInfo{zoomOut, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Zoom &Out\tCtrl+-"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Draw the keyboard smaller"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Zoom Out"), ""},
    CommandInfo{actualSize, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Actual Size\tCtrl+0"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Draw the keyboard at its actual size"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Actual Size"), ""},
    CommandInfo{fitToWindow, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Fit to Window"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Draw the keyboard as large as the window allows"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Fit to Window"), ""},
    CommandInfo{
        verifyAfterWrite, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Verify After Write"),
        VORN_TRANSLATE_NOOP(
            "vorn::CommandTable",
            "Read the keyboard back after every write and compare it with what was written"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Verify After Write"), ""},
    CommandInfo{keyLabel, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Key Label..."),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Write the label printed on the selected key's cap"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Key Label"), ""},
    CommandInfo{showLabels, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Show &Labels"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Draw each key's label on its cap in place of the caption"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Show Labels"), ""},
    CommandInfo{printLegends,
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Print Legends...\tCtrl+P"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Print the key caps with their labels at true size"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Print Legends"), ""},
    CommandInfo{
        exportLegendsPdf, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Export Le&gends as PDF..."),
        VORN_TRANSLATE_NOOP("vorn::CommandTable",
                            "Save the key caps with their labels at true size as a PDF file"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Export Legends as PDF"), ""},
    CommandInfo{compareWithFile, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Compare With &File..."),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Show how a template file differs from this template"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Compare With File"), ""},
    CommandInfo{compareWithKeyboard,
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Compare With Keyboard..."),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Read the keyboard and show how it differs from this template"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Compare With Keyboard"), ""},
    CommandInfo{
        endComparison, VORN_TRANSLATE_NOOP("vorn::CommandTable", "End Co&mparison"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Stop showing the differences (also Esc)"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "End Comparison"), ""},
    CommandInfo{keyTable, VORN_TRANSLATE_NOOP("vorn::CommandTable", "Key &Table"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable",
                                    "Show or hide the table of every key, with its search"),
                VORN_TRANSLATE_NOOP("vorn::CommandTable", "Key Table"), ""},
    CommandInfo{
        pasteKey, VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Paste\tCtrl+V"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Insert the clipboard's text at the caret"),
        VORN_TRANSLATE_NOOP("vorn::CommandTable", "Paste"), ""},
};

// The Template menu's ids in display order. A 0 marks a separator, and recentTemplates marks where
// its submenu goes. Neither id has an entry in commands, so findCommand returns nullptr for both.
constexpr std::array templateMenu{newTemplate,      loadTemplate,  saveTemplate,    saveTemplateAs,
                                  separator,        loadDefault,   separator,       importText,
                                  exportText,       separator,     recentTemplates, separator,
                                  compareWithFile,  endComparison, separator,       printLegends,
                                  exportLegendsPdf, separator,     exitApp};
// The models' commands in the order of the model catalog's menu column.
const std::array<int, 7> keyboardMenu = [] {
    // Seven slots, one for each keyboard model command. A slot that no model claims stays 0, which
    // reads as a separator in a menu list.
    std::array<int, 7> ids{};
    // menuOrder counts from 1, so a model with menuOrder 3 lands in ids[2]. at() throws
    // std::out_of_range for a menuOrder outside 1 to 7, and that happens during static
    // initialization. Two models with the same menuOrder leave only the later one's command. A
    // model's menuCommand must equal one of the literal ids of the model entries in commands;
    // otherwise findCommand returns nullptr for its menu item.
    for (const KeyboardModel& model : keyboardModels())
        ids.at(static_cast<std::size_t>(model.menuOrder - 1)) = model.menuCommand;
    // keyboardMenu is const rather than constexpr because it is filled at run time from
    // keyboardModels(). For the same reason, menus, which holds a span of it, is const too.
    return ids;
}();
// The Key Edit menu. changesTemplate counts every id here except copyKey as a template change, so
// an item added here becomes unavailable during a transfer unless it is answered there first. That
// includes undo, redo, displayMode and keyLabel.
constexpr std::array keyEditMenu{clearKey,       asciiMode,  scanMode,  capsCode,    delayTime,
                                 levelSeparator, shiftLevel, asciiCode, displayMode, scanCode,
                                 separator,      undo,       redo,      cutKey,      copyKey,
                                 pasteKey,       separator,  keyLabel};
// The Configuration menu. configKb and configMr are also in templateChangers, so they are blocked
// while a transfer runs. The read, write, compare and verify items are not blocked.
constexpr std::array configurationMenu{readFromKb, writeIntoKb, writeIntoAllKb, compareWithKeyboard,
                                       configKb,   configMr,    separator,      verifyAfterWrite};
// The Testing menu, with its single item. keyboardOutput has an empty prompt and tooltip, so it
// gives no status-bar text and no toolbar button.
constexpr std::array testingMenu{keyboardOutput};
// The View menu. zoomLevels, like recentTemplates, marks where a submenu goes and has no entry in
// commands. None of these items counts as a template change.
constexpr std::array viewMenu{viewToolbar, viewStatusBar, keyTable,   separator, zoomIn,    zoomOut,
                              actualSize,  fitToWindow,   zoomLevels, separator, showLabels};
// The Help menu. Neither item is in any of the lists changesTemplate checks.
constexpr std::array helpMenu{about, keyWordList};

// The main menu in left-to-right order; the Keyboard menu sits between Template and Key Edit. Each
// MenuInfo holds a span over one of the arrays above. Those arrays live for the whole program, so
// the spans menuTable hands out stay valid. The titles are marked under the same context as the
// command texts.
const std::array menus{
    MenuInfo{VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Template"), templateMenu},
    MenuInfo{VORN_TRANSLATE_NOOP("vorn::CommandTable", "Key&board"), keyboardMenu},
    MenuInfo{VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Key Edit"), keyEditMenu},
    MenuInfo{VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Configuration"), configurationMenu},
    MenuInfo{VORN_TRANSLATE_NOOP("vorn::CommandTable", "T&esting"), testingMenu},
    MenuInfo{VORN_TRANSLATE_NOOP("vorn::CommandTable", "&View"), viewMenu},
    MenuInfo{VORN_TRANSLATE_NOOP("vorn::CommandTable", "&Help"), helpMenu},
};

// The toolbar's buttons in order, with 0 for a separator. Every non-separator id here has a
// non-empty icon in commands, and no other command in commands has one. A new button therefore
// needs both an icon in its entry and a place in this list.
constexpr std::array toolbar{newTemplate, loadTemplate,   saveTemplate, separator,   configKb,
                             configMr,    separator,      readFromKb,   writeIntoKb, separator,
                             clearKey,    asciiMode,      scanMode,     separator,   capsCode,
                             delayTime,   levelSeparator, shiftLevel,   separator,   scanCode,
                             asciiCode,   displayMode};

// Commands outside the Key Edit and Keyboard menus that still change or replace the template.
// Saving, exporting, comparing and exiting are absent, so they stay available during a transfer.
// cutKey and pasteKey are also in keyEditMenu, so listing them here does not change
// changesTemplate's result.
constexpr std::array templateChangers{newTemplate, loadTemplate, loadDefault, importText,
                                      configKb,    configMr,     cutKey,      pasteKey};

// The sequences consumedShortcuts hands out: two entries, in the same "Modifier+Key" form as the
// shortcut texts after the tab in item texts.
constexpr std::array<std::string_view, 2> consumed{"F6", "Shift+F6"};

} // namespace

// A span over the static array, in the declaration order above, valid for the whole program.
std::span<const CommandInfo> commandTable() {
    return commands;
}

// A linear search on the id field. The returned pointer points into the static array, so it stays
// valid for the whole program.
const CommandInfo* findCommand(int id) {
    // The projection &CommandInfo::id compares each entry's id with the wanted one, so no lambda
    // is needed.
    const auto found = std::ranges::find(commands, id, &CommandInfo::id);
    return found == commands.end() ? nullptr : &*found;
}

// Returns an empty string for an id with no entry, such as separator, recentTemplates or
// zoomLevels. Example: "&New\tCtrl+N" is cut to "&New" at the tab, then loses its '&' to become
// "New".
std::string commandName(int id) {
    const CommandInfo* command = findCommand(id);
    if (!command)
        return {};
    // Translation comes first, so the shortcut and mnemonic are stripped from the translated text,
    // wherever the translation puts its tab and ampersand.
    std::string name = translateText("vorn::CommandTable", command->text);
    // find returns npos when the text has no tab; min turns that into size(), and erase(size())
    // removes nothing. So "E&xit" keeps all its letters here and becomes "Exit" on the next line.
    name.erase(std::min(name.find('\t'), name.size()));
    // Removes every '&', not just the first, so a mnemonic placed anywhere in a translation is
    // dropped.
    std::erase(name, '&');
    return name;
}

// A span over the seven menus, in the order they appear in the menu bar.
std::span<const MenuInfo> menuTable() {
    return menus;
}

// A span over the toolbar ids, including the 0 separators, which have no entry in commands.
std::span<const int> toolbarTable() {
    return toolbar;
}

// The answer comes from three lists: templateChangers, the Keyboard menu's model commands
// (selecting a model counts as a change) and the Key Edit menu.
bool changesTemplate(int id) {
    // copyKey is in the Key Edit menu but only copies the key's content to the clipboard, so it is
    // answered before the list search would count it.
    if (id == copyKey)
        return false;
    // The searches run in this order and stop at the first match. Each list is short, so a linear
    // find is enough.
    return std::ranges::find(templateChangers, id) != templateChangers.end() ||
           std::ranges::find(keyboardMenu, id) != keyboardMenu.end() ||
           std::ranges::find(keyEditMenu, id) != keyEditMenu.end();
}

// A span over the two consumed sequences, valid for the whole program.
std::span<const std::string_view> consumedShortcuts() {
    return consumed;
}

} // namespace vorn
