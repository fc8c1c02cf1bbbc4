// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShiftLevelDialog.h"

namespace vorn {

// Range 1 to 9, starting at the minimum, 1.
ShiftLevelDialog::ShiftLevelDialog(QWidget* parent)
    : SpinValueDialog(
          {tr("Put Shift Level Code"), tr("&Level No:"), tr("(1--9)"), minimum, maximum, minimum},
          parent) {}

} // namespace vorn
