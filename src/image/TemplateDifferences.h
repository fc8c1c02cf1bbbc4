// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/TemplateImage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

// How two templates differ, as vornctl diff and the editor's comparison show it: the keys
// whose texts differ, in key number order, then the keyboard and card reader settings bytes
// that differ (not the block index, which follows from the key area).
struct TemplateDifferences {
    struct Key {
        int key;
        std::string a;
        std::string b;
    };
    struct Byte {
        std::size_t offset;
        std::uint8_t a;
        std::uint8_t b;
    };

    std::vector<Key> keys;
    std::vector<Byte> settings;

    bool empty() const { return keys.empty() && settings.empty(); }
    // Template A (its key texts and image) against template B.
    static TemplateDifferences between(const KeyTexts& aTexts, const TemplateImage& aImage,
                                       const KeyTexts& bTexts, const TemplateImage& bImage);
    // A settings byte as two lower-case hex digits.
    static std::string hexByte(std::uint8_t byte);
};

} // namespace vorn
