// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "base/ArgumentReader.h"

namespace vorn::cli {

// The last value given for the option, because parseCommandLine overwrites values[name] on each
// repeat; nullopt when the option never appeared.
std::optional<std::string> CommandLine::value(const std::string& option) const {
    const auto it = values.find(option);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

// Every value of a repeated option in the order given, e.g. "--simulate a --simulate b" yields {a,
// b} while value() yields b; empty when the option is absent.
std::vector<std::string> CommandLine::allValues(const std::string& option) const {
    const auto it = repeated.find(option);
    return it == repeated.end() ? std::vector<std::string>{} : it->second;
}

std::optional<CommandLine> parseCommandLine(std::span<const std::string> args,
                                            const std::set<std::string>& valueOptions,
                                            const std::set<std::string>& flagOptions,
                                            std::string& error) {
    CommandLine line;
    ArgumentReader reader(args);
    while (auto argument = reader.next()) {
        const std::string& name = argument->name;
        if (argument->positional) {
            line.positionals.push_back(name);
        } else if (flagOptions.count(name) && !argument->attached) {
            line.flags.insert(name);
        } else if (valueOptions.count(name)) {
            const std::optional<std::string> value = reader.value(*argument);
            if (!value) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            // values keeps only the latest value for value(), repeated keeps each one for
            // allValues(); parsing stops at the first error and returns no partial line.
            line.values[name] = *value;
            line.repeated[name].push_back(*value);
        } else {
            error = "unknown option " + argument->given;
            return std::nullopt;
        }
    }
    return line;
}

} // namespace vorn::cli
