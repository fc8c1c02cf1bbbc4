// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditingState.h"

namespace vorn {

void EditingState::resetAtConstruction() {
    keyIsAscii.fill(true);
    highlightOnly(0);
    caretHome();
    shiftHeld = false;
    escPending = false;
    heldAfterEscape = nullptr;
}

// Unlike resetForInitialUpdate, this keeps keyIsAscii, invalidTextWarning and decimalDisplay, and
// it clears the pending Esc and held key so that no key word begun before the update is carried
// into the new document.
void EditingState::resetForDocumentUpdate(int firstKey) {
    escPending = false;
    heldAfterEscape = nullptr;
    shiftHeld = false;
    caretHome();
    selectedSlot = 0;
    selectedKey = firstKey;
    highlightOnly(0);
}

void EditingState::resetForInitialUpdate(int firstKey) {
    resetForDocumentUpdate(firstKey);
    keyIsAscii.fill(true);
    invalidTextWarning = false;
    decimalDisplay = false;
}

// A slot outside 0 to maxSlots-1, say -1, leaves every slot unhighlighted.
void EditingState::highlightOnly(int slot) {
    slotHighlight.fill(false);
    if (slot >= 0 && slot < maxSlots)
        slotHighlight[slot] = true;
}

} // namespace vorn
