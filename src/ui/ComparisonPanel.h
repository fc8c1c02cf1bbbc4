// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDockWidget>

class QLabel;
class QPlainTextEdit;

namespace vorn {

class EditorSession;

// While a comparison runs: what it compares, how many keys differ, and the settings bytes
// that differ, one line each as vornctl diff writes them (offset, this template's byte, the
// compared one's, separated by TABs).
class ComparisonPanel : public QDockWidget {
    Q_OBJECT
public:
    ComparisonPanel(const EditorSession& session, QWidget* parent);

    // Shown with the session's differences while it compares, hidden otherwise.
    void follow();
    QString summary() const;
    QString settingsLines() const;

private:
    const EditorSession& session_;
    QLabel* summary_;
    QPlainTextEdit* settings_;
};

} // namespace vorn
