// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TransferConsole.h"
#include "document/TemplateDocument.h"
#include "transfer/KeyboardSession.h"
#include "transfer/KeyboardTransports.h"

#include <memory>

namespace vorn::cli {

// One keyboard's read or write as vornctl runs it: the keyboard session (detection, then 64
// packages) ticked by the console, the simulated keyboards' unplug faults started as the
// packages start, and after a write, on request, the session's read-back check. Every message
// goes to the console.
class KeyboardTransfer {
public:
    enum class Direction { read, write };

    KeyboardTransfer(std::unique_ptr<KeyboardTransports> connection, TransferConsole& console)
        : session_(std::move(connection), console, console)
        , console_(console) {}

    // Detection and the transfer; true when all 64 packages went through. A completed read
    // leaves the bytes received in the document's image. Says why nothing started where the
    // session itself said nothing, or could say more.
    bool run(Direction direction, TemplateDocument& doc);
    // Whether the first detection found a keyboard at all.
    bool keyboardFound() const { return found_; }
    // Where the keyboard was found: over USB, through the driver, or nowhere.
    PortKind portKind() const { return session_.portKind(); }

    // After a completed write: the session reads the keyboard back and compares. True when it
    // holds the bytes sent; otherwise a message said why.
    bool verify();

    KeyboardTransports& transports() { return session_.transports(); }

private:
    // Ticks the running transfer until its timer stops; true when it completed.
    bool tickUntilDone();
    void explainNoStart(bool messageShown);

    KeyboardSession session_;
    TransferConsole& console_;
    bool found_ = false;
};

} // namespace vorn::cli
