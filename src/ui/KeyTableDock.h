// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/KeyTableModel.h"

#include <QDockWidget>

class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace vorn {

class MatchHighlightDelegate;

// The key table: every key cap of the model in a table whose columns sort, with a search
// field that keeps the rows holding its text in any column (matches marked). Choosing a row
// asks for its key to be selected; the window shows the selected key's row.
class KeyTableDock : public QDockWidget {
    Q_OBJECT
public:
    KeyTableDock(const EditorSession& session, KeyTableModel::Edit edit, QWidget* parent);

    QLineEdit* searchField() const { return search_; }
    QTableView* table() const { return table_; }
    KeyTableModel* model() const { return model_; }

    // The rows follow the session and the row of `selectedSlot` becomes the current one;
    // nothing is read while the table is hidden. The compared texts show while comparing.
    void follow(int selectedSlot, bool comparing = false);
    // The width that shows every column whole.
    int naturalWidth() const;
    // Key texts can be edited in the table (not during a transfer).
    void setEditable(bool editable);

signals:
    // The user made the row of this key cap slot the current one.
    void slotChosen(int slot);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void search(const QString& text);
    void showSlot(int slot);

    KeyTableModel* model_;
    QSortFilterProxyModel* rows_;
    MatchHighlightDelegate* highlight_;
    QLineEdit* search_;
    QTableView* table_;
    int selectedSlot_ = -1;
    bool comparing_ = false;
    bool following_ = false; // the current row is set from the session, not by the user
};

} // namespace vorn
