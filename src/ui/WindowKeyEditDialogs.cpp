// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowKeyEditDialogs.h"

#include "ui/AsciiCodeDialog.h"
#include "ui/DelayTimeDialog.h"
#include "ui/ScanCodeDialog.h"
#include "ui/ShiftLevelDialog.h"

namespace vorn {

namespace {

// The dialog's value after OK; nothing after Cancel.
template <typename Dialog>
auto valueOnOk(Dialog& dialog) -> std::optional<decltype(dialog.value())> {
    // The result type follows value(): int for the spin dialogs, std::string for the scan code
    // dialog.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.value();
}

} // namespace

std::optional<int> WindowKeyEditDialogs::askDelayTime() {
    DelayTimeDialog dialog(parent_);
    return valueOnOk(dialog);
}

std::optional<int> WindowKeyEditDialogs::askShiftLevel() {
    ShiftLevelDialog dialog(parent_);
    return valueOnOk(dialog);
}

std::optional<int> WindowKeyEditDialogs::askAsciiCode() {
    // The only dialog here that is also given messages_.
    AsciiCodeDialog dialog(messages_, parent_);
    return valueOnOk(dialog);
}

std::optional<std::string> WindowKeyEditDialogs::askScanCode() {
    ScanCodeDialog dialog(parent_);
    return valueOnOk(dialog);
}

} // namespace vorn
