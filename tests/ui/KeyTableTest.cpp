// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CommandTable.h"
#include "support/EditorFixture.h"
#include "ui/KeyTableDock.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace vorn::test {
namespace {

// A window whose first keys hold texts of different lengths and labels; the key table shown.
struct TableFixture : SessionFixture {
    MainWindow frame{*session, messages};
    KeyTableDock& dock = *frame.keyTable();
    QTableView& table = *dock.table();

    TableFixture() {
        session->start(std::nullopt, std::nullopt);
        TemplateDocument& doc = session->doc();
        doc.setKeyText(key(0), "Milk 0.50[CR]");
        doc.setKeyText(key(1), "Tea");
        doc.setKeyText(key(2), "Flat white large[CR]");
        doc.setLabel(key(2), "Coffee\nlarge");
        doc.setLabel(key(4), "TOTAL");
        doc.resetBaseline();
        frame.resize(1200, 700);
        frame.show();
        frame.followState();
    }
    int key(int slot) const { return session->doc().layout().slotKey()[slot]; }
    // The slots of the rows shown, top to bottom.
    std::vector<int> shownSlots() const {
        std::vector<int> shownRows;
        for (int row = 0; row < table.model()->rowCount(); ++row)
            shownRows.push_back(
                table.model()->index(row, KeyTableModel::slotColumn).data().toInt());
        return shownRows;
    }
    QString cell(int row, int column) const {
        return table.model()->index(row, column).data().toString();
    }
    int rowOf(int slot) const {
        const auto shownRows = shownSlots();
        return static_cast<int>(std::ranges::find(shownRows, slot) - shownRows.begin());
    }
    bool edit(int slot, const QString& typed) {
        return table.model()->setData(
            table.model()->index(rowOf(slot), KeyTableModel::keyTextColumn), typed);
    }
};

TEST(KeyTable, ListsEveryKeyCapWithItsParts) {
    TableFixture f;
    const TemplateDocument& doc = f.session->doc();
    ASSERT_EQ(f.table.model()->rowCount(), doc.layout().keyCount());
    EXPECT_EQ(f.cell(0, KeyTableModel::slotColumn), "0");
    EXPECT_EQ(f.cell(0, KeyTableModel::captionColumn).toStdString(), doc.caption()[0]);
    EXPECT_EQ(f.cell(0, KeyTableModel::modeColumn), "ASCII");
    EXPECT_EQ(f.cell(0, KeyTableModel::keyTextColumn), "Milk 0.50[CR]");
    EXPECT_EQ(f.cell(0, KeyTableModel::bytesColumn), "10");
    EXPECT_EQ(f.cell(2, KeyTableModel::labelColumn), "Coffee / large");
    EXPECT_EQ(f.cell(1, KeyTableModel::bytesColumn), "3");
    QStringList headers;
    for (int column = 0; column < KeyTableModel::columns; ++column)
        headers << f.table.model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers.join(","), "Slot,Caption,Label,Mode,Key text,Bytes,Compared text");
    EXPECT_EQ(f.dock.windowTitle(), "Key Table");
}

// The search keeps the rows holding its text in any column, in any case.
TEST(KeyTable, SearchFiltersByAnyColumn) {
    TableFixture f;
    const struct {
        QString search;
        std::vector<int> expected;
    } cases[] = {
        {"milk", {0}},    // key text, other case
        {"[cr]", {0, 2}}, // key text, two rows
        {"COFFEE", {2}},  // label
        {"total", {4}},   // label of a key without text
        {"no such text", {}},
    };
    for (const auto& c : cases) {
        f.dock.searchField()->setText(c.search);
        EXPECT_EQ(f.shownSlots(), c.expected) << c.search.toStdString();
    }
    f.dock.searchField()->clear();
    EXPECT_EQ(f.table.model()->rowCount(), f.session->doc().layout().keyCount());
}

// A row chosen in the table selects its key in the drawn keyboard, and the key selected in
// the drawing is the table's current row, also after a search.
TEST(KeyTable, SelectionFollowsBothWays) {
    TableFixture f;
    f.table.setCurrentIndex(f.table.model()->index(f.rowOf(4), KeyTableModel::keyTextColumn));
    EXPECT_EQ(f.session->editing().selectedSlot, 4);

    f.frame.view()->selectKeyCap(1);
    EXPECT_EQ(f.table.currentIndex().row(), f.rowOf(1));
    EXPECT_TRUE(f.table.selectionModel()->isRowSelected(f.rowOf(1), {}));

    f.dock.searchField()->setText("[cr]");
    f.table.setCurrentIndex(f.table.model()->index(f.rowOf(2), 0));
    EXPECT_EQ(f.session->editing().selectedSlot, 2);
    f.frame.view()->selectKeyCap(0);
    EXPECT_EQ(f.table.currentIndex().row(), f.rowOf(0));

    // Arrow keys in the table move the selection through the keys.
    f.table.setFocus();
    QTest::keyClick(&f.table, Qt::Key_Down);
    EXPECT_EQ(f.session->editing().selectedSlot, 2);
}

// Columns sort by what they hold: numbers by value, texts in any case.
TEST(KeyTable, ColumnsSort) {
    TableFixture f;
    f.table.sortByColumn(KeyTableModel::bytesColumn, Qt::DescendingOrder);
    EXPECT_EQ(f.cell(0, KeyTableModel::bytesColumn), "17"); // before "3" and "10"
    EXPECT_EQ(f.cell(1, KeyTableModel::bytesColumn), "10");
    EXPECT_EQ(f.cell(2, KeyTableModel::bytesColumn), "3");
    f.table.sortByColumn(KeyTableModel::labelColumn, Qt::DescendingOrder);
    EXPECT_EQ(f.cell(0, KeyTableModel::labelColumn), "TOTAL");
    EXPECT_EQ(f.cell(1, KeyTableModel::labelColumn), "Coffee / large");
    f.table.horizontalHeader()->setSortIndicator(KeyTableModel::slotColumn, Qt::AscendingOrder);
    EXPECT_EQ(f.shownSlots().front(), 0);
}

// An edit in the table is a typing step of its key: the same checks, the same undo and the
// same modified state.
TEST(KeyTable, EditsGoThroughTheSessionAsTyping) {
    TableFixture f;
    TemplateDocument& doc = f.session->doc();
    EXPECT_FALSE(doc.isModified());
    ASSERT_TRUE(f.edit(1, "Tea \\x82[CR]"));
    EXPECT_EQ(doc.keyText()[f.key(1)], "Tea \x82[CR]");
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(f.session->editing().selectedSlot, 1);
    ASSERT_NE(f.session->history().nextUndo(), nullptr);
    EXPECT_EQ(f.session->history().nextUndo()->name, "Typing in " + std::string(doc.caption()[1]));
    EXPECT_EQ(f.cell(f.rowOf(1), KeyTableModel::keyTextColumn), "Tea \\x82[CR]");

    // A character the keyboard shows is its byte; one it cannot send is refused.
    ASSERT_TRUE(f.edit(1, "Café"));
    EXPECT_EQ(doc.keyText()[f.key(1)], "Caf\x82");
    f.frame.action(commandIds::undo)->trigger();
    EXPECT_EQ(doc.keyText()[f.key(1)], "Tea \x82[CR]");
    f.frame.action(commandIds::undo)->trigger();
    EXPECT_EQ(doc.keyText()[f.key(1)], "Tea");
    EXPECT_FALSE(doc.isModified());

    for (const QString refused : {"Tea[NOPE", "5 \u20ac", "bad \\q escape"}) {
        f.messages.messages.clear();
        EXPECT_FALSE(f.edit(1, refused)) << refused.toStdString();
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0], "Wrong ASCII or function word!!");
    }
    EXPECT_EQ(doc.keyText()[f.key(1)], "Tea");
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(f.session->history().nextUndo(), nullptr);
}

// A scan-code key takes only key words; a text the template has no room for is refused.
TEST(KeyTable, EditsKeepTheKeysModeAndTheTemplatesRoom) {
    TableFixture f;
    TemplateDocument& doc = f.session->doc();
    f.frame.view()->selectKeyCap(3);
    f.frame.action(commandIds::scanMode)->trigger();
    EXPECT_EQ(f.cell(f.rowOf(3), KeyTableModel::modeColumn), "Scan code");
    EXPECT_FALSE(f.edit(3, "abc"));
    EXPECT_EQ(f.messages.messages.back(), "Wrong function word or scan code word!!");
    EXPECT_TRUE(f.edit(3, "[F8][M]"));
    EXPECT_EQ(doc.keyText()[f.key(3)], "[F8][M]");

    f.messages.statuses.clear();
    EXPECT_FALSE(f.edit(5, QString(3000, 'x')));
    EXPECT_EQ(f.messages.statuses, std::vector<std::string>{"beep: No space left in the template"});
    EXPECT_EQ(doc.keyText()[f.key(5)], "");
}

// Keyboard only: F2 opens the key text for editing, Enter stores it.
TEST(KeyTable, EditsWithTheKeyboard) {
    TableFixture f;
    f.table.setFocus();
    f.table.setCurrentIndex(f.table.model()->index(f.rowOf(1), KeyTableModel::keyTextColumn));
    QTest::keyClick(&f.table, Qt::Key_F2);
    auto* editor = f.table.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Soup[CR]");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the delegate stores what was typed after the key
    EXPECT_EQ(f.session->doc().keyText()[f.key(1)], "Soup[CR]");
    EXPECT_TRUE(f.session->doc().isModified());
}

// View's Key Table shows and hides the dock, and follows its close button.
TEST(KeyTable, TheViewMenuShowsAndHidesIt) {
    TableFixture f;
    QAction& item = *f.frame.action(commandIds::keyTable);
    EXPECT_EQ(item.text(), "Key &Table");
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(f.dock.isVisible());
    item.trigger();
    EXPECT_FALSE(f.dock.isVisible());
    EXPECT_FALSE(item.isChecked());
    item.trigger();
    EXPECT_TRUE(f.dock.isVisible());
    f.dock.close();
    EXPECT_FALSE(item.isChecked());
}

} // namespace
} // namespace vorn::test

namespace vorn::test {
namespace {

// From the drawn keyboard, which takes Tab as a key, Alt+S reaches the search field.
TEST(KeyTable, AltSReachesTheSearchField) {
    TableFixture f;
    QApplication::setActiveWindow(&f.frame);
    f.frame.view()->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.frame));
    QTest::keyClick(f.frame.view(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.dock.searchField());
    EXPECT_EQ(f.session->doc().keyText()[f.key(0)], "Milk 0.50[CR]");
}

} // namespace
} // namespace vorn::test
