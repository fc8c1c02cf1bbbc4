// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/KeyboardTransports.h"

#include <string>
#include <vector>

namespace vorn {

// The keyboards a transfer to every keyboard goes to: the interfaces with the keyboard's
// identity, in the order the system lists them.
struct KeyboardPaths {
    std::vector<std::string> openable;
    bool anyDenied = false; // one may not be opened for lack of permission
};

KeyboardPaths keyboardPaths(KeyboardTransports& connection);

// The lines of `text` without their surrounding blanks, empty ones left out, joined by a space:
// one keyboard's messages on one line.
std::string joinedLines(const std::string& text);

} // namespace vorn
