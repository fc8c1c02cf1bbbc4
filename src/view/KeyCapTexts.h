// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace vorn {

class TemplateDocument;

// What a key cap says, for people: the tooltip and the screen reader read the same.
class KeyCapTexts {
    Q_DECLARE_TR_FUNCTIONS(vorn::KeyCapTexts)

public:
    KeyCapTexts(const TemplateDocument& doc, int slot);

    QString caption;
    // The label's lines joined by " / "; empty without a label.
    QString label;
    // The key text as vornctl's dump writes it; empty for a key without text.
    QString keyText;

    // "Label: …" and "Key text: …", one line each, for the parts the key has.
    QString describedParts() const;
    // "Caption: …" above the described parts.
    QString tip() const;
};

} // namespace vorn
