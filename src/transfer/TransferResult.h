// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/TemplateImage.h"

#include <string>

namespace vorn {

// How a transfer between a keyboard and a template ended and what it gave.
struct TransferResult {
    enum class End {
        none,     // no transfer has ended yet
        read,     // every package read: `image` holds them
        written,  // every package written and acknowledged: `image` holds what was sent
        verified, // the read-back of a write gave `image`, the bytes sent, back
        failed,   // stopped before its end, by a failure (`message`) or by the user
    };

    End end = End::none;
    bool reading = false;  // the transfer was a read (a read-back too)
    bool readBack = false; // it read back what a write had sent
    TemplateImage image{};
    int package = 0;       // failed: the package it stopped at, or the first that differs
    std::string message{}; // failed: what the user was told; empty when stopped by the user

    bool completed() const { return end != End::none && end != End::failed; }
};

} // namespace vorn
