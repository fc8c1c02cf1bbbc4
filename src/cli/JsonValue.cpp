// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonValue.h"

#include "base/Utf8.h"

#include <array>
#include <cstdio>

namespace vorn::cli {

namespace {

void writeString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            out += "\\ufffd";
            ++at;
            continue;
        }
        // The tests look only at the sequence's first byte: a multi-byte sequence starts at 0x80
        // or above, so it fails every test and is copied whole.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::array<char, 7> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(c));
            out += escape.data();
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    out += '"';
}

void newLine(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

} // namespace

JsonValue& JsonValue::add(JsonValue item) {
    std::get<Array>(value_).push_back(std::move(item));
    return *this;
}

// Names are not checked, so setting the same name twice writes both members; on a value that is
// not an object std::get throws std::bad_variant_access.
JsonValue& JsonValue::set(std::string name, JsonValue value) {
    std::get<Members>(value_).emplace_back(std::move(name), std::move(value));
    return *this;
}

std::string JsonValue::text() const {
    std::string out;
    write(out, 0);
    out += '\n';
    return out;
}

void JsonValue::write(std::string& out, int depth) const {
    if (std::holds_alternative<std::nullptr_t>(value_))
        out += "null";
    else if (const bool* truth = std::get_if<bool>(&value_))
        out += *truth ? "true" : "false";
    else if (const long long* number = std::get_if<long long>(&value_))
        out += std::to_string(*number);
    else if (const std::string* string = std::get_if<std::string>(&value_))
        writeString(out, *string);
    else if (const Array* array = std::get_if<Array>(&value_))
        writeArray(out, *array, depth);
    else
        writeMembers(out, std::get<Members>(value_), depth);
}

// An empty array stays "[]" on one line; otherwise each item starts a line indented one level
// deeper and the bracket closes at the caller's depth, e.g. [1, 2] at depth 0 is written as the
// lines "[", "  1,", "  2", "]".
void JsonValue::writeArray(std::string& out, const Array& array, int depth) {
    out += '[';
    for (std::size_t i = 0; i < array.size(); ++i) {
        out += i == 0 ? "" : ",";
        newLine(out, depth + 1);
        array[i].write(out, depth + 1);
    }
    if (!array.empty())
        newLine(out, depth);
    out += ']';
}

void JsonValue::writeMembers(std::string& out, const Members& members, int depth) {
    out += '{';
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += i == 0 ? "" : ",";
        newLine(out, depth + 1);
        writeString(out, members[i].first);
        out += ": ";
        members[i].second.write(out, depth + 1);
    }
    if (!members.empty())
        newLine(out, depth);
    out += '}';
}

} // namespace vorn::cli
