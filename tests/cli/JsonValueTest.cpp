// SPDX-License-Identifier: GPL-3.0-or-later
// The --json documents' writer: strings escaped as JSON wants them and always valid UTF-8,
// members in the order set, nesting indented.
#include "cli/JsonValue.h"

#include <gtest/gtest.h>

namespace vorn::cli {
namespace {

TEST(JsonValue, StringsAreEscapedAndAlwaysValidUtf8) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"plain [F1]", R"("plain [F1]")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"line\nTAB\tCR\r", R"("line\nTAB\tCR\r")"},
        {std::string("nul\0\x1f", 5), R"("nul\u0000\u001f")"},
        {"Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb9",
         "\"Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb9\""},
        // A lone continuation byte, a cut sequence, an overlong '/', a surrogate, 0xFF.
        {"a\x80z", R"("a\ufffdz")"},
        {"\xe2\x82", R"("\ufffd\ufffd")"},
        {"\xc0\xaf", R"("\ufffd\ufffd")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"\xff", R"("\ufffd")"},
    };
    // text() ends the document with a newline, hence the appended "\n"; streaming c.text names the
    // failing case in the report.
    for (const auto& c : cases)
        EXPECT_EQ(JsonValue(c.text).text(), c.written + "\n") << c.text;
}

// Members come out in the order they were set, not sorted: "same" stays before "keys". Each level
// indents two more spaces, the last member takes no comma, and an empty array or object stays on
// one line as [] or {}.
TEST(JsonValue, ObjectsKeepTheirOrderAndNest) {
    JsonValue list = JsonValue::array();
    // set and add return the container, so calls chain; here an object nested inside an array
    // nested inside the document.
    list.add(JsonValue::object().set("key", 12).set("text", "[F1]"));
    list.add(JsonValue(nullptr));
    // list is handed over with std::move and not used afterwards; the expected text shows its two
    // elements under "keys" at the position this set call gives it.
    const JsonValue document = JsonValue::object()
                                   .set("same", false)
                                   .set("keys", std::move(list))
                                   .set("empty", JsonValue::array())
                                   .set("none", JsonValue::object())
                                   .set("offset", std::size_t{2042})
                                   .set("verified", true);
    // The std::size_t 2042 is written as a plain number, like the int 12, and the booleans and
    // null are written as bare literals.
    EXPECT_EQ(document.text(), "{\n"
                               "  \"same\": false,\n"
                               "  \"keys\": [\n"
                               "    {\n"
                               "      \"key\": 12,\n"
                               "      \"text\": \"[F1]\"\n"
                               "    },\n"
                               "    null\n"
                               "  ],\n"
                               "  \"empty\": [],\n"
                               "  \"none\": {},\n"
                               "  \"offset\": 2042,\n"
                               "  \"verified\": true\n"
                               "}\n");
}

} // namespace
} // namespace vorn::cli
