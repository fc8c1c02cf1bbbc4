// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/LegendSheet.h"

#include <QCoreApplication>
#include <QString>
#include <string>

class QWidget;

namespace vorn {

class EditorSession;
class UserMessages;

// The Template menu's legend commands: the open template's legend sheet (its labels as they
// stand, unsaved ones included), printed through the print preview or saved as a PDF.
class LegendPrinting {
    Q_DECLARE_TR_FUNCTIONS(vorn::LegendPrinting)

public:
    LegendPrinting(const EditorSession& session, UserMessages& messages)
        : session_(session)
        , messages_(messages) {}

    // The sheet, dated today, printed as `options` say.
    LegendSheet sheet(const LegendOptions& options) const;
    // "shop.pdf" beside "shop.tpl"; "Untitled.pdf" in the start folder for a new template.
    QString suggestedPdfPath() const;
    // Writes the PDF and says where in the status bar; false after a message naming the file
    // and the error.
    bool exportPdf(const QString& path, const LegendOptions& options) const;

    // "Print Legends...": the print preview, from which the print dialog is reached.
    void print(QWidget* parent, const LegendOptions& options) const;
    // "Export Legends as PDF...": asks where, then writes.
    void exportWithDialog(QWidget* parent, const LegendOptions& options) const;

private:
    const EditorSession& session_;
    UserMessages& messages_;
};

} // namespace vorn
