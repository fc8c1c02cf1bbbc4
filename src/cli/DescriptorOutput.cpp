// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DescriptorOutput.h"

#include "document/Files.h"

#include <cerrno>
#include <unistd.h>

namespace vorn::cli {

DescriptorOutput::DescriptorOutput(int fd)
    : fd_(fd) {
    // The whole 64 KiB array is the put area, so the descriptor is written only when it fills or
    // the stream is synced.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Empties the buffer first, then stores `c` in the fresh buffer; returning eof on a failed drain
// makes the ostream set its bad state.
DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorOutput::sync() {
    return drain() ? 0 : -1;
}

// Writes out what is buffered; after a failure nothing more is written.
bool DescriptorOutput::drain() {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    if (error_ == 0 && !pending.empty() && !writeAll(fd_, pending))
        error_ = errno;
    // The put area is reset even after a failure, so later output is dropped rather than piling
    // up.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

} // namespace vorn::cli
