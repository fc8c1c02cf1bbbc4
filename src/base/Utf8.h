// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace vorn {

// The length in bytes of the valid UTF-8 sequence at `at`, 0 when there is none (overlong
// forms, surrogates, code points past U+10FFFF and cut sequences are not valid).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

} // namespace vorn
