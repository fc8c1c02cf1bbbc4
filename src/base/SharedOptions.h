// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace vorn {

// The values of the options `vorn` and `vornctl` both take.

// --model ID: a whole number (whether the model is known is the program's question).
std::optional<int> modelIdOption(std::string_view text);

// --simulate-port usb|driver: true for the simulated driver, nothing for any other word.
std::optional<bool> driverPortOption(std::string_view text);
constexpr std::string_view driverPortError = "--simulate-port takes usb or driver";

} // namespace vorn
