// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CShiftLevel.h"

namespace vorn {

// Passes the title, the label and a fixed "(1--9)" hint, then this class's minimum and maximum,
// with the minimum repeated last.
CShiftLevel::CShiftLevel(QWidget* parent)
    : CSpinValueDialog(
          {tr("Put Shift Level Code"), tr("&Level No:"), tr("(1--9)"), minimum, maximum, minimum},
          parent) {}

} // namespace vorn
