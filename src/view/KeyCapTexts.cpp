// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/KeyCapTexts.h"

#include "document/TemplateDocument.h"
#include "image/KeyTextEscape.h"
#include "view/OemCharset.h"

#include <QStringList>

namespace vorn {

// The caption is indexed by slot, while the label and key text are indexed by key, found through
// the layout's slotKey mapping.
KeyCapTexts::KeyCapTexts(const TemplateDocument& doc, int slot) {
    const auto key = static_cast<std::size_t>(doc.layout().slotKey()[slot]);
    caption = oemToUnicode(doc.caption()[static_cast<std::size_t>(slot)]);
    // A label "Num\nLock" becomes "Num / Lock".
    label = QString::fromStdString(doc.label()[key]).split('\n').join(" / ");
    keyText = QString::fromStdString(escapeKeyText(doc.keyText()[key]));
}

// Parts the key lacks are left out, so a key with neither label nor text gives an empty string.
QString KeyCapTexts::describedParts() const {
    QStringList parts;
    if (!label.isEmpty())
        parts << tr("Label: %1").arg(label);
    if (!keyText.isEmpty())
        parts << tr("Key text: %1").arg(keyText);
    return parts.join('\n');
}

QString KeyCapTexts::tip() const {
    const QString parts = describedParts();
    const QString head = tr("Caption: %1").arg(caption);
    // With no parts the tip is the caption line alone, with no trailing newline.
    return parts.isEmpty() ? head : head + '\n' + parts;
}

} // namespace vorn
