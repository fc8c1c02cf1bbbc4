// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutDialog.h"

#include "document/ProgramLicence.h"
#include "ui/ApplicationIcon.h"
#include "ui/DialogButtons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorn {

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("About Vorn"));
    auto* icon = new QLabel(this);
    // A 48 by 48 pixel picture of the application icon.
    icon->setPixmap(applicationIcon().pixmap(48, 48));
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(12);
    auto* texts = new QVBoxLayout;
    auto* name = new QLabel(QStringLiteral("Vorn"), this);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    name->setFont(nameFont);
    texts->addWidget(name);
    // %1 in versionText becomes the build's VORN_VERSION.
    texts->addWidget(new QLabel(tr(versionText).arg(QStringLiteral(VORN_VERSION)), this));
    // Plain text: the address in angle brackets is no tag. Selectable, so it can be copied.
    auto* licence = new QLabel(
        QCoreApplication::translate("vorn::AboutDialog", std::string(licenceNotice).c_str())
            .trimmed(),
        this);
    licence->setObjectName("licence");
    licence->setTextFormat(Qt::PlainText);
    licence->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addSpacing(6);
    texts->addWidget(licence);
    row->addLayout(texts, 1);
    auto* buttons = new QDialogButtonBox(this);
    // The default button, so Enter closes the dialog as accepted.
    buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    keepTitleWhole(this, layout);
}

} // namespace vorn
