// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AsciiCodeDialog.h"

#include "document/UserMessages.h"
#include "ui/DialogButtons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cctype>

namespace vorn {

namespace {

// The cap stops parsing and also gives the range in the message for text that is no number at all.
// So "abc" and "300" both get the message for 0 to 255.
constexpr int byteMaximum = 255;

// The byte a decimal text names: digits only, blanks around them allowed; nothing for any
// other text and for a number above 255.
std::optional<int> parseByte(const std::string& text) {
    // Only spaces and tabs count as blanks. A text of blanks alone has no first character to read
    // and is refused.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    int value = 0;
    for (auto i = first; i <= last; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // The check runs after each digit, so a long run of digits stops before int can overflow.
        // For example, "2560" is refused at 256.
        if (value > byteMaximum)
            return std::nullopt;
    }
    return value;
}

std::string rangeMessage(int low, int high) {
    return QCoreApplication::translate("vorn::AsciiCodeDialog",
                                       "Enter an integer between %1 and %2.")
        .arg(low)
        .arg(high)
        .toStdString();
}

} // namespace

AsciiCodeDialog::AsciiCodeDialog(UserMessages& messages, QWidget* parent)
    : QDialog(parent)
    , messages_(messages)
    , box_(new QLineEdit(QString::number(start), this)) {
    setWindowTitle(tr("Input ASCII Code"));
    box_->setObjectName("code");
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("&ASCII code:"), this);
    label->setBuddy(box_);
    row->addWidget(label);
    row->addWidget(box_);
    row->addWidget(new QLabel("(1--240)", this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(okCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    keepTitleWhole(this, layout);
    box_->selectAll();
}

std::optional<std::string> AsciiCodeDialog::refusal(const std::string& text) {
    const std::optional<int> code = parseByte(text);
    if (!code)
        return rangeMessage(0, byteMaximum);
    // A byte outside the dialog's own range gets that range in its message. For example, "0" or
    // "250" gives "between 1 and 240", while "abc" gets 0 to 255.
    if (*code < minimum || *code > maximum)
        return rangeMessage(minimum, maximum);
    return std::nullopt;
}

void AsciiCodeDialog::accept() {
    // Characters outside Latin-1 do not survive toLatin1 as digits, so they are refused like any
    // other non-digit.
    const std::string text = box_->text().toLatin1().toStdString();
    if (const std::optional<std::string> message = refusal(text)) {
        messages_.showMessage(*message);
        box_->setFocus();
        box_->selectAll();
        return;
    }
    // refusal found nothing to refuse, so parseByte succeeded on this same text and the
    // dereference holds.
    value_ = *parseByte(text);
    QDialog::accept();
}

} // namespace vorn
