// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyboardPropertiesDialog.h"

#include "document/TemplateDocument.h"
#include "editor/PropertyCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vorn {

// Shows a KeyboardProperties in check boxes, drop-down lists and a spin box, and reads the values
// back. The constructor keeps a copy in loaded_. layOut then calls the make functions, which
// create each control and fill it from that copy. properties() starts from the same copy, so any
// member without a control comes back unchanged. askKeyboardProperties runs the dialog modally and
// returns the read values only when OK closed it.
KeyboardPropertiesDialog::KeyboardPropertiesDialog(const KeyboardProperties& properties,
                                                   QWidget* parent)
    : QDialog(parent)
    , loaded_(properties) {
    setWindowTitle(tr("Config KB properties"));
    layOut();
}

QCheckBox* KeyboardPropertiesDialog::addCheckBox(const char* name, const QString& text,
                                                 bool checked) {
    auto* box = new QCheckBox(text, this);
    // The object name lets each control be found by name. The box belongs to the dialog and is
    // placed by the caller.
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// A drop-down list with its items in the given order.
QComboBox* KeyboardPropertiesDialog::addList(const char* name,
                                             std::initializer_list<const char*> items, int index) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    // Items are translated one by one and keep the given order, so a stored index picks the same
    // item; for example, baud index 2 is "9600".
    for (const char* item : items)
        list->addItem(tr(item));
    list->setCurrentIndex(index);
    return list;
}

QGroupBox* KeyboardPropertiesDialog::makeConfigGroup() {
    auto* group = new QGroupBox(tr("Config"), this);
    auto* column = new QVBoxLayout(group);
    oposJpos_ = addCheckBox("oposJpos", tr("OPOS/JPOS"), loaded_.oposJpos);
    column->addWidget(oposJpos_);
    return group;
}

QGroupBox* KeyboardPropertiesDialog::makeFeatureGroup() {
    auto* group = new QGroupBox(tr("Keyboard features"), this);
    auto* column = new QVBoxLayout(group);
    sendBreakCode_ = addCheckBox("sendBreakCode", tr("Send break-code for scan code mode key"),
                                 loaded_.sendBreakCode);
    beepOnKey_ = addCheckBox("beepOnKey", tr("Enable beeping when a key typed"), loaded_.beepOnKey);
    noBeepUndefined_ = addCheckBox("noBeepUndefined", tr("No beeping if a key is not defined"),
                                   loaded_.noBeepUndefined);
    translateSet2_ = addCheckBox("translateSet2", tr("Translate scan code set#2 for PC/AT"),
                                 loaded_.translateSet2);
    altNumber_ =
        addCheckBox("altNumber", tr("Use <Alt>+number key to make ASCII code"), loaded_.altNumber);
    typematicScan_ =
        addCheckBox("typematicScan", tr("Enable typematic for scan code"), loaded_.typematicScan);
    typematicAscii_ = addCheckBox("typematicAscii", tr("Enable typematic for ASCII code"),
                                  loaded_.typematicAscii);
    for (QCheckBox* box : {sendBreakCode_, beepOnKey_, noBeepUndefined_, translateSet2_, altNumber_,
                           typematicScan_, typematicAscii_})
        column->addWidget(box);

    delay_ = new QSpinBox(this);
    delay_->setObjectName("interCharDelay");
    // The spin box clamps a loaded value outside this range, so properties() returns the clamped
    // value rather than the loaded one.
    delay_->setRange(minInterCharDelay, maxInterCharDelay);
    delay_->setValue(loaded_.interCharDelay);
    auto* delayRow = new QHBoxLayout;
    delayRow->addWidget(delay_);
    delayRow->addWidget(new QLabel(tr("Inter-character delay(mS)"), this));
    delayRow->addStretch();
    column->addLayout(delayRow);
    return group;
}

// Shown and enabled only while the last detection found no USB keyboard on a serial port model.
QGroupBox* KeyboardPropertiesDialog::makeSerialGroup() {
    serialGroup_ = new QGroupBox(tr("RS232 port"), this);
    serialGroup_->setObjectName("serialGroup");
    auto* column = new QVBoxLayout(serialGroup_);
    usePort_ = addCheckBox("usePort", tr("Use port"), loaded_.usePort);
    baud_ = addList("baudRate", {"2400", "4800", "9600", "19200"}, loaded_.baudIndex);
    // Marked with QT_TR_NOOP only so they are found for translation; addList translates them when
    // it adds them.
    parity_ = addList("parity", {QT_TR_NOOP("NONE"), QT_TR_NOOP("EVEN"), QT_TR_NOOP("ODD")},
                      loaded_.parityIndex);
    bits_ = addList("bitNumber", {QT_TR_NOOP("7 Bits"), QT_TR_NOOP("8 Bits")}, loaded_.bitsIndex);
    column->addWidget(usePort_);
    column->addWidget(new QLabel(tr("Baud rate:"), this));
    column->addWidget(baud_);
    column->addWidget(new QLabel(tr("Parity check:"), this));
    column->addWidget(parity_);
    column->addWidget(new QLabel(tr("Bit number:"), this));
    column->addWidget(bits_);
    column->addStretch();
    // The group's controls exist and are read even while the group is hidden, so properties()
    // returns the port fields unchanged from loaded_ then.
    serialGroup_->setEnabled(loaded_.showSerial);
    serialGroup_->setVisible(loaded_.showSerial);
    return serialGroup_;
}

void KeyboardPropertiesDialog::layOut() {
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeConfigGroup(), 0, 0, Qt::AlignLeft);
    grid->addWidget(buttons, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(makeFeatureGroup(), 1, 0);
    grid->addWidget(makeSerialGroup(), 1, 1);
    // The dialog takes the size its layout asks for and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

KeyboardProperties KeyboardPropertiesDialog::properties() const {
    // Starting from the loaded copy keeps members that have no control here, such as showSerial.
    KeyboardProperties p = loaded_;
    p.sendBreakCode = sendBreakCode_->isChecked();
    p.beepOnKey = beepOnKey_->isChecked();
    p.noBeepUndefined = noBeepUndefined_->isChecked();
    p.translateSet2 = translateSet2_->isChecked();
    p.typematicScan = typematicScan_->isChecked();
    p.typematicAscii = typematicAscii_->isChecked();
    p.altNumber = altNumber_->isChecked();
    p.oposJpos = oposJpos_->isChecked();
    p.usePort = usePort_->isChecked();
    p.baudIndex = baud_->currentIndex();
    p.parityIndex = parity_->currentIndex();
    p.bitsIndex = bits_->currentIndex();
    p.interCharDelay = delay_->value();
    return p;
}

std::optional<KeyboardProperties> askKeyboardProperties(const KeyboardProperties& shown,
                                                        QWidget* parent) {
    KeyboardPropertiesDialog dialog(shown, parent);
    // Cancel, Esc and the close box all reject, which gives no properties.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.properties();
}

} // namespace vorn
