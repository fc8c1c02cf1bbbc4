// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/DriverPort.h"

#include <algorithm>

namespace vorn {

DriverPort::DriverPort(DriverChannel& channel)
    : channel_(channel) {}

// Closes the channel, although the port only refers to it and does not own it.
DriverPort::~DriverPort() {
    channel_.close();
}

void DriverPort::openDriver() {
    channel_.open();
}

DriverReply DriverPort::request(std::uint8_t function, std::uint8_t packageNo,
                                const std::uint8_t* data, DriverRecord& reply) {
    // Zero-filled, so the bytes a function does not use go out as 0.
    DriverRecord record{};
    if (data)
        std::copy_n(data, packageSize, record.begin());
    record[packageNumberOffset] = packageNo;
    record[functionOffset] = function;
    // Cleared first, so bytes from an earlier reply are never taken as this answer.
    reply.fill(0);
    return channel_.exchange(record, reply);
}

int DriverPort::driverStatus() {
    DriverRecord reply;
    const DriverReply answer = request(statusFunction, 0, nullptr, reply);
    if (!answer.ok)
        lastResult_ = driverUnreachable;
    else if (answer.bytesReturned == 0)
        lastResult_ = noKeyboard;
    else {
        // The first 6 reply bytes are kept as keyboard information. The stored value changes only
        // when a keyboard answers.
        std::copy_n(reply.begin(), keyboardInformationSize, keyboardInformation_.begin());
        lastResult_ = keyboardPresent;
    }
    return lastResult_;
}

bool DriverPort::readPackage(std::uint8_t index, Package into) {
    DriverRecord reply;
    const DriverReply answer = request(readFunction, index, nullptr, reply);
    const bool good = answer.ok && answer.bytesReturned > 0;
    if (good)
        std::copy_n(reply.begin(), packageSize, into.begin());
    // Read and write record 1 for success and 0 for failure, unlike driverStatus, where 0 means
    // present.
    lastResult_ = good ? 1 : 0;
    return good;
}

bool DriverPort::writePackage(std::uint8_t index, ConstPackage bytes) {
    DriverRecord reply;
    const DriverReply answer = request(writeFunction, index, bytes.data(), reply);
    const bool good = answer.ok && answer.bytesReturned > 0;
    lastResult_ = good ? 1 : 0;
    return good;
}

void DriverPort::endWrite() {
    // The end of a write carries an all-zero package, and the reply is ignored.
    const PackageBuffer zeros{};
    DriverRecord reply;
    request(endWriteFunction, 0, zeros.data(), reply);
}

} // namespace vorn
