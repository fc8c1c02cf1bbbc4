// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorn {

// Where the keyboard was found; the values are the port numbers the editor has always shown
// and tested.
enum PortKind : int { noPort = -1, driverPort = 0, usbPort = 5 };

} // namespace vorn
