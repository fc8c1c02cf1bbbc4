// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vorn::cli {

// One value of vornctl's --json output: null, a truth value, a whole number, a string, an
// array or an object whose members keep the order they were set in. Strings are bytes: valid
// UTF-8 is written as it is, every byte of an invalid sequence as U+FFFD, so the document is
// always valid UTF-8.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Members = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value)
        : value_(value) {}
    JsonValue(int value)
        : value_(static_cast<long long>(value)) {}
    JsonValue(long long value)
        : value_(value) {}
    JsonValue(std::size_t value)
        : value_(static_cast<long long>(value)) {}
    JsonValue(std::string value)
        : value_(std::move(value)) {}
    JsonValue(std::string_view value)
        : value_(std::string(value)) {}
    JsonValue(const char* value)
        : value_(std::string(value)) {}

    static JsonValue array() { return JsonValue(Array{}); }
    static JsonValue object() { return JsonValue(Members{}); }

    // Appends to an array.
    JsonValue& add(JsonValue item);
    // Sets an object's member (appended: names are not looked up).
    JsonValue& set(std::string name, JsonValue value);

    // The document: indented by two spaces a level, a line end after it.
    std::string text() const;

private:
    explicit JsonValue(Array array)
        : value_(std::move(array)) {}
    explicit JsonValue(Members members)
        : value_(std::move(members)) {}

    void write(std::string& out, int depth) const;
    static void writeArray(std::string& out, const Array& array, int depth);
    static void writeMembers(std::string& out, const Members& members, int depth);

    std::variant<std::nullptr_t, bool, long long, std::string, Array, Members> value_ = nullptr;
};

} // namespace vorn::cli
