// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

namespace vorn::test {

// Where a test keeps a picture it drew, for looking at: NAME.png in the tests' build folder.
inline QString keptPicturePath(const QString& name) {
    QDir().mkpath(VORN_KEPT_PICTURES_DIR);
    return QStringLiteral(VORN_KEPT_PICTURES_DIR "/%1.png").arg(name);
}

} // namespace vorn::test
