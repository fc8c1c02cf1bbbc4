// SPDX-License-Identifier: GPL-3.0-or-later
// The read and write transfers on the simulated keyboard, behind USB or the driver, with a
// host that records every timer, progress, end and message request and ticks without waiting.
#include "transfer/KeyboardSession.h"

#include "document/SettingsStore.h"
#include "document/TemplateDocument.h"
#include "document/UserMessages.h"
#include "image/KeyTextChecks.h"
#include "image/KeyTextEncoder.h"
#include "simulator/SimulatedDriver.h"
#include "simulator/SimulatedKeyboard.h"
#include "support/DeviceFakes.h"
#include "support/TestFolder.h"
#include "transfer/DetectionMessage.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace vorn {
namespace {

using namespace std::chrono_literals;

// Port picks what the simulated keyboard sits behind; Direction picks the transfer a command
// starts.
enum class Port { usb, driver };
enum class Direction { read, write };

// Logs the host's requests and the messages in one sequence.
class RecordingHost : public TransferHost, public UserMessages {
public:
    // Remembers the id as the running timer, which runTicks keeps stepping until a stop clears it.
    void startTimer(int id, std::chrono::milliseconds interval) override {
        log.push_back("start " + std::to_string(id) + " " + std::to_string(interval.count()));
        timer = id;
    }
    // Clears the running timer only when that same id is stopped, so stopping some other id leaves
    // runTicks going.
    void stopTimer(int id) override {
        log.push_back("stop " + std::to_string(id));
        if (timer == id)
            timer = 0;
    }
    // Resets the position so each progress bar counts only its own steps; a full transfer ends at
    // 64.
    void createProgress(int low, int high) override {
        log.push_back("progress " + std::to_string(low) + " " + std::to_string(high));
        position = 0;
    }
    void stepProgress() override { ++position; }
    void destroyProgress() override { log.push_back("destroy"); }
    void showPercent(std::string_view text) override { percents.emplace_back(text); }
    // The result is stored before onEnded runs, so the callback and later checks see the same
    // result.
    void ended(const TransferResult& result) override {
        log.push_back("ended");
        results.push_back(result);
        if (onEnded)
            onEnded(result);
    }
    void redraw() override { ++redraws; }
    // Logs "message" in the same sequence as timers and ends, so tests can order a message after
    // "ended" or after "stop N".
    void showMessage(std::string_view text) override {
        log.push_back("message");
        messages.emplace_back(text);
    }
    // Every yes/no question is answered no.
    bool askYesNo(std::string_view) override { return false; }

    bool logged(const std::string& entry) const {
        return std::ranges::find(log, entry) != log.end();
    }
    // An entry that was never logged gives log.size(), which comes after every logged entry in an
    // order check.
    std::size_t indexOf(const std::string& entry) const {
        return static_cast<std::size_t>(std::ranges::find(log, entry) - log.begin());
    }

    std::vector<std::string> log;
    std::vector<std::string> messages;
    std::vector<std::string> percents;
    std::vector<TransferResult> results;
    std::function<void(const TransferResult&)> onEnded;
    // 0 means no timer runs; the transfer timers in these tests use ids 1 to 4.
    int timer = 0;
    int position = 0;
    int redraws = 0;
};

// A template with a few keys set, and its image.
KeyTexts sampleTexts() {
    // Keys 0, 12, 40 and 175 get text and all others stay empty, so the round trip covers plain
    // text, bracketed names and a high key number.
    KeyTexts texts;
    texts[0] = "hello";
    texts[12] = "[F1]";
    texts[40] = "[Enter]";
    texts[175] = "z";
    return texts;
}

// Takes the texts by value and encodes them into a fresh image for the same model the rig's
// document uses.
TemplateImage encoded(KeyTexts texts) {
    TemplateImage image = newTemplateImage(2013);
    encodeImage(image, texts, 2013);
    return image;
}

// The package number goes right after the head, so usbError(readError, 7) begins "Data Read Error,
// Count=7" and then adds the replug line.
std::string usbError(std::string_view head, int package) {
    return std::string(head) + std::to_string(package) +
           "\n unplug/plug keyboard and try it again please";
}

// Driver errors carry no replug line, only the head and the package number.
std::string driverError(std::string_view head, int package) {
    return std::string(head) + std::to_string(package);
}

const std::string readError = "Data Read Error, Count=";
const std::string writeError = "Error in writing data, Count=";

// One keyboard session with a document to write from and read into, as its callers use it,
// both transports on one simulated keyboard that sits either behind USB (no driver installed)
// or behind the driver (no USB).
class Rig {
public:
    // With USB the keyboard gets one simulated interface; with the driver it gets none, and only
    // the installed driver reaches its firmware.
    explicit Rig(Port port)
        : keyboard(port == Port::usb ? std::vector<SimulatedInterface>{{}}
                                     : std::vector<SimulatedInterface>{}) {
        driver.setInstalled(port == Port::driver);
        doc.startNewTemplate();
        // The write check looks at the text of this key, the layout's first slot key, unless a
        // test picks another.
        selectedKey = doc.layout().slotKey()[0];
        // Only a finished read puts its image into the document; written, verified and failed ends
        // leave the document alone.
        host.onEnded = [this](const TransferResult& result) {
            if (result.end == TransferResult::End::read)
                doc.takeImage(result.image);
        };
    }

    KeyboardFaults& faults() { return keyboard.firmware().faults(); }
    const TemplateImage& memory() { return keyboard.firmware().memory(); }

    // Read From KB and Write Into KB as the editor runs them; a transfer that runs refuses.
    void command(Direction direction) {
        // Returns before detecting, so a second command while a transfer runs changes nothing.
        if (transfer.active())
            return;
        // found counts only detections that succeed; the start is still tried after a failed one
        // and then refuses on its own.
        if (transfer.detect())
            ++found;
        if (direction == Direction::read)
            transfer.startRead();
        else
            transfer.startWrite(
                doc.encodeKeyTexts(),
                isValidKeyText(doc.keyText()[static_cast<std::size_t>(selectedKey)]));
    }
    // Ticks the running timer until the host stops it; the number of ticks.
    int runTicks() {
        int ticks = 0;
        // The 10000-tick cap ends a run whose timer is never stopped, and each step must report
        // that it handled its timer.
        while (host.timer != 0 && ticks < 10000) {
            EXPECT_TRUE(transfer.step(host.timer));
            ++ticks;
        }
        return ticks;
    }
    int run(Direction direction) {
        command(direction);
        return runTicks();
    }
    void setDocumentTexts(const KeyTexts& texts) {
        // Both flags follow whether the key's text is empty, for all keyNumberCount keys.
        for (int k = 0; k < keyNumberCount; ++k) {
            doc.setKeyText(k, texts[k]);
            doc.setKeyFlags(k, texts[k].empty(), texts[k].empty());
        }
    }

    test::TestFolder folder;
    SettingsStore settings;
    RecordingHost host;
    // The document reports through the recording host, so its messages share the host's log.
    TemplateDocument doc{settings, host, DocumentPlaces{}, 2013};
    int selectedKey = 0;
    int found = 0; // detections that found the keyboard
    // The keyboard is declared before the clock, driver and session because members are built in
    // that order and the driver and ports are built on it.
    SimulatedKeyboard keyboard;
    test::FakeClock clock;
    SimulatedDriver driver{keyboard.firmware()};
    // The session owns both ports; usb below only borrows the USB one.
    KeyboardSession transfer{KeyboardTransports::over(std::make_unique<UsbPort>(keyboard, clock),
                                                      std::make_unique<DriverPort>(driver)),
                             host, host};
    // Valid only because transfer is declared, and so built, before this reference.
    UsbPort& usb = transfer.transports().usb();
};

class BothPorts : public ::testing::TestWithParam<Port> {};
INSTANTIATE_TEST_SUITE_P(Transfer, BothPorts, ::testing::Values(Port::usb, Port::driver),
                         [](const auto& info) {
                             return info.param == Port::usb ? "Usb" : "Driver";
                         });

// One tick per package gives 64 ticks; USB writes tick timer 2 every 280 ms, driver writes timer 4
// every 200 ms, and only a driver write sends an end.
TEST_P(BothPorts, WriteThenReadGivesTheEncodedImageBack) {
    Rig rig(GetParam());
    const bool usb = GetParam() == Port::usb;
    rig.setDocumentTexts(sampleTexts());
    EXPECT_EQ(rig.run(Direction::write), 64);
    EXPECT_EQ(rig.transfer.result().end, TransferResult::End::written);
    EXPECT_TRUE(rig.host.logged(usb ? "start 2 280" : "start 4 200"));
    EXPECT_EQ(rig.memory(), encoded(sampleTexts()));
    EXPECT_EQ(rig.driver.endWrites(), usb ? 0 : 1);
    EXPECT_EQ(rig.transfer.portName(), usb ? "USB" : "PS2");
    EXPECT_EQ(rig.transfer.portKind(), usb ? 5 : 0);

    // A second rig starts from the memory the first one wrote, so the read is checked against the
    // same encoded bytes and the texts decoded from them.
    Rig reader(GetParam());
    reader.keyboard.firmware().setMemory(rig.memory());
    EXPECT_EQ(reader.run(Direction::read), 64);
    EXPECT_EQ(reader.transfer.result().end, TransferResult::End::read);
    EXPECT_TRUE(reader.host.logged(usb ? "start 1 250" : "start 3 200"));
    EXPECT_EQ(reader.doc.image(), encoded(sampleTexts()));
    EXPECT_EQ(reader.transfer.result().image, reader.doc.image());
    EXPECT_EQ(reader.doc.keyText(), sampleTexts());
    EXPECT_EQ(reader.usb.isOpen(), false);
    EXPECT_EQ(reader.keyboard.openHandles(), 0u);
    EXPECT_TRUE(reader.host.messages.empty());
}

// The progress bar spans packages 1 to 64, and while the read runs both commands are shown as
// disabled.
TEST_P(BothPorts, ProgressAndPercentageForEveryPackage) {
    Rig rig(GetParam());
    rig.command(Direction::read);
    EXPECT_TRUE(rig.host.logged("progress 1 64"));
    EXPECT_TRUE(rig.transfer.active());
    EXPECT_TRUE(rig.transfer.reading());
    EXPECT_FALSE(rig.transfer.readEnabled());
    EXPECT_FALSE(rig.transfer.writeEnabled());
    rig.command(Direction::write); // disabled while the read runs
    EXPECT_TRUE(rig.transfer.reading());
    rig.runTicks();
    // One percentage per package: the first is "1%", package 31 gives "50%", and the last "100%".
    ASSERT_EQ(rig.host.percents.size(), 64u);
    EXPECT_EQ(rig.host.percents[0], "1%");
    EXPECT_EQ(rig.host.percents[31], "50%");
    EXPECT_EQ(rig.host.percents[63], "100%");
    EXPECT_EQ(rig.host.position, 64);
    EXPECT_TRUE(rig.host.logged("destroy"));
    EXPECT_TRUE(rig.transfer.readEnabled());
    EXPECT_TRUE(rig.transfer.writeEnabled());
    EXPECT_FALSE(rig.transfer.active());
    EXPECT_EQ(rig.transfer.packageNo(), 64);
}

// The percentage is (n + 1) * 100 / 64, rounded down: 0 gives 100/64 = 1, 1 gives 200/64 = 3, 62
// gives 6300/64 = 98, and 63 gives 100.
TEST(TransferPercent, TruncatedPercentOfThePackagesDone) {
    EXPECT_EQ(KeyboardSession::transferPercent(0), "1%");
    EXPECT_EQ(KeyboardSession::transferPercent(1), "3%");
    EXPECT_EQ(KeyboardSession::transferPercent(31), "50%");
    EXPECT_EQ(KeyboardSession::transferPercent(62), "98%");
    EXPECT_EQ(KeyboardSession::transferPercent(63), "100%");
}

// All flags are set as changed first, so only the read can put them back, and key 3's text must be
// replaced by the empty text read from the keyboard.
TEST(CompleteRead, FlagsFollowTheReadKeyTexts) {
    Rig rig(Port::usb);
    rig.keyboard.firmware().setMemory(encoded(sampleTexts()));
    for (int k = 0; k < keyNumberCount; ++k)
        rig.doc.setKeyFlags(k, false, false); // changed since loaded
    rig.doc.setKeyText(3, "old");
    rig.run(Direction::read);
    for (int k = 0; k < keyNumberCount; ++k) {
        const bool blank = sampleTexts()[k].empty();
        EXPECT_EQ(rig.doc.keyBlank()[k], blank) << k;
        EXPECT_EQ(rig.doc.keyDefined()[k], !blank) << k; // a blank key keeps its flag
    }
    EXPECT_EQ(rig.doc.keyText()[3], "");
}

// The host hears of every end once, before the redraw, with what the transfer gave.
TEST(TransferEnd, ResultSaysWhatEndedAndWhatItGave) {
    // Five failures at package 9 exceed the read budget, so the second run fails there with the
    // USB read error.
    Rig rig(Port::usb);
    rig.setDocumentTexts(sampleTexts());
    rig.run(Direction::write);
    ASSERT_EQ(rig.host.results.size(), 1u);
    const TransferResult& written = rig.host.results[0];
    EXPECT_EQ(written.end, TransferResult::End::written);
    EXPECT_FALSE(written.reading);
    EXPECT_EQ(written.image, encoded(sampleTexts()));
    rig.keyboard.firmware().faults().readFailures = {{9, 5}};
    rig.run(Direction::read);
    ASSERT_EQ(rig.host.results.size(), 2u);
    const TransferResult& failed = rig.host.results[1];
    EXPECT_EQ(failed.end, TransferResult::End::failed);
    EXPECT_TRUE(failed.reading);
    EXPECT_EQ(failed.package, 9);
    EXPECT_EQ(failed.message, usbError(readError, 9));
    EXPECT_EQ(failed.image, TemplateImage{}); // a partial read gives nothing
    // The host hears of the end before the message is shown.
    EXPECT_LT(rig.host.indexOf("ended"), rig.host.indexOf("message"));
}

// A write's read-back: the same keyboard, no new search, compared with the bytes sent.
TEST_P(BothPorts, ReadBackComparesWithTheBytesSent) {
    // Runs once with correct memory and once with package 5 kept wrong by the firmware, both on a
    // fresh rig.
    for (const bool keepsWrong : {false, true}) {
        Rig rig(GetParam());
        // A read-back is refused until a write has given bytes to compare.
        EXPECT_FALSE(rig.transfer.startReadBack()); // nothing written yet
        rig.setDocumentTexts(sampleTexts());
        if (keepsWrong)
            rig.faults().keptWrong = {5};
        rig.run(Direction::write);
        ASSERT_TRUE(rig.transfer.startReadBack());
        EXPECT_TRUE(rig.transfer.reading());
        rig.runTicks();
        const TransferResult& result = rig.transfer.result();
        EXPECT_TRUE(result.readBack);
        EXPECT_EQ(rig.doc.keyText(), sampleTexts()); // nothing read into the document
        // The failure names the first package that differs, here 5.
        if (keepsWrong) {
            EXPECT_EQ(result.end, TransferResult::End::failed);
            EXPECT_EQ(result.package, 5);
            EXPECT_EQ(rig.host.messages,
                      std::vector<std::string>{
                          "The keyboard holds other data than was written, first at package 5"});
        } else {
            EXPECT_EQ(result.end, TransferResult::End::verified);
            EXPECT_TRUE(rig.host.messages.empty());
        }
    }
}

// Every row of the failure table that retries reach, and each budget at its edges.
struct RetryCase {
    // Each case sets its faults on a fresh rig; message is the one message expected, or empty when
    // the transfer must complete.
    const char* name;
    Port port;
    Direction direction;
    std::function<void(KeyboardFaults&)> faults;
    std::string message; // empty: the transfer completes
};

// Prints only the case name, so a failing case is named in gtest's output.
void PrintTo(const RetryCase& c, std::ostream* os) {
    *os << c.name;
}

class RetryBudgets : public ::testing::TestWithParam<RetryCase> {};

TEST_P(RetryBudgets, AbortOrCompleteWithTheMessage) {
    const RetryCase& c = GetParam();
    Rig rig(c.port);
    c.faults(rig.faults());
    rig.run(c.direction);
    if (c.message.empty()) {
        EXPECT_TRUE(rig.host.messages.empty());
        EXPECT_TRUE(rig.transfer.result().completed());
        return;
    }
    ASSERT_EQ(rig.host.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(rig.transfer.result().end, TransferResult::End::failed);
    // The transfer timer ids are USB read 1, USB write 2, driver read 3 and driver write 4; a
    // driver write gives 3 + 1 = 4.
    const int timer = (c.port == Port::usb ? 1 : 3) + (c.direction == Direction::write ? 1 : 0);
    // The timer stops before the message appears.
    EXPECT_LT(rig.host.indexOf("stop " + std::to_string(timer)), rig.host.indexOf("message"));
    EXPECT_TRUE(rig.host.logged("destroy"));
    EXPECT_TRUE(rig.transfer.readEnabled());
    EXPECT_TRUE(rig.transfer.writeEnabled());
    EXPECT_FALSE(rig.transfer.active());
    EXPECT_FALSE(rig.usb.isOpen());
    // An aborted driver write still sends its end to the driver, exactly once.
    if (c.port == Port::driver && c.direction == Direction::write) {
        EXPECT_EQ(rig.driver.endWrites(), 1);
    }
}

// Package 0 of a USB read is also read by the detections' probes, so USB read cases use
// later packages.
INSTANTIATE_TEST_SUITE_P(
    Transfer, RetryBudgets,
    ::testing::Values(
        RetryCase{"UsbRead4FailuresGoThrough", Port::usb, Direction::read,
                  [](auto& f) {
                      // Four read failures at package 7 are retried and the read completes.
                      f.readFailures = {{7, 4}};
                  },
                  ""},
        RetryCase{"UsbRead5FailuresAbort", Port::usb, Direction::read,
                  [](auto& f) {
                      // A fifth failure at the same package aborts, naming package 7.
                      f.readFailures = {{7, 5}};
                  },
                  usbError(readError, 7)},
        RetryCase{"UsbReadBadCheckBytes", Port::usb, Direction::read,
                  [](auto& f) {
                      // Check bytes that fail five times abort just as failed reads do, here at
                      // the last package, 63.
                      f.checkFailures = {{63, 5}};
                  },
                  usbError(readError, 63)},
        RetryCase{"UsbReadBudgetIsPerPackage", Port::usb, Direction::read,
                  [](auto& f) {
                      // Four failures on each of three packages still complete, so the read budget
                      // starts again for each package.
                      f.readFailures = {{3, 4}, {4, 4}, {5, 4}};
                  },
                  ""},
        RetryCase{"UsbWrite4FailuresAtPackage0GoThrough", Port::usb, Direction::write,
                  [](auto& f) {
                      // The first write package tolerates four failures.
                      f.writeFailures = {{0, 4}};
                  },
                  ""},
        RetryCase{"UsbWrite5FailuresAtPackage0Abort", Port::usb, Direction::write,
                  [](auto& f) {
                      // A fifth failure at package 0 aborts the write there.
                      f.writeFailures = {{0, 5}};
                  },
                  usbError(writeError, 0)},
        RetryCase{"UsbWrite2FailuresAfterAGoodPackageGoThrough", Port::usb, Direction::write,
                  [](auto& f) {
                      // After a good package the write tolerates only two failures at a package.
                      f.writeFailures = {{1, 2}};
                  },
                  ""},
        RetryCase{"UsbWrite3FailuresAfterAGoodPackageAbort", Port::usb, Direction::write,
                  [](auto& f) {
                      // A third failure after a good package aborts, naming package 1.
                      f.writeFailures = {{1, 3}};
                  },
                  usbError(writeError, 1)},
        RetryCase{"UsbWriteUnacknowledged4TimesGoesThrough", Port::usb, Direction::write,
                  [](auto& f) {
                      // A package that goes unacknowledged four times is sent again and the write
                      // completes.
                      f.ackFailures = {{5, 4}};
                  },
                  ""},
        RetryCase{"UsbWriteUnacknowledged5TimesEnds", Port::usb, Direction::write,
                  [](auto& f) {
                      // Five missing acknowledgements end the write at that package.
                      f.ackFailures = {{5, 5}};
                  },
                  usbError(writeError, 5)},
        RetryCase{"UsbWriteNeverAcknowledgedEnds", Port::usb, Direction::write,
                  [](auto& f) { f.failEveryAck = true; }, usbError(writeError, 0)},
        RetryCase{"UsbReadUnplugged", Port::usb, Direction::read,
                  [](auto& f) { f.unplugAfterPackage = 20; }, usbError(readError, 21)},
        RetryCase{"UsbWriteUnplugged", Port::usb, Direction::write,
                  [](auto& f) { f.unplugAfterPackage = 20; }, usbError(writeError, 21)},
        RetryCase{"DriverRead4FailuresGoThrough", Port::driver, Direction::read,
                  [](auto& f) {
                      // The driver read also tolerates four failures at one package.
                      f.readFailures = {{0, 4}};
                  },
                  ""},
        RetryCase{"DriverRead5FailuresAbort", Port::driver, Direction::read,
                  [](auto& f) {
                      // A fifth failure at one package aborts the driver read there.
                      f.readFailures = {{9, 5}};
                  },
                  driverError(readError, 9)},
        RetryCase{"DriverWrite4FailuresInTheTransferGoThrough", Port::driver, Direction::write,
                  [](auto& f) {
                      // Driver write failures count over the whole transfer: four single failures
                      // at different packages still complete.
                      f.writeFailures = {{3, 1}, {10, 1}, {20, 1}, {30, 1}};
                  },
                  ""},
        RetryCase{"DriverWriteFifthFailureInTheTransferAborts", Port::driver, Direction::write,
                  [](auto& f) {
                      // The fifth single failure in the same transfer aborts at its package, 40.
                      f.writeFailures = {{3, 1}, {10, 1}, {20, 1}, {30, 1}, {40, 1}};
                  },
                  driverError(writeError, 40)},
        RetryCase{"DriverWriteUnplugged", Port::driver, Direction::write,
                  [](auto& f) { f.unplugAfterPackage = 0; }, driverError(writeError, 1)}),
    [](const auto& info) { return info.param.name; });

// Each port is run in turn on a fresh rig.
TEST(AbortedRead, LeavesTheDocumentAsItWas) {
    for (const Port port : {Port::usb, Port::driver}) {
        Rig rig(port);
        rig.setDocumentTexts(sampleTexts());
        // The document's image matches its texts, so any image a partial read took in would show
        // as a difference.
        rig.doc.replaceImageBytes(encoded(sampleTexts()));
        // Changes one flag so the check also covers flags that differ from a freshly loaded state.
        rig.doc.setKeyFlags(12, rig.doc.keyBlank()[12], false); // changed since loaded
        // A full copy of the document, taken before the read, to compare with afterwards.
        const TemplateDocument before = rig.doc;
        TemplateImage other = encoded({});
        // The keyboard holds the image of an empty template, so a read taken in would visibly
        // change the document.
        rig.keyboard.firmware().setMemory(other);
        rig.faults().readFailures = {{40, 5}};
        rig.run(Direction::read);
        EXPECT_EQ(rig.transfer.result().end, TransferResult::End::failed);
        EXPECT_EQ(rig.host.messages.size(), 1u);
        EXPECT_EQ(rig.doc.image(), before.image());
        EXPECT_EQ(rig.doc.keyText(), before.keyText());
        EXPECT_EQ(rig.doc.keyBlank(), before.keyBlank());
        EXPECT_EQ(rig.doc.keyDefined(), before.keyDefined());
        EXPECT_EQ(rig.transfer.result().image, TemplateImage{});
        EXPECT_TRUE(rig.transfer.readEnabled());
    }
}

// Package 0 goes unacknowledged twice, then is accepted on the third tick.
TEST(UsbWrite, UnacknowledgedPackageIsSentAgainWithoutLoweringTheRetries) {
    Rig rig(Port::usb);
    rig.faults().ackFailures = {{0, 2}};
    rig.command(Direction::write);
    // An unacknowledged send keeps the package at 0 and takes nothing from the retries.
    rig.transfer.step(2);
    EXPECT_EQ(rig.transfer.packageNo(), 0);
    EXPECT_EQ(rig.transfer.retriesLeft(), 3);
    rig.transfer.step(2);
    rig.transfer.step(2);
    EXPECT_EQ(rig.transfer.packageNo(), 1);
    EXPECT_EQ(rig.transfer.retriesLeft(), 3);
    // Each written package waits 250 ms for its acknowledgement, after the two probes.
    EXPECT_EQ(rig.clock.waits, (std::vector<long>{200, 200, 250, 250, 250}));
}

// USB is tried before the driver; no status request reaches the driver when USB finds the
// keyboard.
TEST(Detection, UsbFirstThenTheDriverThenTheMessage) {
    Rig usb(Port::usb);
    EXPECT_EQ(usb.transfer.portKind(), -1);
    EXPECT_EQ(usb.transfer.portName(), "No");
    EXPECT_TRUE(usb.transfer.detect());
    EXPECT_EQ(usb.transfer.portKind(), 5);
    EXPECT_EQ(usb.transfer.portName(), "USB");
    EXPECT_EQ(usb.driver.statusRequests(), 0);

    Rig driver(Port::driver);
    EXPECT_TRUE(driver.transfer.detect());
    EXPECT_EQ(driver.transfer.portKind(), 0);
    EXPECT_EQ(driver.transfer.portName(), "PS2");

    // With the keyboard unplugged, every port and direction ends with only the no-keyboard message
    // and nothing started.
    for (const Port port : {Port::usb, Port::driver}) {
        for (const Direction direction : {Direction::read, Direction::write}) {
            Rig none(port);
            none.keyboard.firmware().unplug();
            none.command(direction);
            EXPECT_EQ(none.host.messages, std::vector<std::string>{std::string(noKeyboardMessage)});
            EXPECT_EQ(none.transfer.portKind(), -1);
            EXPECT_EQ(none.transfer.portName(), "No");
            EXPECT_EQ(none.found, 0);
            EXPECT_EQ(none.host.timer, 0);
            EXPECT_TRUE(none.transfer.readEnabled());
        }
    }
}

// The driver answers status 2 from its second request on, so the first detection succeeds and the
// start's second detection fails.
TEST(Detection, FailedSecondDetectionEndsWithoutAMessage) {
    Rig driver(Port::driver);
    driver.driver.answerStatusFrom(2, 2);
    driver.command(Direction::read);
    // A failed second detection ends quietly: no message, no progress bar, and the port kind from
    // the first detection stays.
    EXPECT_TRUE(driver.host.messages.empty());
    EXPECT_EQ(driver.transfer.portKind(), 0);
    EXPECT_FALSE(driver.host.logged("progress 1 64"));

    Rig usb(Port::usb);
    ASSERT_TRUE(usb.transfer.detect());
    // The second detection's probe fails once; the port name goes back to "No" while the port kind
    // stays 5.
    usb.faults().readFailures = {{0, 1}}; // the second detection's probe
    EXPECT_FALSE(usb.transfer.detectUsb());
    EXPECT_EQ(usb.transfer.portName(), "No");
    EXPECT_EQ(usb.transfer.portKind(), 5);
}

// Gone between the detection and the start: the second look finds nothing, nothing starts,
// and nothing more is said.
TEST(StartChecks, UsbDeviceGoneAtTheStart) {
    // Each direction runs on a fresh rig, unplugged after a successful detection.
    for (const Direction direction : {Direction::read, Direction::write}) {
        Rig rig(Port::usb);
        ASSERT_TRUE(rig.transfer.detect());
        rig.keyboard.firmware().unplug();
        const bool started = direction == Direction::read
                                 ? rig.transfer.startRead()
                                 : rig.transfer.startWrite(rig.doc.encodeKeyTexts());
        EXPECT_FALSE(started);
        EXPECT_TRUE(rig.host.messages.empty());
        EXPECT_EQ(rig.host.timer, 0);
        EXPECT_FALSE(rig.transfer.active());
        EXPECT_EQ(rig.transfer.portName(), "No");
    }
}

// Status 1 means no keyboard and status 2 no access; each message also names the direction that
// was tried.
TEST(StartChecks, DriverStatusBeforeTheTransfer) {
    struct Case {
        Direction direction;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {Direction::read, 1,
         "No Programmable Keyboard detected!\nPlease check the keyboard connection!\n\nTry to read "
         "again please!"},
        {Direction::read, 2,
         "Can't access programmable keyboard!\nPlease to check the driver setup!\n\nTry to read "
         "again please!"},
        {Direction::write, 1,
         "No Programmable Keyboard detected!\nPlease check the keyboard connection!\n\nTry to "
         "write Keyboard again please!"},
        {Direction::write, 2,
         "Can't access programmable keyboard!\nPlease check the driver setup!\n\nTry to write "
         "Keyboard again please!"},
    };
    for (const Case& c : cases) {
        Rig rig(Port::driver);
        const TemplateImage memory = rig.memory();
        // The first two status requests, from the two detections, still succeed; the third, before
        // the transfer, gets the case's status.
        rig.driver.answerStatusFrom(c.status, 3); // after the two detections
        rig.setDocumentTexts(sampleTexts());
        rig.command(c.direction);
        EXPECT_EQ(rig.host.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(rig.host.timer, 0);
        EXPECT_TRUE(rig.transfer.readEnabled());
        // The keyboard's memory is unchanged, so nothing was written.
        EXPECT_EQ(rig.memory(), memory);
    }
}

// The trace collects every set report sent over USB; on the driver port it stays empty.
TEST(StartChecks, InvalidSelectedKeySendsNothing) {
    for (const Port port : {Port::usb, Port::driver}) {
        Rig rig(port);
        std::vector<FeatureReport> sent;
        rig.usb.setTrace([&](const ReportTraceEvent& e) {
            if (e.direction == ReportDirection::set)
                sent.push_back(e.report);
        });
        const TemplateImage memory = rig.memory();
        rig.setDocumentTexts(sampleTexts());
        // "[F1" is selected and invalid, so the write must be refused before any package is sent.
        rig.doc.setKeyText(12, "[F1"); // valid in neither mode
        rig.selectedKey = 12;
        rig.command(Direction::write);
        EXPECT_EQ(rig.host.messages,
                  std::vector<std::string>{"Wrong function word or scan code word!!"});
        EXPECT_EQ(rig.host.timer, 0);
        // No traced set report may carry 0xE7 in its second byte.
        EXPECT_TRUE(std::ranges::none_of(sent, [](const auto& r) { return r[1] == 0xE7; }));
        EXPECT_EQ(rig.memory(), memory);
        EXPECT_FALSE(rig.usb.isOpen());
        EXPECT_TRUE(rig.transfer.writeEnabled());
    }
}

// step returns false for ids that are not the transfer's own.
TEST(Step, OtherTimerIdsAreNotHandled) {
    Rig rig(Port::usb);
    EXPECT_FALSE(rig.transfer.step(0));
    EXPECT_FALSE(rig.transfer.step(5));
    // Id 1 belongs to the transfer, so it counts as handled even with nothing running, and the
    // package stays 0.
    EXPECT_TRUE(rig.transfer.step(1)); // a transfer id, but none runs: nothing happens
    EXPECT_EQ(rig.transfer.packageNo(), 0);
}

} // namespace
} // namespace vorn

namespace vorn {
namespace {

// Closing the window mid-transfer: the transfer ends between ticks, its port closed, a driver
// write's end sent, and the document kept.
TEST_P(BothPorts, CancelledTransferEndsCleanly) {
    // Each direction runs on a fresh rig and is cancelled after ten ticks, mid-transfer.
    for (const Direction direction : {Direction::read, Direction::write}) {
        Rig rig(GetParam());
        rig.setDocumentTexts(sampleTexts());
        rig.command(direction);
        for (int tick = 0; tick < 10; ++tick)
            ASSERT_TRUE(rig.transfer.step(rig.host.timer));
        // Cancelling stops the timer, destroys the progress bar, closes the port and gives a
        // failed result without a message.
        rig.transfer.cancel();
        EXPECT_FALSE(rig.transfer.active());
        EXPECT_EQ(rig.host.timer, 0);
        EXPECT_EQ(rig.transfer.result().end, TransferResult::End::failed);
        EXPECT_TRUE(rig.host.logged("destroy"));
        EXPECT_FALSE(rig.usb.isOpen());
        EXPECT_EQ(rig.keyboard.openHandles(), 0u);
        const bool driverWrite = GetParam() == Port::driver && direction == Direction::write;
        // Only a cancelled driver write sends the driver an end.
        EXPECT_EQ(rig.driver.endWrites(), driverWrite ? 1 : 0);
        EXPECT_EQ(rig.doc.keyText(), sampleTexts());
        EXPECT_TRUE(rig.host.messages.empty());
        // A second cancel sends no further end.
        rig.transfer.cancel(); // nothing running: nothing happens
        EXPECT_EQ(rig.driver.endWrites(), driverWrite ? 1 : 0);
    }
}

} // namespace
} // namespace vorn
