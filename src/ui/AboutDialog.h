// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace vorn {

// "About Vorn": the application icon, the program's name, its version, the licence and OK.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // %1: the program's version (PROJECT_VERSION).
    static constexpr auto versionText = QT_TR_NOOP("Keyboard Editor Version %1");

    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace vorn
