// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/SystemClock.h"

#include <thread>

namespace vorn {

void SystemClock::wait(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

void SystemClock::waitUntil(TimePoint due) {
    // sleep_until returns at once when `due` has passed, with no rounding to milliseconds.
    std::this_thread::sleep_until(due);
}

SystemClock& SystemClock::shared() {
    // A function-local static is built on the first call, and its initialisation is thread-safe.
    static SystemClock clock;
    return clock;
}

} // namespace vorn
