// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vorn {

// The keyboard's bytes (key texts, captions, labels) and Unicode text, through code page 437.

// The glyph a single byte shows on the editor's screen (code page 437, with glyphs for the
// control bytes 1 to 31 and 127; bytes 0 and 0xFF show as blanks).
char16_t oemGlyph(unsigned char byte);

// Each byte as its glyph, for display.
std::u16string oemToGlyphs(std::string_view bytes);
// As oemToGlyphs(), in UTF-8: for texts composed without Qt, such as an undo step's name.
std::string oemToUtf8(std::string_view bytes);
// Plain text, as for the clipboard: the bytes below 0x80 as they are, the others as their
// glyphs.
std::u16string oemToPlainText(std::string_view bytes);

// Text as bytes: a character below 0x80 as it is, any other as the byte whose glyph it is. A
// character no byte shows is left out and counted in `leftOut`. 0xFF (it begins a scan code)
// never comes from text.
std::string unicodeToOem(std::u32string_view text, int& leftOut);

} // namespace vorn
