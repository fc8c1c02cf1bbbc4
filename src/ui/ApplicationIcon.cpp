// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ApplicationIcon.h"

#include <array>

namespace vorn {

QIcon applicationIcon() {
    static constexpr std::array sizes{16, 32, 48, 64, 128};
    QIcon icon;
    for (const int size : sizes)
        icon.addFile(QStringLiteral(":/icons/org.vorn.Vorn-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon toolbarIcon(QStringView name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

} // namespace vorn
