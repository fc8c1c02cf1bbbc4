// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LabelFit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

// U+2026, the single-character horizontal ellipsis.
const QChar ellipsis(0x2026);

// How many lines of `metrics` stand in `height`: the first takes its full height, each next
// one line spacing.
int linesWithin(const QFontMetricsF& metrics, double height) {
    // A box shorter than one line holds no lines at all; elide() still keeps one.
    if (height < metrics.height())
        return 0;
    // With height 40, line height 14 and line spacing 15: 1 + floor(26 / 15) = 2 lines.
    return 1 + int(std::floor((height - metrics.height()) / metrics.lineSpacing()));
}

} // namespace

LabelFit::LabelFit(const QFont& font, const QPaintDevice* device, LabelSizes sizes)
    : font_(font)
    , device_(device)
    , sizes_(sizes) {}

QFont LabelFit::sized(double size) const {
    QFont font = font_;
    // Pixel sizes are truncated to whole pixels, so 11.5 draws at 11.
    if (sizes_.pixels)
        font.setPixelSize(int(size));
    else
        font.setPointSizeF(size);
    return font;
}

FittedLabel LabelFit::fit(const QString& text, QSizeF box) const {
    return fitAt(text, box, largestFit(text, box));
}

double LabelFit::largestFit(const QString& text, QSizeF box) const {
    // The loop stops before reaching smallest, so smallest is returned untested. With the defaults
    // 11, 5 and 0.5 it tries 11, 10.5, …, 5.5.
    for (double size = sizes_.largest; size > sizes_.smallest; size -= sizes_.step) {
        const QFont font = sized(size);
        if (fits(wrap(text, font, box.width()), font, box))
            return size;
    }
    return sizes_.smallest;
}

FittedLabel LabelFit::fitAt(const QString& text, QSizeF box, double size) const {
    const QFont font = sized(size);
    QStringList lines = wrap(text, font, box.width());
    // When the wrap fits, the lines are returned as wrapped; otherwise they are cut to the box.
    if (fits(lines, font, box))
        return {font, lines};
    return {font, elide(lines, font, box)};
}

// Greedy: each line of the text takes as many words as fit; a word wider than the box stays
// on a line of its own.
QStringList LabelFit::wrap(const QString& text, const QFont& font, double width) const {
    const QFontMetricsF metrics(font, device_);
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        // SkipEmptyParts collapses runs of spaces. An empty paragraph still adds one empty line
        // through the append after the loop.
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            // The first word of a line is taken even when it is too wide, so no word is dropped.
            // fits() then rejects that size.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.append(line);
    }
    return lines;
}

bool LabelFit::fits(const QStringList& lines, const QFont& font, QSizeF box) const {
    const QFontMetricsF metrics(font, device_);
    if (lines.size() > linesWithin(metrics, box.height()))
        return false;
    return std::ranges::all_of(
        lines, [&](const QString& line) { return metrics.horizontalAdvance(line) <= box.width(); });
}

QStringList LabelFit::elide(QStringList lines, const QFont& font, QSizeF box) const {
    const QFontMetricsF metrics(font, device_);
    // At least one line is kept, even when the box is shorter than a line.
    const int room = std::max(1, linesWithin(metrics, box.height()));
    if (lines.size() > room) {
        lines.resize(room);
        // The ellipsis marks the dropped lines on the last kept line. If that makes the line too
        // wide, the elidedText below cuts it again.
        lines.back() += ellipsis;
    }
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, box.width());
    return lines;
}

void drawFitted(QPainter& painter, const QRectF& area, const FittedLabel& label) {
    const QFontMetricsF metrics(label.font, painter.device());
    // The block is one full line height plus one line spacing per further line, the same measure
    // linesWithin uses.
    const double height = metrics.height() + (label.lines.size() - 1) * metrics.lineSpacing();
    // This is the first baseline: the top of the vertically centred block plus the ascent.
    double baseline = area.center().y() - height / 2 + metrics.ascent();
    painter.setFont(label.font);
    for (const QString& line : label.lines) {
        const double left = area.center().x() - metrics.horizontalAdvance(line) / 2;
        painter.drawText(QPointF(left, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

} // namespace vorn
