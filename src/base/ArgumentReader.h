// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace vorn {

// A program's arguments, one at a time, as both programs read them: "--name=value" gives an
// option its value with its name, "-" and what does not begin with '-' are positionals, and
// after "--" every argument is one. What the options mean and say is the caller's.
class ArgumentReader {
public:
    struct Argument {
        std::string name;                    // an option's name (before any '='), or the positional
        std::string given;                   // the argument as given
        std::optional<std::string> attached; // an option's value after '='
        bool positional = false;
    };

    explicit ArgumentReader(std::span<const std::string> arguments)
        : arguments_(arguments) {}

    // The next argument; nothing at the end.
    std::optional<Argument> next();
    // An option's value: the one after '=', else the next argument; nothing when there is none.
    std::optional<std::string> value(Argument& option);

private:
    std::span<const std::string> arguments_;
    std::size_t next_ = 0;
    bool optionsEnded_ = false;
};

} // namespace vorn
