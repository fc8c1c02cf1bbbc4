// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxMessages.h"

#include "document/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace vorn {

namespace {

constexpr auto boxTitle = "Vorn";
constexpr int statusMilliseconds = 5000;

// Messages come translated where they are made (document/Translation.h).
QString shown(std::string_view text) {
    // A string_view need not end in a zero, so the length is passed; the bytes are read as UTF-8.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QMessageBox::StandardButton MessageBoxMessages::ask(std::string_view text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton escape) {
    QMessageBox box(QMessageBox::Question, boxTitle, shown(text), buttons, parent_);
    box.setEscapeButton(escape);
    // The box is reachable through question_ only while exec() runs, so withdrawQuestion() can
    // answer it from code that runs meanwhile; the QPointer turns null once the box is gone.
    question_ = &box;
    // exec() returns the standard button that closed the box; Esc and the close box give the
    // escape button.
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    question_ = nullptr;
    return answer;
}

void MessageBoxMessages::withdrawQuestion() {
    // Does nothing when no question is open.
    if (question_ && question_->escapeButton())
        question_->escapeButton()->click(); // as Esc would
}

void MessageBoxMessages::showMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, boxTitle, shown(text), QMessageBox::Ok, parent_);
    box.exec();
}

// Closing the box or Esc counts as No.
bool MessageBoxMessages::askYesNo(std::string_view question) {
    return ask(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

SaveAnswer MessageBoxMessages::askYesNoCancel(std::string_view question) {
    switch (ask(question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Cancel)) {
    case QMessageBox::Yes: return SaveAnswer::yes;
    case QMessageBox::No: return SaveAnswer::no;
    // Cancel, Esc and the close box all give cancel.
    default: return SaveAnswer::cancel;
    }
}

void MessageBoxMessages::showStatus(std::string_view text, StatusKind kind) {
    // A refusal always beeps; the note goes to the status bar for five seconds only when the
    // parent is a main window, otherwise nothing is shown.
    if (kind == StatusKind::refusal)
        QApplication::beep();
    if (auto* window = qobject_cast<QMainWindow*>(parent_))
        window->statusBar()->showMessage(shown(text), statusMilliseconds);
}

} // namespace vorn
