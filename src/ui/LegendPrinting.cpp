// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LegendPrinting.h"

#include "document/Translation.h"
#include "document/UserMessages.h"
#include "editor/EditorSession.h"

#include <QFile>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>
#include <filesystem>

namespace vorn {

namespace {

// What a template not yet saved is called.
std::string untitledName() {
    // Looked up in the EditorSession translation context, the same context used for the session's
    // untitled name.
    return translateText("vorn::EditorSession", EditorSession::untitled);
}

} // namespace

LegendSheet LegendPrinting::sheet(const LegendOptions& options) const {
    const TemplateDocument& doc = session_.doc();
    // Only the file name appears on the sheet, not the folder, e.g. a template at /data/shop.tpl
    // is named "shop.tpl".
    const std::string name = session_.path().empty()
                                 ? untitledName()
                                 : std::filesystem::path(session_.path()).filename().string();
    return LegendSheet(legendContentOf(doc, name), options);
}

QString LegendPrinting::suggestedPdfPath() const {
    // A template never saved has no folder of its own, so the PDF is suggested in the document's
    // start directory, named after the translated untitled name.
    if (session_.path().empty())
        return QFile::decodeName(QByteArray::fromStdString(
            (std::filesystem::path(session_.doc().startDirectory()) / (untitledName() + ".pdf"))
                .string()));
    std::filesystem::path path(session_.path());
    // replace_extension swaps the last extension, e.g. "shop.tpl" becomes "shop.pdf"; a path with
    // no extension gets ".pdf" appended.
    return QFile::decodeName(QByteArray::fromStdString(path.replace_extension(".pdf").string()));
}

bool LegendPrinting::exportPdf(const QString& path, const LegendOptions& options) const {
    QString error;
    // On failure writePdf fills error, which is then shown together with the path.
    if (sheet(options).writePdf(path, error)) {
        messages_.showStatus(tr("Legend sheet written to %1").arg(path).toStdString(),
                             StatusKind::note);
        return true;
    }
    messages_.showMessage(
        tr("The PDF file: <%1> can't be written !! %2").arg(path, error).toStdString());
    return false;
}

void LegendPrinting::print(QWidget* parent, const LegendOptions& options) const {
    // The sheet is built once, before the preview opens; the paint lambda holds it by reference,
    // which stays valid because preview.exec() returns before this function ends.
    const LegendSheet legends = sheet(options);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(legends.pageLayout());
    printer.setDocName(tr("Key legends"));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(tr("Print Legends"));
    // Large enough to judge a page: most of the window it belongs to.
    if (parent)
        preview.resize(parent->window()->size() * 0.85);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&legends](QPrinter* device) { legends.paint(*device); });
    preview.exec();
}

void LegendPrinting::exportWithDialog(QWidget* parent, const LegendOptions& options) const {
    QFileDialog dialog(parent, tr("Export Legends as PDF"), suggestedPdfPath(),
                       tr("PDF files (*.pdf);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    // Nothing is written when the dialog is cancelled or returns no file; only the first selected
    // file is used.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        exportPdf(dialog.selectedFiles().front(), options);
}

} // namespace vorn
