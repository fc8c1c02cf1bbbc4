// SPDX-License-Identifier: GPL-3.0-or-later
// UsbPort against the simulated keyboard: whole-memory round trip and every injected fault.
#include "device/UsbPort.h"
#include "simulator/SimulatedKeyboard.h"
#include "support/DeviceFakes.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

// A fixed linear congruential sequence from seed 12345 keeps bits 16 to 23 of each step. This
// gives every byte a varied but repeatable value, so a misplaced package shows in the comparison.
TemplateImage patternImage() {
    TemplateImage image;
    std::uint32_t x = 12345;
    for (std::uint8_t& b : image) {
        x = x * 1103515245 + 12345;
        b = static_cast<std::uint8_t>(x >> 16);
    }
    return image;
}

class WithSimulator : public ::testing::Test {
protected:
    // Opened directly, so that fault ordinals count from the test's first report.
    void SetUp() override {
        port.setCurrentDevicePath("sim:hidraw0");
        ASSERT_TRUE(port.openDevice());
    }
    KeyboardFaults& faults() { return keyboard.firmware().faults(); }
    const TemplateImage& memory() { return keyboard.firmware().memory(); }

    bool write(int n, std::uint8_t fill) {
        std::fill_n(package.begin(), packageSize, fill);
        return port.writePackage(static_cast<std::uint8_t>(n), package);
    }
    bool writeAcknowledged(int n, std::uint8_t fill) { return write(n, fill) && port.waitForAck(); }
    bool read(int n) { return port.readPackage(static_cast<std::uint8_t>(n), package); }
    // The first byte of package n is enough to see whether a write with a single fill value
    // landed.
    std::uint8_t memoryAt(int n) { return memory()[n * packageSize]; }

    SimulatedKeyboard keyboard;
    test::FakeClock clock;
    UsbPort port{keyboard, clock};
    std::array<std::uint8_t, packageSize> package{}; // read into, or written from
};

// All packages are written with acknowledgement and then read back. Closing the port must release
// every handle the simulator opened.
TEST_F(WithSimulator, All64PackagesWrittenAndReadBackGiveTheSameMemory) {
    const TemplateImage image = patternImage();
    for (int n = 0; n < packageCount; ++n) {
        std::copy_n(image.begin() + n * packageSize, packageSize, package.begin());
        ASSERT_TRUE(port.writePackage(static_cast<std::uint8_t>(n), package)) << n;
        ASSERT_TRUE(port.waitForAck()) << n;
    }
    EXPECT_EQ(memory(), image);
    TemplateImage back{};
    for (int n = 0; n < packageCount; ++n) {
        ASSERT_TRUE(read(n)) << n;
        std::copy_n(package.begin(), packageSize, back.begin() + n * packageSize);
    }
    EXPECT_EQ(back, image);
    port.closeDevice();
    EXPECT_EQ(keyboard.openHandles(), 0u);
}

// Set-report ordinals count across calls, so the failed read uses up ordinal 1 and its retry
// succeeds. The failed write leaves package 3 unchanged, and the retried write stores it.
TEST_F(WithSimulator, LostSetFailsTheOperationAndARetryWorks) {
    faults().failedSets = {1, 5}; // the read command; the third data report of the write
    EXPECT_FALSE(read(0));
    EXPECT_TRUE(read(0));
    EXPECT_FALSE(write(3, 0x11));
    EXPECT_FALSE(port.waitForAck()); // nothing was stored
    EXPECT_NE(memoryAt(3), 0x11);
    EXPECT_TRUE(writeAcknowledged(3, 0x11));
    EXPECT_EQ(memoryAt(3), 0x11);
}

// The retried read sends its command again, so the package is fetched from its start rather than
// resumed.
TEST_F(WithSimulator, LostGetFailsTheReadAndARetryWorks) {
    faults().failedGets = {4};
    EXPECT_FALSE(read(1)); // the fourth data report
    EXPECT_TRUE(read(1));  // a new command starts the package again
}

// In a write, the first get report is the acknowledgement. Losing it fails only waitForAck,
// because the package was already stored.
TEST_F(WithSimulator, LostAcknowledgementGetStillStoresThePackage) {
    faults().failedGets = {1};
    EXPECT_TRUE(write(2, 0x22));
    EXPECT_FALSE(port.waitForAck());
    EXPECT_EQ(memoryAt(2), 0x22);
}

// corruptedReads counts reads, so only the second of the three is refused.
TEST_F(WithSimulator, CorruptedCheckByteFailsOnlyThatRead) {
    faults().corruptedReads = {2};
    EXPECT_TRUE(read(0));
    EXPECT_FALSE(read(0));
    EXPECT_TRUE(read(0));
}

// A failed acknowledgement still leaves the package in memory. With failEveryAck set, every write
// is still stored, but no acknowledgement succeeds.
TEST_F(WithSimulator, FailedAcknowledgementsKeepThePackage) {
    faults().failedAcks = {1};
    EXPECT_TRUE(write(4, 0x44));
    EXPECT_FALSE(port.waitForAck());
    EXPECT_EQ(memoryAt(4), 0x44);
    EXPECT_TRUE(writeAcknowledged(4, 0x45));

    faults().failEveryAck = true;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(write(5, 0x55));
        EXPECT_FALSE(port.waitForAck());
    }
    EXPECT_EQ(memoryAt(5), 0x55);
}

// Each per-package fault fails only its own package, for the given count; package 6 has none. A
// check failure refuses a read just as a read failure does.
TEST_F(WithSimulator, PerPackageFaultsHitTheirPackageTheGivenNumberOfTimes) {
    faults().readFailures = {{7, 2}};
    faults().checkFailures = {{8, 1}};
    faults().writeFailures = {{9, 1}};
    faults().ackFailures = {{10, 2}};
    EXPECT_TRUE(read(6));
    EXPECT_FALSE(read(7));
    EXPECT_FALSE(read(7));
    EXPECT_TRUE(read(7));
    EXPECT_FALSE(read(8));
    EXPECT_TRUE(read(8));
    EXPECT_FALSE(write(9, 0x99));
    EXPECT_TRUE(writeAcknowledged(9, 0x99));
    EXPECT_TRUE(write(10, 0xAA));
    EXPECT_FALSE(port.waitForAck());
    EXPECT_TRUE(write(10, 0xAA));
    EXPECT_FALSE(port.waitForAck());
    EXPECT_TRUE(writeAcknowledged(10, 0xAA));
}

// unplugAfterPackage names the package after which the keyboard vanishes. Packages 0 and 1 are
// stored and every later call fails. Enumeration comes back empty, and package 2 is never written.
TEST_F(WithSimulator, UnplugAfterAWrittenPackageFailsEveryLaterCall) {
    faults().unplugAfterPackage = 1;
    EXPECT_TRUE(writeAcknowledged(0, 0x10));
    EXPECT_TRUE(writeAcknowledged(1, 0x11));
    EXPECT_FALSE(write(2, 0x12));
    EXPECT_FALSE(port.waitForAck());
    EXPECT_FALSE(read(0));
    EXPECT_FALSE(port.checkIdentity());
    port.closeDevice();
    EXPECT_FALSE(port.openDevice());
    EXPECT_FALSE(port.probeDevice());
    EXPECT_FALSE(port.findKeyboard());
    EXPECT_EQ(port.candidateCount(), 0u);
    EXPECT_TRUE(keyboard.enumerate()->empty());
    EXPECT_EQ(memoryAt(1), 0x11);
    EXPECT_NE(memoryAt(2), 0x12);
}

// With package 0 named, the unplug follows the first read, so a repeated read and a write both
// fail.
TEST_F(WithSimulator, UnplugAfterAReadPackage) {
    faults().unplugAfterPackage = 0;
    EXPECT_TRUE(read(0));
    EXPECT_FALSE(read(0));
    EXPECT_FALSE(writeAcknowledged(0, 1));
}

// The only candidate's probe loses its first get report, so the search fails but still counts the
// candidate. That fault is then used up, so the second search finds the keyboard.
TEST(SimulatorSearch, KeyboardThatFailsTheProbeIsNotFound) {
    SimulatedKeyboard keyboard;
    keyboard.firmware().faults().failedGets = {1};
    test::FakeClock clock;
    UsbPort port(keyboard, clock);
    EXPECT_FALSE(port.findKeyboard());
    EXPECT_EQ(port.candidateCount(), 1u);
    EXPECT_TRUE(port.findKeyboard()); // the next search answers
    EXPECT_EQ(port.currentDevicePath(), "sim:hidraw0");
}

} // namespace
} // namespace vorn
