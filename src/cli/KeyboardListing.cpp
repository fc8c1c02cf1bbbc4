// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/KeyboardListing.h"

#include "cli/Vornctl.h"
#include "transfer/DetectionMessage.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

namespace vorn::cli {

namespace {

// Wide strings as the device reports them, for the terminal.
std::string utf8(const std::wstring& wide) {
    // Each wide character is encoded as one code point in one to four bytes; values above 0x10FFFF
    // and surrogate halves become U+FFFD first, e.g. 0xE9 falls below 0x800 and gives 0xC3 0xA9.
    std::string out;
    for (const wchar_t w : wide) {
        auto c = static_cast<std::uint32_t>(w);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The interfaces that answer the package-0 probe. The search just made settled the
// candidates it probed: those before the one found did not answer, and that one did. The
// others are probed now.
std::vector<const KeyboardInterface*>
answeringKeyboards(UsbPort& port, const std::vector<KeyboardInterface>& interfaces, bool found) {
    // The returned pointers point into `interfaces`; probing moves the port's current device path,
    // so callers read currentDevicePath before calling this.
    const std::span<const std::string> probed = port.candidatePaths();
    const std::string winner = found ? port.currentDevicePath() : std::string();
    // settled marks the found path within the probed candidates, or their end when nothing was
    // found; candidates before it are known not to answer and are skipped, while the found one
    // counts at once.
    const auto settled = std::find(probed.begin(), probed.end(), winner);
    std::vector<const KeyboardInterface*> answering;
    for (const KeyboardInterface& i : interfaces) {
        // Interfaces the system refused are not probed and never count as answering.
        if (i.accessDenied)
            continue;
        bool answers = i.info.path == winner;
        // Everything else, that is candidates after the winner and interfaces the search never
        // tried, is probed here, each by pointing the port at its path.
        if (!answers && std::find(probed.begin(), settled, i.info.path) == settled) {
            port.setCurrentDevicePath(i.info.path);
            answers = port.probeDevice();
        }
        if (answers)
            answering.push_back(&i);
    }
    return answering;
}

// The listing as one --json document.
JsonValue listingJson(const std::vector<KeyboardInterface>& interfaces,
                      const std::optional<std::string>& found,
                      const std::vector<const KeyboardInterface*>& answering) {
    JsonValue all = JsonValue::array();
    for (const KeyboardInterface& i : interfaces)
        all.add(JsonValue::object()
                    .set("path", i.info.path)
                    .set("product", utf8(i.info.product))
                    .set("manufacturer", utf8(i.info.manufacturer))
                    .set("accessDenied", i.accessDenied));
    JsonValue keyboards = JsonValue::array();
    for (const KeyboardInterface* i : answering)
        keyboards.add(
            JsonValue::object().set("path", i->info.path).set("product", utf8(i->info.product)));
    return JsonValue::object()
        .set("interfaces", std::move(all))
        .set("found", found ? JsonValue(*found) : JsonValue())
        .set("keyboards", std::move(keyboards));
}

} // namespace

// Lists the interfaces, runs port.findKeyboard(), then collects every answering interface; the
// exit status follows the search alone, so other answering interfaces do not change it.
int listKeyboards(UsbPort& port, Io& io, bool json) {
    const auto interfaces = port.listKeyboardInterfaces();
    // Without a listing nothing else is tried and the refused status is returned.
    if (!interfaces) {
        io.messages.showNamed("the HID interfaces cannot be listed");
        return exitRefused;
    }
    for (const KeyboardInterface& i : *interfaces) {
        // Denied interfaces are reported on standard error in both forms, and in JSON they also
        // appear with accessDenied set; the text listing leaves them out of standard output.
        if (i.accessDenied)
            io.messages.showMessage(i.info.path +
                                    ": a VQ series keyboard, but access to it was denied");
        else if (!json)
            io.out << i.info.path << '\t' << utf8(i.info.product) << '\t'
                   << utf8(i.info.manufacturer) << '\n';
    }
    const bool found = port.findKeyboard();
    std::optional<std::string> foundPath;
    if (found) {
        // Taken before answeringKeyboards, which moves the port's current path while probing.
        foundPath = port.currentDevicePath();
        io.messages.showMessage("The keyboard answers at " + *foundPath + ".");
    } else {
        // The failure message differs by whether any path was denied during the search.
        io.messages.showMessage(detectionFailureMessage(!port.deniedPaths().empty()));
    }
    const auto answering = answeringKeyboards(port, *interfaces, found);
    if (json)
        printJson(io, listingJson(*interfaces, foundPath, answering));
    else
        for (const KeyboardInterface* i : answering)
            io.out << "keyboard\t" << i->info.path << '\t' << utf8(i->info.product) << '\n';
    return found ? exitSuccess : exitRefused;
}

} // namespace vorn::cli
