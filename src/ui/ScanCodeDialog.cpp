// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScanCodeDialog.h"

#include "ui/DialogButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vorn {

namespace {

// The list's entries in order. The array has choiceCount slots: more initializers than that fail
// to compile, and fewer would leave trailing empty entries. The empty string here is listed as an
// empty item.
constexpr std::array<std::string_view, ScanCodeDialog::choiceCount> scanCodeChoices{
    "[F1]",
    "[F2]",
    "[F3]",
    "[F4]",
    "[F5]",
    "[F6]",
    "[F7]",
    "[F8]",
    "[F9]",
    "[F10]",
    "[F11]",
    "[F12]",
    "[ESC]",
    "[Backspace]",
    "[Tab]",
    "[CapsLock]",
    "[Enter]",
    "[Shift]",
    "[RightShift]",
    "[Ctrl]",
    "[RightCtrl]",
    "[Alt]",
    "[RightAlt]",
    "[Space]",
    "[Insert]",
    "[Delete]",
    "[Home]",
    "[End]",
    "[PageUp]",
    "[PageDown]",
    "[ArrowUp]",
    "[ArrowLeft]",
    "[ArrowRight]",
    "[ArrowDown]",
    "[NumLock]",
    "[ScrollLk]",
    "[PrintScreen]",
    "[PauseBreak]",
    "[Win]",
    "[RightWin]",
    "[Menu]",
    "[Ctrl+PauseBreak]",
    "[Ctrl+PrintScreen]",
    "[Alt+PrintScreen]",
    "[PAD0]",
    "[PAD1]",
    "[PAD2]",
    "[PAD3]",
    "[PAD4]",
    "[PAD5]",
    "[PAD6]",
    "[PAD7]",
    "[PAD8]",
    "[PAD9]",
    "[PAD+]",
    "[PAD-]",
    "[PAD*]",
    "[PAD/]",
    "[PAD.]",
    "[PADEnter]",
    "",
    "[SystemPower]",
    "[SystemSleep]",
    "[SystemWake]",
    "[Stop]",
    "[PlayPause]",
    "[Mute]",
    "[VolumeUp]",
    "[VolumeDown]",
    "[MediaSelect]",
    "[Mail]",
    "[Calculator]",
    "[MyComputer]",
    "[WWWSearch]",
    "[WWWHome]",
    "[WWWBack]",
    "[WWWForward]",
    "[WWWStop]",
    "[WWWRefresh]",
    "[WWWFavorites]",
};

// Latin-1 maps each byte to one character, so value() gives back the same bytes for a listed
// choice; toLatin1() turns typed characters outside Latin-1 into '?'.
QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

ScanCodeDialog::ScanCodeDialog(QWidget* parent)
    : QDialog(parent)
    , list_(new QComboBox(this)) {
    setWindowTitle(tr("Input Scan Code"));
    list_->setObjectName("scanCode");
    // Editable so any text can be typed; NoInsert keeps Enter from adding the typed text to the
    // list.
    list_->setEditable(true);
    list_->setInsertPolicy(QComboBox::NoInsert);
    list_->setMaxVisibleItems(16);
    for (std::string_view choice : scanCodeChoices)
        list_->addItem(latin1(choice));
    // On an editable box this sets the edit text, which value() reads.
    list_->setCurrentText(latin1(start));
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("&Scan Code:"), this);
    // The label's mnemonic, Alt+S, moves the focus to the list.
    label->setBuddy(list_);
    row->addWidget(label);
    row->addWidget(list_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(okCancelButtons(this));
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    keepTitleWhole(this, layout);
}

const std::array<std::string_view, ScanCodeDialog::choiceCount>& ScanCodeDialog::choices() {
    return scanCodeChoices;
}

std::string ScanCodeDialog::value() const {
    // The edit text, chosen or typed; it may be empty.
    return list_->currentText().toLatin1().toStdString();
}

} // namespace vorn
