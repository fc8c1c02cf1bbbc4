// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated keyboard driver, reached through the driver's request records.
#include "simulator/SimulatedDriver.h"

#include "base/InstantClock.h"
#include "device/CKBIO.h"
#include "device/CUSBport.h"
#include "simulator/SimulatedKeyboard.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

class SimulatedDriverTest : public ::testing::Test {
protected:
    SimulatedDriverTest() { kbio.OpenDriver(); }
    KeyboardFirmware& firmware() { return keyboard.firmware(); }

    SimulatedKeyboard keyboard;
    SimulatedDriver driver{keyboard.firmware()};
    CKBIO kbio{driver};
};

TEST_F(SimulatedDriverTest, SharesTheMemoryOfTheUsbKeyboard) {
    kbio.packageBuffer().fill(0x5A);
    ASSERT_TRUE(kbio.WriteDriverBlock(2));
    EXPECT_EQ(firmware().memory()[64], 0x5A);
    InstantClock clock;
    CUSBport usb(keyboard, clock);
    ASSERT_TRUE(usb.GetDeviceFullPath());
    ASSERT_TRUE(usb.OpenHIDDevice());
    ASSERT_TRUE(usb.GetHIDBlockData(2));
    EXPECT_EQ(usb.packageBuffer()[0], 0x5A);
    TemplateImage memory = firmware().memory();
    memory[32 * 5 + 1] = 0x77;
    firmware().setMemory(memory);
    ASSERT_TRUE(kbio.ReadDriverBlock(5));
    EXPECT_EQ(kbio.packageBuffer()[1], 0x77);
    EXPECT_EQ(kbio.GetDriverStatus(), 0);
    EXPECT_EQ(kbio.keyboardInformation(), SimulatedDriver::information);
}

TEST_F(SimulatedDriverTest, PackageFaultsReturnNothing) {
    firmware().faults().readFailures = {{3, 2}};
    firmware().faults().writeFailures = {{4, 1}};
    EXPECT_FALSE(kbio.ReadDriverBlock(3));
    EXPECT_FALSE(kbio.ReadDriverBlock(3));
    EXPECT_TRUE(kbio.ReadDriverBlock(3));
    kbio.packageBuffer().fill(0x44);
    EXPECT_FALSE(kbio.WriteDriverBlock(4));
    EXPECT_NE(firmware().memory()[4 * 32], 0x44);
    EXPECT_TRUE(kbio.WriteDriverBlock(4));
    EXPECT_EQ(firmware().memory()[4 * 32], 0x44);
    EXPECT_FALSE(kbio.ReadDriverBlock(64));
}

TEST_F(SimulatedDriverTest, StatusFaultFromTheNthRequest) {
    driver.answerStatusFrom(2, 3);
    EXPECT_EQ(kbio.GetDriverStatus(), 0);
    EXPECT_EQ(kbio.GetDriverStatus(), 0);
    EXPECT_EQ(kbio.GetDriverStatus(), 2);
    EXPECT_EQ(kbio.GetDriverStatus(), 2);
    driver.answerStatusFrom(1, 1);
    EXPECT_EQ(kbio.GetDriverStatus(), 1);
    EXPECT_EQ(driver.statusRequests(), 5);
}

TEST_F(SimulatedDriverTest, UnplugAfterAPackageAndDriverNotInstalled) {
    firmware().faults().unplugAfterPackage = 1;
    EXPECT_TRUE(kbio.WriteDriverBlock(1));
    EXPECT_FALSE(kbio.ReadDriverBlock(0));
    EXPECT_FALSE(kbio.WriteDriverBlock(2));
    EXPECT_EQ(kbio.GetDriverStatus(), 1); // the driver is there, the keyboard is not

    driver.setInstalled(false);
    kbio.OpenDriver();
    EXPECT_FALSE(driver.isOpen());
    EXPECT_EQ(kbio.GetDriverStatus(), 2);
}

} // namespace
} // namespace vorn
