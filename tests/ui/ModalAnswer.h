// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace vorn::test {

// Answers the next modal dialog of type T once it is open; it is waited for (up to five
// seconds), as one dialog may follow another.
template <typename T> void answerModal(std::function<void(T&)> answer, int triesLeft = 500) {
    QTimer::singleShot(10, [answer = std::move(answer), triesLeft] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()))
            answer(*dialog);
        else if (triesLeft > 0)
            answerModal<T>(answer, triesLeft - 1);
        else
            ADD_FAILURE() << "no modal " << T::staticMetaObject.className();
    });
}

} // namespace vorn::test
