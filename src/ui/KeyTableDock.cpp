// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyTableDock.h"

#include "ui/MatchHighlightDelegate.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <array>

namespace vorn {

namespace {

// Widths in average characters: fixed, so that nothing is measured before the first frame.
constexpr std::array<int, KeyTableModel::columns> columnChars{7, 10, 14, 9, 22, 7, 22};

} // namespace

// Builds the key table dock. The model's rows pass through a sort/filter proxy into a table view,
// a search field filters on all columns and a delegate marks the matches. The current row moves in
// two ways. A user move emits slotChosen with the source row, which is the slot. Session moves
// come through follow, search and showEvent, which set following_ around their changes so the
// selection handler stays quiet. showSlot is where the selected slot's row is made current or the
// selection cleared.
KeyTableDock::KeyTableDock(const EditorSession& session, KeyTableModel::Edit edit, QWidget* parent)
    : QDockWidget(tr("Key Table"), parent)
    , model_(new KeyTableModel(session, std::move(edit), this))
    , rows_(new QSortFilterProxyModel(this))
    , highlight_(new MatchHighlightDelegate(this))
    , search_(new QLineEdit(this))
    , table_(new QTableView(this)) {
    setObjectName("keyTable");
    rows_->setSourceModel(model_);
    // A column of -1 makes the filter test every column, so a row stays when any of its cells
    // holds the text.
    rows_->setFilterKeyColumn(-1);
    rows_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    rows_->setSortCaseSensitivity(Qt::CaseInsensitive);
    search_->setObjectName("search");
    search_->setPlaceholderText(tr("Search all columns"));
    search_->setClearButtonEnabled(true);
    search_->setAccessibleName(tr("Search the key table"));
    table_->setObjectName("keys");
    table_->setModel(rows_);
    table_->setItemDelegate(highlight_);
    table_->setSortingEnabled(true);
    // Sorted by slot at first. The proxy maps view rows back to model rows, so sorting never
    // changes which key a row stands for.
    table_->sortByColumn(KeyTableModel::slotColumn, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->setAccessibleName(tr("Key table"));
    const int charWidth = table_->fontMetrics().averageCharWidth();
    for (int column = 0; column < KeyTableModel::columns; ++column)
        table_->setColumnWidth(column, columnChars[static_cast<std::size_t>(column)] * charWidth);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Hidden until follow is called with comparing set.
    table_->setColumnHidden(KeyTableModel::comparedColumn, true);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    setEditable(true);

    auto* label = new QLabel(tr("&Search:"), this);
    label->setBuddy(search_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(search_);
    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(row);
    layout->addWidget(table_);
    setWidget(contents);

    connect(search_, &QLineEdit::textChanged, this, &KeyTableDock::search);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Only moves made by the user emit slotChosen. mapToSource turns the sorted,
                // filtered row into the model row, and that row is the slot.
                if (!following_ && current.isValid())
                    emit slotChosen(rows_->mapToSource(current).row());
            });
}

// Rows the search hides take no selection with them: the selected key stays.
// Wide enough for every column shown.
int KeyTableDock::naturalWidth() const {
    int width = 0;
    for (int column = 0; column < KeyTableModel::columns; ++column)
        if (!table_->isColumnHidden(column))
            width += table_->columnWidth(column);
    // Adds the vertical scroll bar's width and 16 more pixels to the visible columns' widths.
    return width + table_->verticalScrollBar()->sizeHint().width() + 16;
}

void KeyTableDock::search(const QString& text) {
    highlight_->setSearchText(text);
    // Filtering can move or drop the current row; following_ keeps those moves from being taken
    // for the user's choice.
    following_ = true;
    rows_->setFilterFixedString(text);
    following_ = false;
    // The selected key is made current again, or no row stays selected when the filter hid it.
    showSlot(selectedSlot_);
    // The delegate's search text changed without any data changing, so the viewport is redrawn to
    // update the marks.
    table_->viewport()->update();
}

void KeyTableDock::follow(int selectedSlot, bool comparing) {
    selectedSlot_ = selectedSlot;
    comparing_ = comparing;
    // A hidden dock reads nothing; showEvent refreshes from the stored slot when the dock appears.
    if (!isVisible())
        return;
    following_ = true;
    // A refresh resets the model when the key count changed, and that moves the current row, so it
    // is bracketed by following_.
    model_->refresh();
    following_ = false;
    table_->setColumnHidden(KeyTableModel::comparedColumn, !comparing_);
    showSlot(selectedSlot);
}

void KeyTableDock::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    following_ = true;
    model_->refresh();
    following_ = false;
    showSlot(selectedSlot_);
}

// The selected key's row is current and in view, in the column the user was in; no row is
// selected when the search hides it.
void KeyTableDock::showSlot(int slot) {
    const QModelIndex current = table_->currentIndex();
    // Nothing is done when the slot's row is already current and selected; this avoids a repeated
    // scroll.
    if (current.isValid() && rows_->mapToSource(current).row() == slot &&
        table_->selectionModel()->isRowSelected(current.row(), {}))
        return;
    // Keeps the column the user was in: a current cell in the Key text column stays in that column
    // on the new row.
    const int column = current.isValid() ? current.column() : 0;
    // The index is invalid when the filter hides the slot's row or when the slot is out of range,
    // such as the initial -1.
    const QModelIndex row = rows_->mapFromSource(model_->index(slot, column));
    following_ = true;
    if (row.isValid()) {
        table_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
        table_->scrollTo(row);
    } else {
        table_->selectionModel()->clear();
    }
    following_ = false;
}

void KeyTableDock::setEditable(bool editable) {
    // Any key typed on a row starts an edit. Only the key text column accepts one, because of the
    // model's flags.
    table_->setEditTriggers(editable ? QAbstractItemView::DoubleClicked |
                                           QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

} // namespace vorn
