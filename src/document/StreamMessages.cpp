// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StreamMessages.h"

#include "document/Translation.h"

#include <ostream>

namespace vorn {

// Messages come translated where they are made: only the editor (vorn --screenshot) installs
// a translator; vornctl's stay English.
void StreamMessages::showMessage(std::string_view text) {
    if (form_ == Form::asIs) {
        err_ << text;
        if (!text.ends_with('\n'))
            err_ << '\n';
        return;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start)
            showNamed(text.substr(start, end - start));
        start = end + 1;
    }
}

void StreamMessages::showNamed(std::string_view text) {
    err_ << program_ << ": " << text << '\n';
}

bool StreamMessages::askYesNo(std::string_view question) {
    showMessage(question);
    if (form_ == Form::asIs)
        showNamed("answered No");
    return false;
}

SaveAnswer StreamMessages::askYesNoCancel(std::string_view question) {
    showMessage(question);
    return SaveAnswer::cancel;
}

} // namespace vorn
