// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace vorn {

// Draws a cell as usual, with the first place where the search text stands in it (in any
// case) marked by a coloured background.
class MatchHighlightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setSearchText(const QString& text) { search_ = text; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QString search_;
};

} // namespace vorn
