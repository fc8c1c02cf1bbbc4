// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ArgumentReader.h"

#include <utility>

namespace vorn {

std::optional<ArgumentReader::Argument> ArgumentReader::next() {
    // Past the last argument, nothing is returned.
    if (next_ >= arguments_.size())
        return std::nullopt;
    Argument argument{arguments_[next_], arguments_[next_], std::nullopt, false};
    ++next_;
    const std::string& text = argument.given;
    // Anything shorter than two characters, a lone "-" included, is positional, as is anything not
    // starting with '-', and everything after "--".
    if (optionsEnded_ || text.size() < 2 || text[0] != '-') {
        argument.positional = true;
        return argument;
    }
    if (text == "--") {
        // "--" itself is never returned; the call recurses to return the argument after it.
        optionsEnded_ = true;
        return next();
    }
    // Only long options are split, at the first '='. "-x=1" keeps its whole text as its name.
    if (const auto eq = text.find('='); text.starts_with("--") && eq != std::string::npos) {
        argument.name = text.substr(0, eq);
        argument.attached = text.substr(eq + 1);
    }
    return argument;
}

std::optional<std::string> ArgumentReader::value(Argument& option) {
    // std::exchange hands back the attached value and clears it, so a second call takes the next
    // argument instead.
    if (option.attached)
        return std::exchange(option.attached, std::nullopt);
    if (next_ < arguments_.size())
        return arguments_[next_++];
    return std::nullopt;
}

} // namespace vorn
