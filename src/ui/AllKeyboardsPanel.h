// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/AllKeyboardsWrite.h"

#include <QDockWidget>

class QTableWidget;

namespace vorn {

// The rows of "Write Into All Keyboards": one per keyboard, with its interface's path, the
// progress of its transfer and its outcome. Shown when such a write starts; it stays until
// closed, with the outcomes of the last one.
class AllKeyboardsPanel : public QDockWidget {
    Q_OBJECT
public:
    AllKeyboardsPanel(const AllKeyboardsWrite& write, QWidget* parent);

    // The rows as the write has them now.
    void follow();
    // A row's cells as shown: the path, the progress ("12/64") and the outcome.
    QStringList rowTexts(int row) const;

private:
    void fillRow(int row, const AllKeyboardsWrite::Row& keyboard);

    const AllKeyboardsWrite& write_;
    QTableWidget* table_;
};

} // namespace vorn
