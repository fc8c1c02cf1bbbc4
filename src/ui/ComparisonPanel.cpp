// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ComparisonPanel.h"

#include "editor/EditorSession.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vorn {

ComparisonPanel::ComparisonPanel(const EditorSession& session, QWidget* parent)
    : QDockWidget(tr("Comparison"), parent)
    , session_(session)
    , summary_(new QLabel(this))
    , settings_(new QPlainTextEdit(this)) {
    setObjectName("comparison");
    summary_->setObjectName("summary");
    summary_->setWordWrap(true);
    settings_->setObjectName("settings");
    settings_->setReadOnly(true);
    settings_->setAccessibleName(tr("Settings bytes that differ"));
    // The box is high enough for six lines, plus 12 px for its frame and margins.
    settings_->setMaximumHeight(settings_->fontMetrics().lineSpacing() * 6 + 12);
    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(summary_);
    layout->addWidget(settings_);
    setWidget(contents);
    // Starts hidden; follow shows the panel only while the session compares.
    hide();
}

void ComparisonPanel::follow() {
    if (!session_.comparing()) {
        hide();
        return;
    }
    // The differences are fetched once, and both the summary and the lines use this copy.
    const TemplateDifferences differences = session_.differences();
    QStringList lines;
    // Each line is the offset, then the hex byte of this template, then the compared one's,
    // separated by TABs. For example, offset 17 gives a line that starts "17\t".
    for (const TemplateDifferences::Byte& byte : differences.settings)
        lines << QString("%1\t%2\t%3")
                     .arg(byte.offset)
                     .arg(QString::fromStdString(TemplateDifferences::hexByte(byte.a)),
                          QString::fromStdString(TemplateDifferences::hexByte(byte.b)));
    // %1 appears twice in the text, and arg fills both places with the compared name: once after
    // "Compared with" and once as the last column's heading.
    summary_->setText(
        tr("Compared with %1: %2 keys and %3 settings bytes differ (offset, "
           "this template, %1)")
            .arg(QFile::decodeName(QByteArray::fromStdString(session_.comparedName())))
            .arg(differences.keys.size())
            .arg(differences.settings.size()));
    // This replaces the whole list, so no line is left over from an earlier comparison.
    settings_->setPlainText(lines.join('\n'));
    show();
}

QString ComparisonPanel::summary() const {
    return summary_->text();
}

QString ComparisonPanel::settingsLines() const {
    return settings_->toPlainText();
}

} // namespace vorn
