// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/KeyboardTransfer.h"

#include "document/Translation.h"
#include "transfer/DetectionMessage.h"

namespace vorn::cli {

bool KeyboardTransfer::tickUntilDone() {
    // A zero from nextTick ends the loop; each other value is passed to the session as the timer
    // to step.
    while (const int timer = console_.nextTick())
        session_.step(timer);
    return session_.result().completed();
}

void KeyboardTransfer::explainNoStart(bool messageShown) {
    // With no port, the only added line is the access-denied one, and only when some USB paths
    // were denied; with a port, a generic line is shown only if the session itself said nothing.
    if (session_.portKind() == noPort) {
        if (!transports().usb().deniedPaths().empty())
            console_.showMessage(translatedMessage(accessDeniedLine));
    } else if (!messageShown) {
        console_.showNamed("the keyboard did not answer a second time; nothing was transferred");
    }
}

// The model is applied again after the detection, as the editor does.
bool KeyboardTransfer::run(Direction direction, TemplateDocument& doc) {
    // Comparing the console's message count before and after the start tells explainNoStart
    // whether the session already said why.
    const int messagesBefore = console_.messagesShown();
    if (session_.detect())
        doc.applyModel();
    found_ = session_.portKind() != noPort;
    const bool started = direction == Direction::read ? session_.startRead()
                                                      : session_.startWrite(doc.encodeKeyTexts());
    if (!started) {
        explainNoStart(console_.messagesShown() > messagesBefore);
        return false;
    }
    transports().startTransferFaults();
    if (!tickUntilDone())
        return false;
    // Only a read that completed hands its bytes to the document; a write leaves the document as
    // it is.
    if (direction == Direction::read)
        doc.takeImage(session_.result().image);
    return true;
}

bool KeyboardTransfer::verify() {
    // No ticking happens when the read-back cannot start.
    return session_.startReadBack() && tickUntilDone();
}

} // namespace vorn::cli
