// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ApplicationIcon.h"

#include <array>

namespace vorn {

// Made once: the application and its window both take it at start.
QIcon applicationIcon() {
    static const QIcon icon = [] {
        static constexpr std::array sizes{16, 32, 48, 64};
        QIcon made;
        for (const int size : sizes)
            made.addFile(QStringLiteral(":/icons/org.vorn.Vorn-%1.png").arg(size),
                         QSize(size, size));
        return made;
    }();
    return icon;
}

QIcon toolbarIcon(QStringView name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

} // namespace vorn
