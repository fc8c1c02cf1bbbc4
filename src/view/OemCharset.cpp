// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/OemCharset.h"

#include "base/CodePage437.h"

namespace vorn {

// Control bytes show as glyphs too, for example 0x01 as ☺.
QString oemToUnicode(std::string_view bytes) {
    return QString::fromStdU16String(oemToGlyphs(bytes));
}

QString oemToClipboard(std::string_view bytes) {
    return QString::fromStdU16String(oemToPlainText(bytes));
}

// Goes through UTF-32, so an emoji outside the BMP is one character and counts once in leftOut.
std::string unicodeToOem(const QString& text, int& leftOut) {
    return unicodeToOem(text.toStdU32String(), leftOut);
}

} // namespace vorn
