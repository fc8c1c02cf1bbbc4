// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/TemplateDifferences.h"

#include <array>
#include <utility>

namespace vorn {

namespace {

// The keyboard and card reader settings: the bytes after the key area but the block index.
constexpr std::array<std::pair<std::size_t, std::size_t>, 2> settingsRanges{
    {{offsets::track1Prefix, offsets::blockIndex}, {offsets::interCharDelay, imageSize}}};

} // namespace

// Keys are compared by number over all 176, and each one that differs is kept with both texts.
// Then the two settings ranges are walked byte by byte in offset order. This skips the key area
// and the ten block index bytes that lie between the two ranges.
TemplateDifferences TemplateDifferences::between(const KeyTexts& aTexts,
                                                 const TemplateImage& aImage,
                                                 const KeyTexts& bTexts,
                                                 const TemplateImage& bImage) {
    TemplateDifferences differences;
    for (int key = 0; key < keyNumberCount; ++key) {
        const auto at = static_cast<std::size_t>(key);
        if (aTexts[at] != bTexts[at])
            differences.keys.push_back({key, aTexts[at], bTexts[at]});
    }
    for (const auto& [begin, end] : settingsRanges)
        for (std::size_t offset = begin; offset < end; ++offset)
            if (aImage[offset] != bImage[offset])
                differences.settings.push_back({offset, aImage[offset], bImage[offset]});
    return differences;
}

std::string TemplateDifferences::hexByte(std::uint8_t byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    // The high nibble picks the first digit and the low nibble the second, so 0x3A gives "3a" and
    // 0x05 gives "05": always two characters.
    return {digits[byte >> 4], digits[byte & 0x0F]};
}

} // namespace vorn
