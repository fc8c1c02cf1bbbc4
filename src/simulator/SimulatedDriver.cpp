// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/SimulatedDriver.h"

#include <algorithm>

namespace vorn {

SimulatedDriver::SimulatedDriver(KeyboardFirmware& firmware)
    : firmware_(firmware) {}

bool SimulatedDriver::open() {
    // Closing first ends the hold of a write left without its end, even when this open is then
    // refused because the driver is not installed.
    close();
    if (!installed_)
        return false;
    open_ = true;
    ++opens_;
    return true;
}

void SimulatedDriver::close() {
    endWrite();
    open_ = false;
}

DriverReply SimulatedDriver::exchange(const DriverRecord& request, DriverRecord& reply) {
    // A closed device gives the same empty reply that status() gives for an unreachable driver.
    if (!open_)
        return {};
    const int package = request[DriverPort::packageNumberOffset];
    switch (request[DriverPort::functionOffset]) {
    case DriverPort::readFunction: return read(package, reply);
    case DriverPort::statusFunction: return status(reply);
    case DriverPort::writeFunction: return write(package, request);
    case DriverPort::endWriteFunction:
        ++endWrites_;
        endWrite();
        return {true, 0};
    default: return {};
    }
}

// A driver that is there but finds no keyboard returns nothing.
DriverReply SimulatedDriver::status(DriverRecord& reply) {
    ++statusRequests_;
    // The count rises before the test, so answerStatusFrom(s, 3) leaves requests 1 and 2 alone and
    // answers s from the third on; any s but driverUnreachable looks like a driver that finds no
    // keyboard.
    if (statusFault_ && statusRequests_ >= statusFault_->from) {
        if (statusFault_->status == DriverPort::driverUnreachable)
            return {};
        return {true, 0};
    }
    if (firmware_.unplugged())
        return {true, 0};
    std::copy(information.begin(), information.end(), reply.begin());
    return {true, static_cast<std::uint32_t>(information.size())};
}

DriverReply SimulatedDriver::read(int package, DriverRecord& reply) {
    // Faults are checked before the hold, so a faulted package never touches the file.
    if (firmware_.unplugged() || package >= packageCount ||
        takePackageFault(firmware_.faults().readFailures, package))
        return {true, 0};
    // A read has no end the driver hears of: the file is held for each package.
    if (memoryFile_ && !memoryFile_->hold())
        return {true, 0};
    // The copy comes after hold(), whose reload has brought in what another program wrote to the
    // file.
    std::copy_n(firmware_.memory().begin() + package * packageSize, packageSize, reply.begin());
    if (memoryFile_)
        memoryFile_->release();
    // The package that triggers the unplugging still succeeds; only the requests after it find the
    // keyboard gone.
    unplugAfter(package);
    return {true, static_cast<std::uint32_t>(packageSize)};
}

DriverReply SimulatedDriver::write(int package, const DriverRecord& request) {
    // The hold is taken before the fault check, so a faulted package keeps it until the write's
    // end or the driver's closing.
    if (firmware_.unplugged() || !holdForWrite() ||
        takePackageFault(firmware_.faults().writeFailures, package) ||
        !firmware_.storePackage(
            package, std::span<const std::uint8_t, packageSize>(request.data(), packageSize)))
        return {true, 0};
    unplugAfter(package);
    return {true, static_cast<std::uint32_t>(packageSize)};
}

bool SimulatedDriver::holdForWrite() {
    if (!memoryFile_ || writeHeld_)
        return true;
    // A failed hold leaves writeHeld_ false, so the write's next package tries again.
    writeHeld_ = memoryFile_->hold();
    return writeHeld_;
}

void SimulatedDriver::endWrite() {
    if (writeHeld_)
        memoryFile_->release();
    writeHeld_ = false;
}

void SimulatedDriver::unplugAfter(int package) {
    if (firmware_.faults().unplugAfterPackage == package)
        firmware_.unplug();
}

} // namespace vorn
