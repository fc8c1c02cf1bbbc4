// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/TemplateImage.h"

#include <array>
#include <cstddef>
#include <string>

namespace vorn {

// Decodes the record that starts at `pos` and leaves `pos` after the record's 0x00.
// Never reads beyond the image: its end ends a record as a 0x00 would.
std::string decodeRecord(const TemplateImage& image, std::size_t& pos);

// The key area's records as stored, by record number: each record's content bytes and the
// text they decode to. A record is kept only when its bytes alone make it (a 0x00 within the
// key area ends it, none inside); another is left empty and so never reused.
struct StoredRecords {
    std::array<std::string, keyNumberCount> bytes;
    std::array<std::string, keyNumberCount> texts;
};

// Replaces all 176 key texts from the image's key area, then pairs model 2013's keys; with
// `stored`, keeps the records as stored on the way.
void decodeImage(const TemplateImage& image, int modelId, KeyTexts& keyText,
                 StoredRecords* stored = nullptr);

} // namespace vorn
