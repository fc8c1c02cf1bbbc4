// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/TemplateImage.h"

#include <algorithm>
#include <cstring>

namespace vorn {

namespace {

// Counts the 0x00 bytes, sixteen at a time in byte-wide counters (the compiler's vector
// types, one instruction a compare); `size` is a multiple of 16.
std::size_t zeroBytes(const std::uint8_t* bytes, std::size_t size) {
    using Lanes = std::uint8_t __attribute__((vector_size(16)));
    Lanes zeros{}; // each lane counts at most size / 16 < 256
    for (std::size_t i = 0; i < size; i += sizeof(Lanes)) {
        Lanes lanes;
        std::memcpy(&lanes, bytes + i, sizeof lanes);
        zeros -= reinterpret_cast<Lanes>(lanes == 0); // a match is all ones: minus one
    }
    std::size_t count = 0;
    for (std::size_t lane = 0; lane < sizeof(Lanes); ++lane)
        count += zeros[lane];
    return count;
}
// The key area's 1968 bytes are 123 steps of 16, so each lane of zeroBytes counts at most 123 and
// never wraps.
static_assert(offsets::keyAreaSize % 16 == 0 && offsets::keyAreaSize / 16 < 256);

} // namespace

// Only model 2013 is touched; when both keys are empty, copying 121 into 160 leaves both empty.
void pairModelKeys(KeyTexts& keyText, int modelId) {
    if (modelId != pairedModelId)
        return;
    if (!keyText[pairedKeyPrimary].empty())
        keyText[pairedKeySecondary] = keyText[pairedKeyPrimary];
    else
        keyText[pairedKeyPrimary] = keyText[pairedKeySecondary];
}

// The image starts all zero, so the key area holds 1968 0x00 bytes, enough for the 176 terminators
// validateImage asks for. Card reader models fill the 64 bytes from 1968 to 2031 with 0xFF, and
// the delay of 2 lies in the 1 to 250 range validateImage accepts.
TemplateImage newTemplateImage(int modelId) {
    TemplateImage image{};
    if (isCardReaderModel(modelId)) {
        std::fill_n(image.begin() + offsets::track1Prefix, cardReaderAreaSize, 0xFF);
        image[offsets::featureFlags] = 0xEA;
        image[offsets::optionFlags] = 0xD6;
    } else {
        image[offsets::featureFlags] = 0xE0;
        image[offsets::optionFlags] = 0x9E;
    }
    image[offsets::interCharDelay] = 0x02;
    std::copy(imageSignature.begin(), imageSignature.end(), image.begin() + offsets::signature);
    return image;
}

ImageCheck validateImage(const TemplateImage& image) {
    const bool signatureOk = std::equal(imageSignature.begin(), imageSignature.end(),
                                        image.begin() + offsets::signature);
    const std::uint8_t delay = image[offsets::interCharDelay];
    if (!signatureOk || delay == 0 || delay > 250)
        return ImageCheck::corrupted;
    // Each of the 176 records ends in a 0x00, so fewer zeros than that cannot hold every record;
    // more are accepted.
    if (zeroBytes(image.data() + offsets::keyArea, offsets::keyAreaSize) <
        static_cast<std::size_t>(keyNumberCount))
        return ImageCheck::wrongKeyNumber;
    return ImageCheck::valid;
}

std::string_view imageCheckMessage(ImageCheck check) {
    switch (check) {
    case ImageCheck::corrupted: return corruptedImageMessage;
    case ImageCheck::wrongKeyNumber: return wrongKeyNumberMessage;
    case ImageCheck::valid: break;
    }
    return {};
}

// Low byte first: offset 300 (0x012C) is stored as 0x2C then 0x01. Entry 4 fills bytes 2040 and
// 2041, just before the delay byte.
void storeBlockIndexEntry(TemplateImage& image, std::size_t entry, std::size_t offset) {
    image[offsets::blockIndex + 2 * entry] = static_cast<std::uint8_t>(offset & 0xFF);
    image[offsets::blockIndex + 2 * entry + 1] = static_cast<std::uint8_t>(offset >> 8);
}

// Leading zeros pass, so "007" gives 7; "176" is refused, and three digits at most keep the value
// within 999.
std::optional<int> parseKeyNumber(std::string_view field) {
    if (field.empty() || field.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value >= keyNumberCount)
        return std::nullopt;
    return value;
}

} // namespace vorn
