// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyLabelDialog.h"

#include "document/KeyCapLabels.h"
#include "ui/DialogButtons.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorn {

// Lets the user edit one key cap's label in a fixed-size, non-wrapping text box sized to the
// sheet's line limits. Each change of the text runs checkLabel, which passes the typed text
// through keptLabel and labelProblem. Any problem is shown in red under the box, and OK is enabled
// only when there is none. The caller reads the result through label() once the dialog has closed.
KeyLabelDialog::KeyLabelDialog(const QString& caption, const std::string& label, QWidget* parent)
    : QDialog(parent)
    , text_(new QPlainTextEdit(QString::fromStdString(label), this))
    , problem_(new QLabel(this)) {
    setWindowTitle(tr("Key Label"));
    text_->setObjectName("label");
    text_->setTabChangesFocus(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Room for three full lines, as the sheet prints them.
    const QFontMetrics metrics(text_->font());
    // Width of maxLabelLineLength + 2 'M' characters. Height of maxLabelLines line spacings plus
    // both frames and 12 pixels: with a spacing of 15, a frame of 1 and 3 lines, that is 45 + 2 +
    // 12 = 59 pixels.
    text_->setFixedSize(metrics.horizontalAdvance(QString(maxLabelLineLength + 2, 'M')),
                        metrics.lineSpacing() * maxLabelLines + 2 * text_->frameWidth() + 12);
    // Selected so that typing replaces the whole old label at once.
    text_->selectAll();
    problem_->setObjectName("problem");
    problem_->setStyleSheet("color: #b00000");
    auto* buttons = okCancelButtons(this);
    // The button must carry the object name "ok", because checkLabel uses ok_ without checking it
    // for null.
    ok_ = buttons->findChild<QPushButton*>("ok");
    auto* layout = new QVBoxLayout(this);
    auto* prompt =
        new QLabel(tr("&Label of the key %1, printed on its cap (up to %2 lines of %3 characters):")
                       .arg(caption)
                       .arg(maxLabelLines)
                       .arg(maxLabelLineLength),
                   this);
    prompt->setBuddy(text_);
    layout->addWidget(prompt);
    layout->addWidget(text_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    // The dialog takes the size its contents ask for and cannot be resized around the fixed text
    // box.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    keepTitleWhole(this, layout);
    connect(text_, &QPlainTextEdit::textChanged, this, &KeyLabelDialog::checkLabel);
    // Run once here so that a label which already cannot be kept disables OK from the start.
    checkLabel();
}

std::string KeyLabelDialog::label() const {
    return text_->toPlainText().toStdString();
}

void KeyLabelDialog::checkLabel() {
    const auto problem = labelProblem(keptLabel(label()));
    problem_->setText(
        problem ? tr("This label cannot be kept: %1").arg(QString::fromStdString(*problem))
                : QString());
    ok_->setEnabled(!problem);
}

} // namespace vorn
