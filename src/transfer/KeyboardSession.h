// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/TemplateImage.h"
#include "transfer/KeyboardTransports.h"
#include "transfer/PortKind.h"
#include "transfer/PortName.h"
#include "transfer/TransferHost.h"
#include "transfer/TransferResult.h"

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace vorn {

class UserMessages;

// Reading a whole template from a keyboard and writing one into it, for the window and for
// vornctl alike: detection (USB first, then the driver), then 64 packages, one per timer tick,
// with retry budgets, progress and the messages for every failure, and the read-back check of
// a write. Knows no document and no editing state: the bytes to write come in as a value, and
// every transfer ends with a TransferResult given to the host.
class KeyboardSession {
public:
    static constexpr int usbReadTimer = 1;
    static constexpr int usbWriteTimer = 2;
    static constexpr int driverReadTimer = 3;
    static constexpr int driverWriteTimer = 4;

    static constexpr int progressLow = 1;
    static constexpr int progressHigh = packageCount;

    static constexpr int startRetries = 5;
    static constexpr int usbWriteRetries = 3; // after each written package
    // Failed acknowledgements of one package that end a USB write.
    static constexpr int ackFailureLimit = 5;

    KeyboardSession(std::unique_ptr<KeyboardTransports> transports, TransferHost& host,
                    UserMessages& messages);

    // The timer interval of a transfer kind (timer ids 1 to 4).
    static std::chrono::milliseconds timerInterval(int timerId);
    // "N%" for package n: (n + 1) * 100 / 64, truncated.
    static std::string transferPercent(int n);
    // The first package where `back` differs from `sent`; nothing when they are equal.
    static std::optional<int> firstDifferentPackage(const TemplateImage& sent,
                                                    const TemplateImage& back);

    // Looks for a keyboard, USB first, then the driver; sets portKind and portName. Says so
    // when there is none.
    bool detect();
    // A keyboard plugged in or pulled out: the port found again as detect() finds it, without
    // its message; nothing while a transfer runs.
    void refreshPort();
    // One look at each kind of port, as detect() takes it.
    bool detectUsb();
    bool detectDriver();

    // After detect(): the port found is looked at once more and the packages start. False when
    // nothing started (a message said why, or the second look found nothing).
    bool startRead();
    // As startRead, writing `bytes`. Where the editor's selected key holds a text the keyboard
    // cannot take (`selectedKeyValid` false), the write is refused once the port is open.
    bool startWrite(const TemplateImage& bytes, bool selectedKeyValid = true);
    // After a completed write: reads the same keyboard back, without a new search, as a read
    // does (its pacing, retries and messages), and compares with the bytes sent: the result
    // is `verified`, or `failed` with the first package that differs.
    bool startReadBack();

    // One step of the running transfer; false for a timer id that is not a transfer's.
    bool step(int timerId);
    // Ends a running transfer between two ticks, as its own failure would, without a message:
    // the timer stops, the port is closed and a driver write gets its end.
    void cancel();

    KeyboardTransports& transports() { return *transports_; }
    PortKind portKind() const { return portKind_; }
    const std::string& portName() const { return portName_; }
    bool readEnabled() const { return !active_; }
    bool writeEnabled() const { return !active_; }
    bool active() const { return active_; }
    bool reading() const { return reading_; }
    int packageNo() const { return packageNo_; }
    int retriesLeft() const { return retriesLeft_; }
    // How the last transfer ended.
    const TransferResult& result() const { return result_; }

private:
    bool startUsbRead();
    bool startDriverRead();
    bool startUsbWrite(bool selectedKeyValid);
    bool startDriverWrite(bool selectedKeyValid);
    bool startTransfer(int timerId, bool reading);
    void usbReadStep();
    void usbWriteStep();
    void driverReadStep();
    void driverWriteStep();
    // A good package: progress, percentage, next package; true when it was the last.
    bool packageDone();
    void showPercent(int n);
    void readDone();
    void failUsbWrite();
    void writeEnded(TransferResult::End end);
    // The transfer is over: commands are taken again, the host hears of the end and redraws.
    void finish(TransferResult::End end, int package);
    std::span<std::uint8_t, packageSize> package();

    std::unique_ptr<KeyboardTransports> transports_;
    TransferHost& host_;
    UserMessages& messages_;

    PortKind portKind_ = noPort;
    std::string portName_ = noPortName;
    bool active_ = false;
    int searches_ = 0; // keyboard searches under way (one may run inside another's wait)
    bool reading_ = false;
    bool readBack_ = false;
    int packageNo_ = 0;
    int retriesLeft_ = 0;
    int timerId_ = 0;       // the running transfer's timer
    int ackFailures_ = 0;   // of the package in transfer, in a row
    TemplateImage bytes_{}; // what is read, or what is sent
    TemplateImage sent_{};  // what the last completed write sent, for its read-back
    bool sentValid_ = false;
    TransferResult result_{};
};

} // namespace vorn
