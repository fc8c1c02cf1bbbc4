// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AllKeyboardsPanel.h"

#include "transfer/KeyboardSession.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QTableWidget>

namespace vorn {

namespace {

// columnCount follows the last real column, so it is the number of columns, three.
enum Column { pathColumn, progressColumn, outcomeColumn, columnCount };

} // namespace

// The table is read-only and takes no selection; the panel starts hidden until a write shows it.
AllKeyboardsPanel::AllKeyboardsPanel(const AllKeyboardsWrite& write, QWidget* parent)
    : QDockWidget(tr("All Keyboards"), parent)
    , write_(write)
    , table_(new QTableWidget(0, columnCount, this)) {
    setObjectName("allKeyboards");
    table_->setHorizontalHeaderLabels({tr("Keyboard"), tr("Progress"), tr("Outcome")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(pathColumn, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(tr("Keyboards being written"));
    setWidget(table_);
    hide();
}

void AllKeyboardsPanel::follow() {
    const auto& rows = write_.rows();
    // Rows are rebuilt only when their count changes: a write over 3 keyboards followed by one
    // over 2 clears the table and makes 2 fresh rows. clearContents also removes the bars, so each
    // row gets new items and a new bar.
    if (table_->rowCount() != static_cast<int>(rows.size())) {
        table_->clearContents();
        table_->setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < table_->rowCount(); ++r) {
            table_->setItem(r, pathColumn, new QTableWidgetItem);
            table_->setItem(r, outcomeColumn, new QTableWidgetItem);
            auto* bar = new QProgressBar;
            // The bar shows its value over its maximum, the session's progressHigh.
            bar->setRange(0, KeyboardSession::progressHigh);
            bar->setFormat("%v/%m");
            table_->setCellWidget(r, progressColumn, bar);
        }
    }
    // Every row is refilled on each call, even when only one changed.
    for (int r = 0; r < table_->rowCount(); ++r)
        fillRow(r, rows[static_cast<std::size_t>(r)]);
}

void AllKeyboardsPanel::fillRow(int row, const AllKeyboardsWrite::Row& keyboard) {
    table_->item(row, pathColumn)->setText(QString::fromStdString(keyboard.path));
    // The cast relies on follow having put a QProgressBar in this cell.
    auto* bar = static_cast<QProgressBar*>(table_->cellWidget(row, progressColumn));
    bar->setValue(keyboard.done);
    QTableWidgetItem* outcome = table_->item(row, outcomeColumn);
    outcome->setText(QString::fromStdString(keyboard.outcome));
    // A failure stands out among the others' "ok".
    outcome->setForeground(keyboard.ended && !keyboard.ok ? QBrush(Qt::darkRed)
                                                          : palette().brush(QPalette::Text));
}

QStringList AllKeyboardsPanel::rowTexts(int row) const {
    // bar->text() gives the formatted "%v/%m" text, not the raw value.
    const auto* bar = static_cast<const QProgressBar*>(table_->cellWidget(row, progressColumn));
    return {table_->item(row, pathColumn)->text(), bar->text(),
            table_->item(row, outcomeColumn)->text()};
}

} // namespace vorn
