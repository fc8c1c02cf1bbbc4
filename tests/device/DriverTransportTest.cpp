// SPDX-License-Identifier: GPL-3.0-or-later
// DriverPort's request records and replies, and the character-device channel.
#include "device/DeviceFileChannel.h"
#include "device/DriverPort.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace vorn {
namespace {

// Records every request and answers from a script (a failed request when it runs out).
class ScriptedChannel : public DriverChannel {
public:
    // A scripted answer: the reply status that exchange returns, and the bytes it copies into the
    // caller's reply record.
    struct Answer {
        DriverReply reply;
        DriverRecord bytes{};
    };

    // Opening always succeeds and only counts, so DriverPort can be driven without a device.
    bool open() override {
        ++opens;
        return true;
    }
    void close() override { ++closes; }
    // Each request is stored before the script is consulted, so even a failed exchange is
    // recorded. Answers are used in order. Once they run out, a default DriverReply comes back and
    // the reply record is left untouched.
    DriverReply exchange(const DriverRecord& request, DriverRecord& reply) override {
        requests.push_back(request);
        if (answers.empty())
            return {};
        const Answer next = answers.front();
        answers.pop_front();
        reply = next.bytes;
        return next.reply;
    }

    std::vector<DriverRecord> requests;
    std::deque<Answer> answers;
    int opens = 0;
    int closes = 0;
};

// Byte i holds first + i, wrapping past 255 through the cast. For example, filledRecord(0x10)
// starts 0x10, 0x11 … 0x15, the six bytes keyboardInformation is expected to give below.
DriverRecord filledRecord(std::uint8_t first) {
    DriverRecord r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = static_cast<std::uint8_t>(first + i);
    return r;
}

// Layout checked here: bytes 0 to 31 carry package data, byte 32 the package number, and byte 33
// the function (1 read, 2 status, 3 write, 4 end). openDriver adds no request, and a read sends no
// data even though the package passed in is filled.
TEST(DriverPort, RequestRecordsCarryFunctionPackageAndDataAndZerosElsewhere) {
    ScriptedChannel channel;
    DriverPort driverPort(channel);
    driverPort.openDriver();
    std::array<std::uint8_t, packageSize> package{};
    for (int i = 0; i < 32; ++i)
        package[i] = static_cast<std::uint8_t>(0xA0 + i);
    driverPort.driverStatus();
    driverPort.readPackage(7, package);
    driverPort.writePackage(63, package);
    driverPort.endWrite();
    ASSERT_EQ(channel.requests.size(), 4u);

    DriverRecord status{};
    status[33] = 2;
    DriverRecord read{};
    read[32] = 7;
    read[33] = 1;
    DriverRecord write{};
    for (int i = 0; i < 32; ++i)
        write[i] = static_cast<std::uint8_t>(0xA0 + i);
    write[32] = 63;
    write[33] = 3;
    DriverRecord end{};
    end[33] = 4;
    EXPECT_EQ(channel.requests[0], status);
    EXPECT_EQ(channel.requests[1], read);
    EXPECT_EQ(channel.requests[2], write);
    EXPECT_EQ(channel.requests[3], end);
}

// Six bytes returned gives status 0 and information equal to the reply's first six bytes; zero
// bytes gives 1; the default, failed answer gives 2. lastResult repeats each status, and the first
// call's information survives the later two.
TEST(DriverPort, StatusFromTheRequestAndTheBytesReturned) {
    ScriptedChannel channel;
    DriverPort driverPort(channel);
    channel.answers = {{{true, 6}, filledRecord(0x10)}, {{true, 0}, filledRecord(0x70)}, {}};
    EXPECT_EQ(driverPort.driverStatus(), 0);
    EXPECT_EQ(driverPort.lastResult(), 0);
    const std::array<std::uint8_t, 6> information{0x10, 0x11, 0x12, 0x13, 0x14, 0x15};
    EXPECT_EQ(driverPort.keyboardInformation(), information);
    EXPECT_EQ(driverPort.driverStatus(), 1); // the request worked but returned nothing
    EXPECT_EQ(driverPort.lastResult(), 1);
    EXPECT_EQ(driverPort.driverStatus(), 2); // the request failed
    EXPECT_EQ(driverPort.lastResult(), 2);
    EXPECT_EQ(driverPort.keyboardInformation(), information);
}

// A read succeeds only when the request works and returns bytes. The package then takes the
// reply's first 32 bytes, so package[31] = 1 + 31 = 32. A write fails with zero bytes returned and
// succeeds with one.
TEST(DriverPort, ReadAndWriteNeedBytesReturned) {
    ScriptedChannel channel;
    DriverPort driverPort(channel);
    std::array<std::uint8_t, packageSize> package{};
    package.fill(0x55);
    channel.answers = {{{true, 0}, filledRecord(1)},
                       {{false, 32}, filledRecord(1)},
                       {{true, 32}, filledRecord(1)},
                       {{true, 0}, {}},
                       {{true, 1}, {}}};
    EXPECT_FALSE(driverPort.readPackage(0, package));
    EXPECT_EQ(driverPort.lastResult(), 0);
    EXPECT_FALSE(driverPort.readPackage(0, package));
    EXPECT_EQ(package[0], 0x55); // unchanged by both failures
    EXPECT_TRUE(driverPort.readPackage(0, package));
    EXPECT_EQ(driverPort.lastResult(), 1);
    EXPECT_EQ(package[0], 1);
    EXPECT_EQ(package[31], 32);
    EXPECT_FALSE(driverPort.writePackage(0, package));
    EXPECT_TRUE(driverPort.writePackage(0, package));
}

TEST(DriverPort, EveryOpenClosesTheEarlierHandleAndTheLastIsClosedAtTheEnd) {
    const std::string path = ::testing::TempDir() + "vorn-kbport-" + std::to_string(::getpid());
    std::ofstream(path) << "";
    // Counts this process's open descriptors. The iterator's own descriptor is open in every
    // count, so it cancels out in the comparisons.
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator{});
    };
    const auto before = openFiles();
    {
        DeviceFileChannel channel(path);
        DriverPort driverPort(channel);
        driverPort.openDriver();
        // The second open must close the first handle, leaving one descriptor more than before,
        // not two.
        driverPort.openDriver();
        EXPECT_TRUE(channel.isOpen());
        EXPECT_EQ(openFiles(), before + 1);
    }
    // Leaving the scope destroys the channel, which closes the last handle.
    EXPECT_EQ(openFiles(), before);
    std::filesystem::remove(path);
}

// Two ways to lack the driver: a path that cannot be opened, and /dev/null, which opens but
// rejects the request.
TEST(DeviceFileChannel, WithoutTheDriverTheStatusIsUnreachable) {
    for (const std::string& path : {std::string("/nonexistent/kbport"), std::string("/dev/null")}) {
        DeviceFileChannel channel(path);
        DriverPort driverPort(channel);
        driverPort.openDriver(); // /dev/null opens, but knows no such request
        EXPECT_EQ(driverPort.driverStatus(), DriverPort::driverUnreachable) << path;
        std::array<std::uint8_t, packageSize> package{};
        EXPECT_FALSE(driverPort.readPackage(0, package)) << path;
    }
}

TEST(DeviceFileChannel, PathFromTheEnvironment) {
    ::unsetenv("VORN_KBPORT");
    // An empty variable counts as unset and falls back to the default path.
    EXPECT_EQ(DeviceFileChannel::configuredPath(), "/dev/kbport");
    ::setenv("VORN_KBPORT", "", 1);
    EXPECT_EQ(DeviceFileChannel::configuredPath(), "/dev/kbport");
    ::setenv("VORN_KBPORT", "/tmp/my-kbport", 1);
    EXPECT_EQ(DeviceFileChannel::configuredPath(), "/tmp/my-kbport");
    EXPECT_EQ(DeviceFileChannel().path(), "/tmp/my-kbport");
    ::unsetenv("VORN_KBPORT");
}

// A driver that answers every request with the request's bytes plus one, and reports
// `returned` bytes.
std::uint32_t fakeReturned = 0;
std::vector<unsigned long> fakeRequests;

// Stands in for ioctl: records the request code, writes each input byte plus one
// (filledRecord(0x20) comes back as filledRecord(0x21)), reports fakeReturned bytes and always
// succeeds.
int fakeIoctl(int, unsigned long request, DriverIoRecord* record) {
    fakeRequests.push_back(request);
    for (std::size_t i = 0; i < driverRecordSize; ++i)
        record->output[i] = static_cast<std::uint8_t>(record->input[i] + 1);
    record->bytesReturned = fakeReturned;
    return 0;
}

TEST(DeviceFileChannel, OneIoctlWithRequestCode256PerExchange) {
    DeviceFileChannel channel("/dev/null", fakeIoctl);
    ASSERT_TRUE(channel.open());
    fakeRequests.clear();
    const DriverRecord request = filledRecord(0x20);
    for (const auto& [returned, expected] :
         {std::pair{32u, 32u}, std::pair{0u, 0u}, std::pair{500u, 48u}}) {
        fakeReturned = returned;
        DriverRecord reply{};
        const DriverReply answer = channel.exchange(request, reply);
        EXPECT_TRUE(answer.ok);
        EXPECT_EQ(answer.bytesReturned, expected); // never more than the reply buffer
        EXPECT_EQ(reply, filledRecord(0x21));
    }
    EXPECT_EQ(fakeRequests, (std::vector<unsigned long>{256, 256, 256}));
    channel.close();
    DriverRecord reply{};
    // Once closed, exchange fails without reaching the ioctl, so the recorded count stays at
    // three.
    EXPECT_FALSE(channel.exchange(request, reply).ok);
    EXPECT_EQ(fakeRequests.size(), 3u);
}

} // namespace
} // namespace vorn
