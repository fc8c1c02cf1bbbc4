// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"
#include "cli/JsonValue.h"
#include "document/StreamMessages.h"
#include "document/TemplateDocument.h"
#include "image/TemplateImage.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::cli {

// vornctl's message sink on `err`: the lower layers' messages as they are, its own after
// "vornctl: " (StreamMessages::showNamed, the one place that adds it).
inline StreamMessages messagesOn(std::ostream& err) {
    return StreamMessages(err, "vornctl", StreamMessages::Form::asIs);
}

// The streams a command reads and writes: data to `out`, messages to `err` through
// `messages`: vornctl's own with "vornctl: " in front (showNamed), the lower layers' and the
// fixed messages as they are (showMessage).
struct Io {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    StreamMessages messages = messagesOn(err);
};

// One vornctl command: its name, help and options, and what it does.
struct Command {
    std::string_view name;
    std::string_view summary;
    std::string_view help;
    std::set<std::string> valueOptions;
    std::set<std::string> flagOptions;
    std::size_t positionals; // exact number of positional arguments
    std::set<std::string> requiredOptions;
    std::function<int(const CommandLine&, Io&)> run;
};

// The model a command works on: --model, else the stored model (2013 when none).
std::optional<int> commandModel(const CommandLine& line);

int usageError(Io& io, std::string_view command, const std::string& message);
// Prints "vornctl: MESSAGE" and returns the file-error status.
int fileError(Io& io, const std::string& message);

// "-" (standard output) or a name of an open or closed standard stream (/dev/stdout,
// /dev/fd/2, /proc/self/fd/1, or the very file one has open for writing): -o writes into the
// stream, never replaces it.
bool namesStandardStream(const std::string& target);

// How a save or a write of the document ended, as an exit status.
int exitStatusOf(FileResult result);
// Save's check of the key texts (unless `checkKeys` is false) and its question about room, as
// the editor's; a refused key text is named by a line "key N" after the document's message.
FileResult prepareTemplate(Io& io, TemplateDocument& doc, bool checkKeys);
// Writes the document's template where -o TARGET says: a file as the editor's Save replaces it,
// a standard stream as writeOutput writes into it.
int saveTemplate(Io& io, TemplateDocument& doc, const std::string& target);
// The first 2048 bytes of a file that is to hold a template (props, labels); false after
// "vornctl: PATH: ..." when it cannot be read or is shorter. `longer` tells a file that holds
// more.
bool readTemplateImage(Io& io, const std::string& path, TemplateImage& image,
                       bool* longer = nullptr);
// Writes `bytes` where -o TARGET says: "-" and the names of standard output into `io.out`,
// those of standard error into `io.err`, anything else as a file, atomically. Says why when
// it fails (a closed stream among the reasons).
bool writeOutput(Io& io, const std::string& target, std::string_view bytes);
// The image as writeOutput writes bytes.
bool saveImage(Io& io, const std::string& target, const TemplateImage& image);

// The commands that take --json, for the usage error of the others.
inline constexpr std::string_view jsonCommandsNote =
    "--json goes with models, layout, dump, check, diff, props, labels, devices, read and write";
// Prints the document of --json on standard output.
void printJson(Io& io, const JsonValue& document);

// Prints the invalid key text message and the key number.
void reportInvalidKey(Io& io, int key);

// Wraps a command body that needs a model with the --model option's parsing.
std::function<int(const CommandLine&, Io&)>
withModel(std::function<int(const CommandLine&, Io&, int)> body, std::string_view name);

// The commands on template files: new, check, dump, build.
std::vector<Command> templateCommands();
// The commands through the template document: export, import, models, layout.
std::vector<Command> documentCommands();
// The key labels beside a template and their printed sheet: labels, legend.
std::vector<Command> labelCommands();
// The settings of the property dialogs: props.
std::vector<Command> propsCommands();

// The commands on connected keyboards: devices.
std::vector<Command> deviceCommands();
// The transfers between a file and a keyboard: read, write.
std::vector<Command> transferCommands();

} // namespace vorn::cli
