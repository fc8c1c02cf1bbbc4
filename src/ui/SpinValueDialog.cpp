// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpinValueDialog.h"

#include "ui/DialogButtons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vorn {

SpinValueDialog::SpinValueDialog(const Setup& setup, QWidget* parent)
    : QDialog(parent)
    , spin_(new QSpinBox(this)) {
    setWindowTitle(setup.title);
    // The range is set before the value, since setValue clamps into the current range: a start of
    // 5 with the default range 0 to 99 stays 5, and a start outside the new range would be clamped
    // to its nearest end.
    spin_->setRange(setup.minimum, setup.maximum);
    spin_->setValue(setup.start);
    spin_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin_->setObjectName("value");
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(setup.label, this);
    label->setBuddy(spin_);
    row->addWidget(label);
    row->addWidget(spin_);
    row->addWidget(new QLabel(setup.note, this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(okCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    keepTitleWhole(this, layout);
}

int SpinValueDialog::value() const {
    return spin_->value();
}

void SpinValueDialog::accept() {
    // Commits text still being typed before closing, so value() after OK returns what the box
    // shows rather than the last committed value.
    spin_->interpretText();
    QDialog::accept();
}

} // namespace vorn
