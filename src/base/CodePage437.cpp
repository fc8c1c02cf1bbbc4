// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/CodePage437.h"

#include <algorithm>
#include <array>

namespace vorn {

namespace {

// Code page 437 as the screen shows it, byte by byte.
// clang-format off
constexpr std::array<char16_t, 256> codePage437 = {
    // 0x00
    u' ', u'☺', u'☻', u'♥', u'♦', u'♣', u'♠', u'•', u'◘', u'○', u'◙', u'♂', u'♀', u'♪', u'♫', u'☼',
    // 0x10
    u'►', u'◄', u'↕', u'‼', u'¶', u'§', u'▬', u'↨', u'↑', u'↓', u'→', u'←', u'∟', u'↔', u'▲', u'▼',
    // 0x20
    u' ', u'!', u'"', u'#', u'$', u'%', u'&', u'\'', u'(', u')', u'*', u'+', u',', u'-', u'.', u'/',
    // 0x30
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u':', u';', u'<', u'=', u'>', u'?',
    // 0x40
    u'@', u'A', u'B', u'C', u'D', u'E', u'F', u'G', u'H', u'I', u'J', u'K', u'L', u'M', u'N', u'O',
    // 0x50
    u'P', u'Q', u'R', u'S', u'T', u'U', u'V', u'W', u'X', u'Y', u'Z', u'[', u'\\', u']', u'^', u'_',
    // 0x60
    u'`', u'a', u'b', u'c', u'd', u'e', u'f', u'g', u'h', u'i', u'j', u'k', u'l', u'm', u'n', u'o',
    // 0x70
    u'p', u'q', u'r', u's', u't', u'u', u'v', u'w', u'x', u'y', u'z', u'{', u'|', u'}', u'~', u'⌂',
    // 0x80
    u'Ç', u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç', u'ê', u'ë', u'è', u'ï', u'î', u'ì', u'Ä', u'Å',
    // 0x90
    u'É', u'æ', u'Æ', u'ô', u'ö', u'ò', u'û', u'ù', u'ÿ', u'Ö', u'Ü', u'¢', u'£', u'¥', u'₧', u'ƒ',
    // 0xA0
    u'á', u'í', u'ó', u'ú', u'ñ', u'Ñ', u'ª', u'º', u'¿', u'⌐', u'¬', u'½', u'¼', u'¡', u'«', u'»',
    // 0xB0
    u'░', u'▒', u'▓', u'│', u'┤', u'╡', u'╢', u'╖', u'╕', u'╣', u'║', u'╗', u'╝', u'╜', u'╛', u'┐',
    // 0xC0
    u'└', u'┴', u'┬', u'├', u'─', u'┼', u'╞', u'╟', u'╚', u'╔', u'╩', u'╦', u'╠', u'═', u'╬', u'╧',
    // 0xD0
    u'╨', u'╤', u'╥', u'╙', u'╘', u'╒', u'╓', u'╫', u'╪', u'┘', u'┌', u'█', u'▄', u'▌', u'▐', u'▀',
    // 0xE0
    u'α', u'ß', u'Γ', u'π', u'Σ', u'σ', u'µ', u'τ', u'Φ', u'Θ', u'Ω', u'δ', u'∞', u'φ', u'ε', u'∩',
    // 0xF0
    u'≡', u'±', u'≥', u'≤', u'⌠', u'⌡', u'÷', u'≈', u'°', u'∙', u'·', u'√', u'ⁿ', u'²', u'■', u' ',
};
// clang-format on

constexpr char32_t firstNonAscii = 0x80;

// The byte showing `c` (c at or above 0x80): bytes 0 and 0xFF, blanks, are never searched.
int oemByteOf(char32_t c) {
    // The search runs over entries 1 to 0xFE only. Leaving out end - 1 skips entry 0xFF, and
    // starting at begin + 1 skips entry 0.
    const auto* first = codePage437.begin() + 1;
    const auto* last = codePage437.end() - 1;
    const auto* found = std::find(first, last, c);
    // A character's position in the table is its byte; -1 means no searched entry holds it.
    return found == last ? -1 : static_cast<int>(found - codePage437.begin());
}

// A char16_t takes one to three UTF-8 bytes depending on its range. For example, 0xE9 is at least
// 0x80 and below 0x800, so it becomes 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
void appendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Values from 0x800 up use three bytes: the top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

char16_t oemGlyph(unsigned char byte) {
    // Every unsigned char value from 0 to 255 is a valid index, so no check is needed.
    return codePage437[byte];
}

std::u16string oemToGlyphs(std::string_view bytes) {
    std::u16string text;
    // Each byte becomes exactly one char16_t, so the reserved size is exact.
    text.reserve(bytes.size());
    for (const char c : bytes)
        text += oemGlyph(static_cast<unsigned char>(c));
    return text;
}

std::string oemToUtf8(std::string_view bytes) {
    std::string text;
    // This is only a lower bound: a glyph at or above 0x80 takes two or three UTF-8 bytes.
    text.reserve(bytes.size());
    for (const char c : bytes)
        appendUtf8(text, oemGlyph(static_cast<unsigned char>(c)));
    return text;
}

std::u16string oemToPlainText(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x80, control bytes included, stay as their own values rather than being
        // shown as glyphs.
        text += byte < firstNonAscii ? char16_t(byte) : oemGlyph(byte);
    }
    return text;
}

std::string unicodeToOem(std::u32string_view text, int& leftOut) {
    std::string bytes;
    bytes.reserve(text.size());
    // The count is reset here, so `leftOut` covers only this call.
    leftOut = 0;
    for (const char32_t c : text) {
        // A character below 0x80 is its own byte; any other is looked up in the table, and a -1
        // from the lookup counts it as left out.
        const int byte = c < firstNonAscii ? static_cast<int>(c) : oemByteOf(c);
        if (byte < 0)
            ++leftOut;
        else
            bytes += static_cast<char>(byte);
    }
    return bytes;
}

} // namespace vorn
