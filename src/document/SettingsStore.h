// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vorn {

// The per-user settings store: QSettings of the organization and application "Vorn"
// (on Linux ~/.config/Vorn/Vorn.conf).
class SettingsStore {
public:
    // A read-only store reads the file and never writes it: what is stored is dropped.
    enum class Access { readWrite, readOnly };
    explicit SettingsStore(Access access = Access::readWrite)
        : access_(access) {}

    // The integer under section/entry, or `fallback` when none is stored or it is no integer.
    int readInt(std::string_view section, std::string_view entry, int fallback) const;
    // Stores the integer; returns false when the store could not be written.
    bool writeInt(std::string_view section, std::string_view entry, int value);
    // The bytes under section/entry; empty when none are stored.
    std::string readBytes(std::string_view section, std::string_view entry) const;
    bool writeBytes(std::string_view section, std::string_view entry, std::string_view bytes);

private:
    // Whether a write goes to the file.
    bool writable() const;

    Access access_;
};

} // namespace vorn
