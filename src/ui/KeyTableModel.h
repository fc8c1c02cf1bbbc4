// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <functional>

namespace vorn {

class EditorSession;

// Every key cap of the model as a row of the key table: slot, caption, label, mode, key text
// (as vornctl's dump writes it) and the bytes it takes in the template. Cells are read from
// the session when a view asks for them; while a comparison runs, the compared template's key
// text too, in the comparison's colour where it differs; an edited key text goes to the session
// through `edit`, which checks it as typing does.
class KeyTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        slotColumn,
        captionColumn,
        labelColumn,
        modeColumn,
        keyTextColumn,
        bytesColumn,
        comparedColumn // the compared template's key text, while a comparison runs
    };
    static constexpr int columns = comparedColumn + 1;
    // Gives the key in `slot` the text typed in the table; false when it was refused.
    using Edit = std::function<bool(int slot, const QString& typed)>;

    KeyTableModel(const EditorSession& session, Edit edit, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The session changed: every cell is read again, the rows anew when the key count changed.
    void refresh();

private:
    QVariant cell(int slot, int column) const;

    const EditorSession& session_;
    Edit edit_;
    int rows_;
};

} // namespace vorn
