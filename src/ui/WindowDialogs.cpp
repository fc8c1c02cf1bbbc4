// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowDialogs.h"

#include "ui/KeyLabelDialog.h"
#include "ui/ModelSwitchDialog.h"
#include "ui/TextFileDialog.h"
#include "view/OemCharset.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

namespace vorn {

namespace {

QString templateFilters() {
    // Two filters split by ";;"; the context string must match the one the translation files use.
    return QCoreApplication::translate("vorn::WindowDialogs", "Templates (*.tpl);;All files (*)");
}

std::optional<std::string> chosen(const QString& path) {
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return std::nullopt;
    // File names are bytes: the system's own, whatever their encoding.
    return QFile::encodeName(path).toStdString();
}

} // namespace

// The standard open dialog accepts only an existing file.
std::optional<std::string> WindowDialogs::chooseTemplateToLoad() {
    return chosen(QFileDialog::getOpenFileName(
        parent_, QCoreApplication::translate("vorn::WindowDialogs", "Open"), QString(),
        templateFilters()));
}

// A name typed without an extension gets ".tpl"; the dialog asks before replacing that file.
std::optional<std::string> WindowDialogs::chooseTemplateToSave(const std::string& current) {
    // The current name, decoded from the system's file name bytes, is the dialog's initial
    // selection.
    QFileDialog dialog(parent_, QCoreApplication::translate("vorn::WindowDialogs", "Save As"),
                       QFile::decodeName(QByteArray::fromStdString(current)), templateFilters());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("tpl");
    // selectedFiles() is checked for emptiness before front() is read.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(dialog.selectedFiles().front());
}

std::optional<std::string> WindowDialogs::chooseTextFile(bool exporting) {
    TextFileDialog dialog(exporting, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen(dialog.fullPath());
}

// True only for Yes; No, Esc and the close box give false.
bool WindowDialogs::confirmModelSwitch() {
    ModelSwitchDialog dialog(parent_);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<std::string> WindowDialogs::askKeyLabel(const std::string& caption,
                                                      const std::string& label) {
    // The caption is converted from the OEM character set for display; the label is passed as it
    // is, and after OK the dialog's label is returned.
    KeyLabelDialog dialog(oemToUnicode(caption), label, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.label();
}

} // namespace vorn
