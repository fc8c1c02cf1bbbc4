// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/CodePage437.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

using namespace std::string_view_literals;

TEST(CodePage437, TextToBytesLeavesOutWhatNoByteShows) {
    struct Case {
        std::u32string_view text;
        std::string_view bytes;
        int leftOut;
    };
    const Case cases[] = {
        {U"a\tZ\x7f", "a\tZ\x7f"sv, 0},       // below 0x80 as it is
        {U"é│ ☺⌂", "\x82\xB3 \x01\x7F"sv, 0}, // glyphs, of control bytes too
        {U"5 € 🙂x", "5  x"sv, 2},        // neither has a byte
        {U"\u00A0", ""sv, 1},                 // 0xFF's blank is a plain one
    };
    for (const Case& c : cases) {
        int leftOut = -1;
        EXPECT_EQ(unicodeToOem(c.text, leftOut), c.bytes);
        EXPECT_EQ(leftOut, c.leftOut);
    }
}

// Every byte but the blanks 0 and 0xFF comes back from its glyph.
TEST(CodePage437, GlyphsComeBackAsTheirBytes) {
    std::string bytes;
    for (int byte = 1; byte < 0xFF; ++byte)
        bytes += static_cast<char>(byte);
    const std::u16string glyphs = oemToGlyphs(bytes);
    int leftOut = -1;
    EXPECT_EQ(unicodeToOem(std::u32string(glyphs.begin(), glyphs.end()), leftOut), bytes);
    EXPECT_EQ(leftOut, 0);
}

TEST(CodePage437, BytesAsGlyphsPlainTextAndUtf8) {
    const std::string_view bytes = "\x00\x01\x0d\x9d\xf8 A\xff"sv;
    EXPECT_EQ(oemToGlyphs(bytes), u" ☺♪¥° A ");
    EXPECT_EQ(oemToPlainText(bytes), u"\x00\x01\x0d¥° A "sv);
    EXPECT_EQ(oemToUtf8(bytes), reinterpret_cast<const char*>(u8" ☺♪¥° A "));
}

} // namespace
} // namespace vorn
