// SPDX-License-Identifier: GPL-3.0-or-later
// The props command: the settings of the keyboard and card reader properties dialogs.
#include "cli/Command.h"
#include "cli/PropertySettings.h"
#include "cli/Vornctl.h"
#include "document/KeyboardModels.h"
#include "document/SettingsStore.h"
#include "document/TemplateDocument.h"

#include <algorithm>
#include <ostream>

namespace vorn::cli {

namespace {

constexpr std::string_view commandName = "props";

struct Assignment {
    std::string name;
    std::string value;
};

// Every --set NAME=VALUE in order, a later value for the same name in place of the earlier
// one (only the final value is checked); says what is wrong with the first one that is not.
std::optional<std::vector<Assignment>> parseAssignments(const CommandLine& line,
                                                        std::string& error) {
    // Names are checked against both groups here; the model's group is checked only when the
    // values are applied. "--set parity=EVEN --set beepOnKey=1 --set parity=ODD" gives parity=ODD
    // then beepOnKey=1, parity keeping its first place.
    std::vector<Assignment> assignments;
    for (const std::string& text : line.allValues("--set")) {
        // Split at the first '=', so a value may hold more: "cardPrefix=a=b" sets cardPrefix to
        // "a=b".
        const auto eq = text.find('=');
        if (eq == std::string::npos) {
            error = "--set takes NAME=VALUE";
            return std::nullopt;
        }
        Assignment a{text.substr(0, eq), text.substr(eq + 1)};
        if (!PropertySettings::isKnown(a.name)) {
            error = "unknown setting '" + a.name + "'";
            return std::nullopt;
        }
        // Finds an earlier assignment by its name through the projection.
        const auto earlier = std::ranges::find(assignments, a.name, &Assignment::name);
        if (earlier != assignments.end())
            earlier->value = std::move(a.value);
        else
            assignments.push_back(std::move(a));
    }
    return assignments;
}

int applyAssignments(const std::vector<Assignment>& assignments, PropertySettings& settings, Io& io,
                     int model) {
    // Applied in order, stopping at the first failure; the image is then neither stored into nor
    // saved.
    for (const Assignment& a : assignments) {
        switch (settings.set(a.name, a.value, io.messages)) {
        case SetResult::done: break;
        case SetResult::otherGroup:
            io.messages.showNamed(a.name + " does not apply to model " + std::to_string(model));
            return exitRefused;
        case SetResult::refused: return exitRefused;
        case SetResult::unknownName:
            return usageError(io, commandName, "unknown setting '" + a.name + "'");
        }
    }
    return exitSuccess;
}

int runProps(const CommandLine& line, Io& io, int model) {
    std::string error;
    const auto assignments = parseAssignments(line, error);
    if (!assignments)
        return usageError(io, commandName, error);
    const auto target = line.value("-o");
    // --set without -o is refused before the template is loaded; -o without --set writes the
    // template with no setting changed.
    if (!target && !assignments->empty())
        return usageError(io, commandName, "--set needs -o OUT");
    // Like labels, a change prints no data, so --json is refused with -o.
    if (target && line.has("--json"))
        return usageError(io, commandName, "props -o prints no data; --json lists the settings");

    // Loaded as the editor loads a template, with its messages.
    SettingsStore store;
    TemplateDocument doc(store, io.messages, DocumentPlaces::ofProcess(), model);
    if (!doc.openTemplateAlone(line.positionals[0]))
        return exitUsage;
    // A copy: the settings are stored into it and it is saved to OUT, not back into the document.
    TemplateImage image = doc.image();
    // Models with a card reader get the card reader group, the others the serial-port group.
    PropertySettings settings(image, modelGroup(keyboardModel(model).hasCardReader));
    if (!target && line.has("--json")) {
        JsonValue values = JsonValue::object();
        for (const auto& [name, value] : settings.list())
            values.set(name, value);
        printJson(io, JsonValue::object().set("settings", std::move(values)));
        return exitSuccess;
    }
    if (!target) {
        for (const auto& [name, value] : settings.list())
            io.out << name << '=' << value << '\n';
        return exitSuccess;
    }
    // Every refusal here comes before store and save, so OUT is not written.
    if (const int status = applyAssignments(*assignments, settings, io, model);
        status != exitSuccess)
        return status;
    // Only dialogs with an accepted change are stored into the image before it is written to OUT.
    settings.store(image);
    return saveImage(io, *target, image) ? exitSuccess : exitUsage;
}

} // namespace

std::vector<Command> propsCommands() {
    // The help's ranges, such as interCharDelay 1 to 250 and the text lengths, are checked by the
    // code through minInterCharDelay, maxInterCharDelay and each card field's size.
    return {
        {commandName,
         "print or change a template's keyboard and card reader settings",
         "Usage: vornctl props FILE [--model ID]\n"
         "       vornctl props FILE -o OUT [--model ID] --set NAME=VALUE [--set NAME=VALUE...]\n"
         "       vornctl props FILE [--model ID] --json\n"
         "Without -o, prints the settings of the keyboard properties and card reader\n"
         "properties dialogs that apply to the model as NAME=VALUE lines. With -o, changes the\n"
         "settings named by --set as the dialogs' OK does, with their checks, and writes OUT,\n"
         "replacing it atomically. A refused value, or a setting the model does not have, is\n"
         "refused with exit status 1 and OUT is not written.\n"
         "Every model: oposJpos, sendBreakCode, beepOnKey, noBeepUndefined, translateSet2,\n"
         "  altNumber, typematicScan, typematicAscii (0 or 1), interCharDelay (1 to 250).\n"
         "Models without a card reader (2017 to 2019): usePort (0 or 1), baudRate (2400, 4800,\n"
         "  9600 or 19200), parity (NONE, EVEN or ODD), bitNumber (7 or 8).\n"
         "Models with a card reader (2013 to 2016): cardPrefix, cardSuffix (texts of up to 4\n"
         "  characters), errorPolicy (skipTrackWithError or noDataWithAnyError), beepGoodRead,\n"
         "  beepReadError, and for N = 1 to 3: trackNData, trackNStart, trackNLrc,\n"
         "  trackNSeparator, trackNEnd (0 or 1), trackNPrefix, trackNSuffix (up to 8\n"
         "  characters), trackNTerminator (1 character).\n"
         "Texts are in the dialog's form, where [CR], [LF], [TB] and [[ stand for CR, LF, TAB\n"
         "and '['; as in dump, a backslash is written \\\\ and other bytes below 0x20 or from\n"
         "0x7F up \\xHH.\n",
         {"-o", "--model", "--set"},
         {"--json"},
         1,
         {},
         withModel(runProps, commandName)},
    };
}

} // namespace vorn::cli
