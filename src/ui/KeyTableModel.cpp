// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyTableModel.h"

#include "editor/EditorSession.h"
#include "image/KeyTextEncoder.h"
#include "image/KeyTextEscape.h"
#include "view/KeyCapTexts.h"

#include <QColor>
#include <array>

namespace vorn {

namespace {

// Presents the session's keys as rows of the key table. rows_ is the row count the views were last
// told of. data reads each cell from the session only when asked, and refresh either resets the
// model when the key count changed or announces that every cell changed. Edits are accepted only
// in the key text column and pass through the edit callback; a refused text leaves the model
// untouched. The headers are marked for translation here and translated when a view asks for them.
constexpr std::array<const char*, KeyTableModel::columns> headers{
    QT_TRANSLATE_NOOP("vorn::KeyTableModel", "Slot"),
    QT_TRANSLATE_NOOP("vorn::KeyTableModel", "Caption"),
    QT_TRANSLATE_NOOP("vorn::KeyTableModel", "Label"),
    QT_TRANSLATE_NOOP("vorn::KeyTableModel", "Mode"),
    QT_TRANSLATE_NOOP("vorn::KeyTableModel", "Key text"),
    QT_TRANSLATE_NOOP("vorn::KeyTableModel", "Bytes"),
    QT_TRANSLATE_NOOP("vorn::KeyTableModel", "Compared text")};

// Text colour of a compared key text that differs from the key's own.
const QColor differing(230, 110, 0);

} // namespace

KeyTableModel::KeyTableModel(const EditorSession& session, Edit edit, QObject* parent)
    : QAbstractTableModel(parent)
    , session_(session)
    , edit_(std::move(edit))
    , rows_(session.doc().layout().keyCount()) {}

int KeyTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int KeyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant KeyTableModel::data(const QModelIndex& index, int role) const {
    // Rows past the model's keys wait for the next refresh.
    if (!index.isValid() || index.row() >= rows_ ||
        index.row() >= session_.doc().layout().keyCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cell(index.row(), index.column());
    // slotKey maps a row's slot to its key index, which indexes keyDiffers, keyText and
    // comparedTexts.
    const auto key = static_cast<std::size_t>(session_.doc().layout().slotKey()[index.row()]);
    // Only the compared column is coloured, and only for keys flagged as differing.
    if (role == Qt::ForegroundRole && index.column() == comparedColumn &&
        session_.editing().keyDiffers[key])
        return differing;
    // The numeric columns, slot and bytes, are right-aligned.
    if (role == Qt::TextAlignmentRole &&
        (index.column() == slotColumn || index.column() == bytesColumn))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// Numbers stay numbers, so that their columns sort by value.
QVariant KeyTableModel::cell(int slot, int column) const {
    const TemplateDocument& doc = session_.doc();
    const int key = doc.layout().slotKey()[slot];
    switch (column) {
    case slotColumn: return slot;
    case captionColumn: return KeyCapTexts(doc, slot).caption;
    case labelColumn: return KeyCapTexts(doc, slot).label;
    case modeColumn: return session_.keyInAsciiMode(key) ? tr("ASCII") : tr("Scan code");
    case keyTextColumn: return KeyCapTexts(doc, slot).keyText;
    // An int length of the encoded key text, so the column sorts 9 before 10 rather than as text.
    case bytesColumn: return encodedLength(doc.keyText()[static_cast<std::size_t>(key)]);
    case comparedColumn:
        // Empty while no comparison runs, so the hidden column holds nothing.
        return session_.comparing() ? QString::fromStdString(escapeKeyText(
                                          session_.comparedTexts()[static_cast<std::size_t>(key)]))
                                    : QString();
    default: return {};
    }
}

QVariant KeyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers, other roles and sections out of range fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return tr(headers[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags KeyTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == keyTextColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool KeyTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only EditRole on the key text column of a known row is taken.
    if (role != Qt::EditRole || index.column() != keyTextColumn || index.row() >= rows_)
        return false;
    if (!edit_(index.row(), value.toString()))
        return false;
    // The whole row is announced, since the bytes column is read from the same key text that was
    // just edited.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columns - 1));
    return true;
}

void KeyTableModel::refresh() {
    const int keyCount = session_.doc().layout().keyCount();
    // A different key count resets the model, so views drop their indexes instead of reading rows
    // that no longer exist.
    if (keyCount != rows_) {
        beginResetModel();
        rows_ = keyCount;
        endResetModel();
        return;
    }
    // With no rows there is no valid last index, so nothing is emitted.
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columns - 1));
}

} // namespace vorn
