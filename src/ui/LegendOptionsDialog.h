// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/LegendOptions.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace vorn {

class SettingsStore;

// The legend sheet's options before Print Legends and Export Legends as PDF: the pitch, the
// paper and whether keys without a label show their key texts, as vornctl legend takes them.
class LegendOptionsDialog : public QDialog {
    Q_OBJECT
public:
    LegendOptionsDialog(const LegendOptions& start, QWidget* parent);

    // What the dialog shows; the pitch in whole hundredths of a millimetre, as typed.
    LegendOptions options() const;

    void accept() override;

    // Asks, starting from the remembered pitch and the locale's paper; the accepted pitch is
    // remembered. Nothing on Cancel.
    static std::optional<LegendOptions> ask(SettingsStore& settings, QWidget* parent);
    // Letter where the locale measures in inches (the US), else A4.
    static LegendPaper localPaper();

private:
    QDoubleSpinBox* pitch_;
    QComboBox* paper_;
    QCheckBox* keyTexts_;
};

} // namespace vorn
