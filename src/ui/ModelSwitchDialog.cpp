// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModelSwitchDialog.h"

#include "ui/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorn {

ModelSwitchDialog::ModelSwitchDialog(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Select Keyboard"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Are you sure to select another keyboard?"), this));
    layout->addWidget(new QLabel(tr("This will clear the active template data !!!"), this));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* yes = buttons->addButton(tr("&Yes"), QDialogButtonBox::AcceptRole);
    QPushButton* no = buttons->addButton(tr("&No"), QDialogButtonBox::RejectRole);
    // No is the default button, so Enter alone rejects; only an explicit Yes lets the switch go
    // on.
    no->setDefault(true);
    // Object names let each button be found with findChild.
    yes->setObjectName("yes");
    no->setObjectName("no");
    // The button box maps Yes to accept() and No to reject() by their roles; Esc and the close box
    // reject through QDialog itself.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    keepTitleWhole(this, layout);
}

} // namespace vorn
