// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vorn {

// The code page 437 codec (base/CodePage437.h) for Qt's strings.

// A byte string (key text, caption, message) for display.
QString oemToUnicode(std::string_view bytes);

// A key text as plain text for the clipboard: the bytes below 0x80 as they are, the others as
// the screen shows them.
QString oemToClipboard(std::string_view bytes);
// Typed, pasted or edited text as the keyboard's bytes; a character the code page lacks is
// left out and counted in `leftOut`.
std::string unicodeToOem(const QString& text, int& leftOut);

} // namespace vorn
