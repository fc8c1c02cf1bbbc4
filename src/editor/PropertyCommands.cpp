// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PropertyCommands.h"

#include "document/TemplateDocument.h"
#include "editor/EditingState.h"

namespace vorn {

bool keyboardPropertiesEnabled(const TemplateDocument& doc, bool transferActive) {
    // The document is not consulted; only a running transfer disables the command.
    static_cast<void>(doc);
    return !transferActive;
}

bool cardReaderPropertiesEnabled(const TemplateDocument& doc, bool transferActive) {
    return doc.hasCardReader() && !transferActive;
}

KeyboardProperties loadKeyboardProperties(const TemplateDocument& doc, int portKind) {
    // The model group is chosen only by whether the document has a card reader.
    return KeyboardProperties::load(doc.image(), modelGroup(doc.hasCardReader()), portKind);
}

void applyKeyboardProperties(const KeyboardProperties& properties, TemplateDocument& doc,
                             EditingState& editing) {
    doc.storeKeyboardProperties(properties);
    // The decimal display's caret goes home with the caret, so the two keep agreeing.
    editing.caretHome();
}

void applyCardReaderProperties(const CardReaderProperties& properties, TemplateDocument& doc) {
    // Only the store happens here; the editing state and caret are left alone.
    doc.storeCardReaderProperties(properties);
}

} // namespace vorn
