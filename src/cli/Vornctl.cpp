// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Vornctl.h"

#include "cli/Command.h"
#include "document/Files.h"
#include "document/ProgramLicence.h"

#include <algorithm>
#include <ostream>

namespace vorn::cli {

namespace {

// Every command, in the order the help lists them.
const std::vector<Command>& commands() {
    // Built once, on the first call, from each group's commands in the order listed here. The
    // commands are moved out of each group's returned vector.
    static const std::vector<Command> table = [] {
        std::vector<Command> all;
        for (auto group : {templateCommands, documentCommands, labelCommands, propsCommands,
                           deviceCommands, transferCommands})
            for (Command& c : group())
                all.push_back(std::move(c));
        return all;
    }();
    return table;
}

void printHelp(std::ostream& out) {
    out << "Usage: vornctl COMMAND [ARGS...]\n"
           "Edits, checks and converts Vorn keyboard templates.\n\nCommands:\n";
    for (const Command& c : commands()) {
        // Pads names to 10 columns, so "dump" gets 6 spaces and its summary starts at column 12. A
        // name of 10 or more characters gets a single space.
        out << "  " << c.name << std::string(c.name.size() < 10 ? 10 - c.name.size() : 1, ' ')
            << c.summary << '\n';
    }
    out << "\nCommon options:\n"
           "  --model ID   keyboard model id, 2013 to 2019, for the commands that work on a\n"
           "               template or a layout (default: the stored model or 2013)\n"
           "  --help       explain the command\n"
           "  --trace      print every feature report exchanged with a keyboard on standard\n"
           "               error (may also stand before the command)\n"
           "  --json       print the data as one JSON document instead of text: models, layout,\n"
           "               dump, check, diff, props, labels, devices, read and write (may also\n"
           "               stand before the command)\n"
           "\nExit status: 0 success, 1 refused or a check failed, 2 usage error or a file\n"
           "that cannot be read or written.\n"
           "Run 'vornctl COMMAND --help' for one command, 'vornctl --version' for the version\n"
           "and the licence.\n";
}

// Why -o TARGET can never be written, known before any work is done: a loop of links, or a
// device, FIFO or folder, which is never replaced. (A standard stream is written into; read
// --all writes into the folder -o names.)
int outputError(const std::string& target) {
    // A name of a standard stream is written into, so it needs no check.
    if (namesStandardStream(target))
        return 0;
    std::string file;
    // A loop of links, or any other lookup failure, is reported here before the command runs.
    if (const int error = resolveLinks(target, file))
        return error;
    // A missing file is accepted because writing creates it. Anything that exists but is not a
    // regular file is refused.
    return isRegularOrMissing(file) ? 0 : notRegularFile;
}

} // namespace

int runVornctl(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
    Io io{in, out, err};
    // Global options before the command.
    auto first = args.begin();
    bool trace = false;
    bool json = false;
    // Global options may repeat in any order. The conditional chooses which flag the assignment
    // sets.
    for (; first != args.end() && (*first == "--trace" || *first == "--json"); ++first)
        (*first == "--trace" ? trace : json) = true;
    // Only global options, with no command after them, is a usage error.
    if (first == args.end())
        return usageError(io, {}, "no command given");
    // Help and version are recognised only in the command's position, not as the command's own
    // options.
    if (*first == "--help" || *first == "-h" || *first == "help") {
        printHelp(out);
        return exitSuccess;
    }
    if (*first == "--version" || *first == "version") {
        out << "vornctl " << VORN_VERSION << '\n' << licenceNotice;
        return exitSuccess;
    }
    const auto& table = commands();
    // Exact name match over the help-ordered table.
    const auto command = std::find_if(table.begin(), table.end(),
                                      [&](const Command& c) { return c.name == *first; });
    if (command == table.end())
        return usageError(io, {}, "unknown command '" + *first + "'");

    const std::span<const std::string> rest(first + 1, args.end());
    // Every command accepts --help and --trace even if its table omits them. --json is not added,
    // so it parses only for commands that list it.
    auto flags = command->flagOptions;
    flags.insert("--help");
    flags.insert("--trace");
    std::string error;
    auto line = parseCommandLine(rest, command->valueOptions, flags, error);
    if (!line)
        return usageError(io, command->name, error);
    // --trace given before the command has the same effect as after it.
    if (trace)
        line->flags.insert("--trace");
    // --json given before the command gets the same refusal as a --json that parse would reject
    // after a command without it.
    if (json && !command->flagOptions.count("--json"))
        return usageError(io, command->name,
                          std::string(command->name) + " prints no data; " +
                              std::string(jsonCommandsNote));
    if (json)
        line->flags.insert("--json");
    // Checked before the argument count, so "COMMAND --help" works without the command's
    // arguments. A parse error is reported before --help is seen.
    if (line->has("--help")) {
        out << command->help;
        return exitSuccess;
    }
    // The count must match exactly; there are no optional arguments.
    if (line->positionals.size() != command->positionals)
        return usageError(io, command->name, "wrong number of arguments");
    for (const std::string& option : command->requiredOptions)
        if (!line->value(option))
            return usageError(io, command->name, "missing option " + option);
    // -o is checked before any work runs, so a long command does not fail only at its end. With
    // --all, -o names a folder and is not checked here.
    if (const auto target = line->value("-o"); target && !line->has("--all"))
        if (const int error = outputError(*target))
            return fileError(io, fileErrorMessage(*target, error));
    // The command's own exit status becomes vornctl's.
    return command->run(*line, io);
}

} // namespace vorn::cli
