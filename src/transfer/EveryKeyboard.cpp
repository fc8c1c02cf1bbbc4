// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/EveryKeyboard.h"

#include <sstream>

namespace vorn {

KeyboardPaths keyboardPaths(KeyboardTransports& connection) {
    KeyboardPaths paths;
    // When no listing comes back, the result has no paths and anyDenied stays false.
    if (const auto interfaces = connection.usb().listKeyboardInterfaces())
        for (const KeyboardInterface& i : *interfaces) {
            // A denied interface is not listed, since it cannot be opened, but it is remembered.
            if (i.accessDenied)
                paths.anyDenied = true;
            else
                paths.openable.push_back(i.info.path);
        }
    return paths;
}

std::string joinedLines(const std::string& text) {
    std::string joined;
    std::istringstream in(text);
    // Spaces, tabs and carriage returns are trimmed and blank lines skipped before any separator
    // is added: "  a \r\n\n b" gives "a b".
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        const auto last = line.find_last_not_of(" \t\r");
        if (!joined.empty())
            joined += ' ';
        joined += line.substr(first, last - first + 1);
    }
    return joined;
}

} // namespace vorn
