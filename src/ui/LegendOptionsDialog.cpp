// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LegendOptionsDialog.h"

#include "document/SettingsStore.h"
#include "ui/DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

namespace vorn {

namespace {

// The settings section and entry under which the accepted pitch is kept between runs, stored as a
// whole number of hundredths.
constexpr std::string_view settingsSection = "Legends";
constexpr std::string_view pitchEntry = "PitchHundredths";
constexpr int hundredths = 100;

// Whole hundredths of a millimetre: 19.05 is the double vornctl reads from "19.05".
double pitchOf(int pitchHundredths) {
    // Turns a stored count back into millimetres, e.g. 1905 gives 19.05.
    return static_cast<double>(pitchHundredths) / hundredths;
}

int hundredthsOf(double pitch) {
    // Rounds to the nearest hundredth rather than truncating, e.g. 19.046 mm gives 1904.6, which
    // rounds to 1905; a truncating cast would give 1904.
    return static_cast<int>(std::lround(pitch * hundredths));
}

} // namespace

LegendOptionsDialog::LegendOptionsDialog(const LegendOptions& start, QWidget* parent)
    : QDialog(parent)
    , pitch_(new QDoubleSpinBox(this))
    , paper_(new QComboBox(this))
    , keyTexts_(new QCheckBox(tr("Print &key texts of keys without a label"), this)) {
    setWindowTitle(tr("Legend Sheet"));
    pitch_->setObjectName("pitch");
    pitch_->setDecimals(2);
    // QDoubleSpinBox clamps any value outside this range, so a start pitch out of range is shown
    // at the nearest bound.
    pitch_->setRange(minLegendPitch, maxLegendPitch);
    pitch_->setSingleStep(0.05);
    pitch_->setSuffix(tr(" mm"));
    pitch_->setValue(start.pitch);
    pitch_->setToolTip(tr("Millimetres between the left edges of two neighbouring keys"));
    paper_->setObjectName("paper");
    for (const LegendPaperName& entry : legendPapers)
        paper_->addItem(tr(entry.label.data()), static_cast<int>(entry.paper));
    paper_->setCurrentIndex(paper_->findData(static_cast<int>(start.paper)));
    keyTexts_->setObjectName("keyTexts");
    keyTexts_->setChecked(start.keyTexts);
    auto* form = new QFormLayout;
    form->addRow(tr("&Pitch:"), pitch_);
    form->addRow(tr("P&aper:"), paper_);
    form->addRow(keyTexts_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancelButtons(this));
    // The dialog keeps exactly its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    keepTitleWhole(this, layout);
}

LegendOptions LegendOptionsDialog::options() const {
    LegendOptions options;
    // The spin box value is snapped to whole hundredths, e.g. 19.054 becomes 1905 and then 19.05,
    // so what is printed matches what is stored.
    options.pitch = pitchOf(hundredthsOf(pitch_->value()));
    // Reads back the enum value stored as item data when the combo box was filled.
    options.paper = static_cast<LegendPaper>(paper_->currentData().toInt());
    options.keyTexts = keyTexts_->isChecked();
    return options;
}

void LegendOptionsDialog::accept() {
    // Commits text still being edited in the spin box before closing, so options() sees the typed
    // pitch rather than the last committed one.
    pitch_->interpretText();
    QDialog::accept();
}

LegendPaper LegendOptionsDialog::localPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? LegendPaper::letter
                                                                              : LegendPaper::a4;
}

std::optional<LegendOptions> LegendOptionsDialog::ask(SettingsStore& settings, QWidget* parent) {
    LegendOptions start;
    // A missing entry yields the default pitch in hundredths, so a first run starts from
    // LegendOptions' own pitch.
    const int kept = settings.readInt(settingsSection, pitchEntry, hundredthsOf(start.pitch));
    // A stored value outside the spin box range is ignored, and the default pitch stays.
    if (kept >= hundredthsOf(minLegendPitch) && kept <= hundredthsOf(maxLegendPitch))
        start.pitch = pitchOf(kept);
    // The paper is not remembered; every time it starts from the locale's measurement system.
    start.paper = localPaper();
    LegendOptionsDialog dialog(start, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const LegendOptions chosen = dialog.options();
    // Only the pitch is remembered, and only after OK; Cancel has already returned nothing.
    settings.writeInt(settingsSection, pitchEntry, hundredthsOf(chosen.pitch));
    return chosen;
}

} // namespace vorn
