// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DelayTimeDialog.h"

namespace vorn {

// The spin box runs from minimum to maximum and opens at minimum, which is 1 tenth of a second.
DelayTimeDialog::DelayTimeDialog(QWidget* parent)
    : SpinValueDialog(
          {tr("Put Delay Time"), tr("&Time:"), tr(" x 0.1 second"), minimum, maximum, minimum},
          parent) {}

} // namespace vorn
