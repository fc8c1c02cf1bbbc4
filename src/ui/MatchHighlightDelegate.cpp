// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MatchHighlightDelegate.h"

#include <QApplication>
#include <QPainter>

namespace vorn {

namespace {

// Fixed colours rather than the palette's, so the match is marked the same way in every style; the
// matched letters are always drawn black on this background, whether or not the cell is selected.
const QColor matchBackground(255, 214, 0);
const QColor matchText(Qt::black);

} // namespace

void MatchHighlightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    // -1 means nothing to mark, and an empty search text marks nothing. Case is ignored: searching
    // "if" in "SHIFT" gives 2.
    const qsizetype at =
        search_.isEmpty() ? -1 : cell.text.indexOf(search_, 0, Qt::CaseInsensitive);
    if (at < 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The style draws the cell's background, selection and icon with the text emptied; the text is
    // then drawn here by hand in three pieces.
    const QString text = cell.text;
    cell.text.clear();
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget)
                          .adjusted(margin, 0, -margin, 0);
    const QFontMetrics metrics(cell.font);
    const int width = metrics.horizontalAdvance(text);
    // Only right alignment is checked: with the box's right edge at 199 and a text 50 wide, the
    // text starts at 150; any other alignment starts at the box's left edge.
    const int left = cell.displayAlignment & Qt::AlignRight ? box.right() + 1 - width : box.left();
    const int top = box.top() + (box.height() - metrics.height()) / 2;
    const QString before = text.left(at);
    const QString match = text.mid(at, search_.size());
    // For "Shift" and "if", at is 2: the text before is "Sh", and the mark starts that far right
    // of `left` and is as wide as "if".
    const int matchLeft = left + metrics.horizontalAdvance(before);
    const int matchWidth = metrics.horizontalAdvance(match);

    painter->save();
    // The clip keeps text and mark inside the cell's text box, however long the text is.
    painter->setClipRect(box);
    painter->setFont(cell.font);
    painter->fillRect(QRect(matchLeft, top, matchWidth, metrics.height()), matchBackground);
    const bool selected = cell.state & QStyle::State_Selected;
    painter->setPen(selected ? cell.palette.highlightedText().color()
                             : cell.palette.text().color());
    const int baseline = top + metrics.ascent();
    painter->drawText(left, baseline, before);
    painter->drawText(matchLeft + matchWidth, baseline, text.mid(at + search_.size()));
    painter->setPen(matchText);
    painter->drawText(matchLeft, baseline, match);
    painter->restore();
}

} // namespace vorn
