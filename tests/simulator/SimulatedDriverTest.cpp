// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated keyboard driver, reached through the driver's request records.
#include "simulator/SimulatedDriver.h"

#include "base/InstantClock.h"
#include "device/DriverPort.h"
#include "device/UsbPort.h"
#include "simulator/SimulatedKeyboard.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

// Members are built in declaration order. The keyboard exists before the driver takes its
// firmware, and the driver exists before the port wraps it. The constructor opens the driver for
// every test.
class SimulatedDriverTest : public ::testing::Test {
protected:
    SimulatedDriverTest() { driverPort.openDriver(); }
    KeyboardFirmware& firmware() { return keyboard.firmware(); }

    SimulatedKeyboard keyboard;
    SimulatedDriver driver{keyboard.firmware()};
    DriverPort driverPort{driver};
    std::array<std::uint8_t, packageSize> package{}; // read into, or written from
};

// Package n covers bytes n*32 to n*32+31, so package 2 lands at 64 and byte 1 of package 5 is at
// 161. Driver writes, USB reads and setMemory all act on the one firmware, so each sees the
// others' changes.
TEST_F(SimulatedDriverTest, SharesTheMemoryOfTheUsbKeyboard) {
    package.fill(0x5A);
    ASSERT_TRUE(driverPort.writePackage(2, package));
    EXPECT_EQ(firmware().memory()[64], 0x5A);
    InstantClock clock;
    UsbPort usb(keyboard, clock);
    ASSERT_TRUE(usb.findKeyboard());
    ASSERT_TRUE(usb.openDevice());
    ASSERT_TRUE(usb.readPackage(2, package));
    EXPECT_EQ(package[0], 0x5A);
    TemplateImage memory = firmware().memory();
    memory[32 * 5 + 1] = 0x77;
    firmware().setMemory(memory);
    ASSERT_TRUE(driverPort.readPackage(5, package));
    EXPECT_EQ(package[1], 0x77);
    EXPECT_EQ(driverPort.driverStatus(), 0);
    EXPECT_EQ(driverPort.keyboardInformation(), SimulatedDriver::information);
}

// Each fault entry maps a package to how many times it fails. Package 3 fails two reads and then
// succeeds, and package 4 fails one write, which leaves memory untouched. Package 64 lies past the
// last package and is refused.
TEST_F(SimulatedDriverTest, PackageFaultsReturnNothing) {
    firmware().faults().readFailures = {{3, 2}};
    firmware().faults().writeFailures = {{4, 1}};
    EXPECT_FALSE(driverPort.readPackage(3, package));
    EXPECT_FALSE(driverPort.readPackage(3, package));
    EXPECT_TRUE(driverPort.readPackage(3, package));
    package.fill(0x44);
    EXPECT_FALSE(driverPort.writePackage(4, package));
    EXPECT_NE(firmware().memory()[4 * 32], 0x44);
    EXPECT_TRUE(driverPort.writePackage(4, package));
    EXPECT_EQ(firmware().memory()[4 * 32], 0x44);
    EXPECT_FALSE(driverPort.readPackage(64, package));
}

// The first two requests answer 0 and the status of 2 starts at the third. The second call
// switches to 1 at once, and all five requests are counted.
TEST_F(SimulatedDriverTest, StatusFaultFromTheNthRequest) {
    driver.answerStatusFrom(2, 3);
    EXPECT_EQ(driverPort.driverStatus(), 0);
    EXPECT_EQ(driverPort.driverStatus(), 0);
    EXPECT_EQ(driverPort.driverStatus(), 2);
    EXPECT_EQ(driverPort.driverStatus(), 2);
    driver.answerStatusFrom(1, 1);
    EXPECT_EQ(driverPort.driverStatus(), 1);
    EXPECT_EQ(driver.statusRequests(), 5);
}

// The keyboard goes once the package numbered 1 is transferred, after which the driver reports
// status 1. An uninstalled driver does not open and reports status 2.
TEST_F(SimulatedDriverTest, UnplugAfterAPackageAndDriverNotInstalled) {
    firmware().faults().unplugAfterPackage = 1;
    EXPECT_TRUE(driverPort.writePackage(1, package));
    EXPECT_FALSE(driverPort.readPackage(0, package));
    EXPECT_FALSE(driverPort.writePackage(2, package));
    EXPECT_EQ(driverPort.driverStatus(), 1); // the driver is there, the keyboard is not

    driver.setInstalled(false);
    driverPort.openDriver();
    EXPECT_FALSE(driver.isOpen());
    EXPECT_EQ(driverPort.driverStatus(), 2);
}

} // namespace
} // namespace vorn
