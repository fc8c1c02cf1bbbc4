// SPDX-License-Identifier: GPL-3.0-or-later
// A clock the test moves.
#pragma once

#include "base/Clock.h"

namespace vorn::test {

// Stands still but for its waits, which move it on at once.
class ManualClock : public Clock {
public:
    void wait(std::chrono::milliseconds duration) override { at_ += duration; }
    TimePoint now() override { return at_; }

private:
    TimePoint at_{};
};

} // namespace vorn::test
