// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace vorn {
namespace {

TEST(Utf8, SequenceLengthAcceptsOnlyShortestValidForms) {
    struct Case {
        std::string text;
        std::size_t length;
    };
    const Case cases[] = {
        {"A", 1},
        {"\xC3\xA4", 2},         // ä
        {"\xE2\x82\xAC", 3},     // €
        {"\xF0\x9F\x98\x80", 4}, // U+1F600
        {"\xF4\x8F\xBF\xBF", 4}, // U+10FFFF, the last code point
        {"\xC0\xAF", 0},         // overlong '/'
        {"\xE0\x80\xAF", 0},     // overlong, three bytes
        {"\xED\xA0\x80", 0},     // a surrogate
        {"\xF4\x90\x80\x80", 0}, // past U+10FFFF
        {"\x80", 0},             // a continuation byte alone
        {"\xE2\x82", 0},         // cut short at the end
        {"\xE2\x28\xA1", 0},     // a second byte that does not continue
        {"\xF0\x9F\x98\x28", 0}, // a fourth byte that does not continue
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8SequenceLength(c.text, 0), c.length) << c.text;
}

} // namespace
} // namespace vorn
