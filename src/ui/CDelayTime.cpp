// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CDelayTime.h"

namespace vorn {

// Passes the title, the label and the unit suffix, then this class's range, with the minimum given
// again last.
CDelayTime::CDelayTime(QWidget* parent)
    : CSpinValueDialog(
          {tr("Put Delay Time"), tr("&Time:"), tr(" x 0.1 second"), minimum, maximum, minimum},
          parent) {}

} // namespace vorn
