// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/SharedOptions.h"

#include <charconv>

namespace vorn {

std::optional<int> modelIdOption(std::string_view text) {
    int id = 0;
    const char* end = text.data() + text.size();
    // from_chars takes an optional minus sign but no spaces or '+', and reports an error on empty
    // text or a value out of range.
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    // The whole text must be read, so trailing characters such as "2013x" are rejected.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return id;
}

std::optional<bool> driverPortOption(std::string_view text) {
    // The match is exact and case-sensitive.
    if (text == "driver")
        return true;
    if (text == "usb")
        return false;
    return std::nullopt;
}

} // namespace vorn
