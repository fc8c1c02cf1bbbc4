// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/KeyboardSession.h"

#include "document/Translation.h"
#include "document/UserMessages.h"
#include "image/KeyTextChecks.h"
#include "transfer/DetectionMessage.h"
#include "transfer/TransferMessages.h"

#include <algorithm>

namespace vorn {

namespace {

// Counts a keyboard search under way for as long as it lives.
class SearchUnderWay {
public:
    // The count rises here and falls in the destructor, so every return of a search, early ones
    // included, lowers it again.
    explicit SearchUnderWay(int& searches)
        : searches_(searches) {
        ++searches_;
    }
    ~SearchUnderWay() { --searches_; }
    SearchUnderWay(const SearchUnderWay&) = delete;
    SearchUnderWay& operator=(const SearchUnderWay&) = delete;

private:
    int& searches_;
};

} // namespace

namespace msg = transferMessages;
using End = TransferResult::End;

KeyboardSession::KeyboardSession(std::unique_ptr<KeyboardTransports> transports, TransferHost& host,
                                 UserMessages& messages)
    : transports_(std::move(transports))
    , host_(host)
    , messages_(messages) {}

// Both driver timers, and any other id, get 200 ms.
std::chrono::milliseconds KeyboardSession::timerInterval(int timerId) {
    switch (timerId) {
    case usbReadTimer: return std::chrono::milliseconds(250);
    case usbWriteTimer: return std::chrono::milliseconds(280);
    default: return std::chrono::milliseconds(200);
    }
}

// With 64 packages: n = 0 gives 100 / 64 = 1, so "1%"; n = 31 gives 3200 / 64 = "50%"; n = 63
// gives "100%".
std::string KeyboardSession::transferPercent(int n) {
    return std::to_string((n + 1) * 100 / packageCount) + "%";
}

std::optional<int> KeyboardSession::firstDifferentPackage(const TemplateImage& sent,
                                                          const TemplateImage& back) {
    // Both images have one size, so back.begin() is never overrun; the byte offset of the first
    // mismatch divided by packageSize is the package that holds it.
    const auto [at, unused] = std::mismatch(sent.begin(), sent.end(), back.begin());
    if (at == sent.end())
        return std::nullopt;
    return static_cast<int>(at - sent.begin()) / static_cast<int>(packageSize);
}

bool KeyboardSession::detect() {
    // The driver is only tried when USB finds nothing; a failed detectDriver() leaves portKind
    // alone, so noPort is set here.
    if (!detectUsb() && !detectDriver()) {
        portKind_ = noPort;
        messages_.showMessage(translatedMessage(noKeyboardMessage));
        return false;
    }
    return true;
}

void KeyboardSession::refreshPort() {
    // A search waits for the keyboard with the window's events running: a refresh then would
    // start a second search in the middle of the first.
    if (active_ || searches_ > 0)
        return;
    if (!detectUsb() && !detectDriver())
        portKind_ = noPort;
}

bool KeyboardSession::detectUsb() {
    const SearchUnderWay search(searches_);
    UsbPort& usb = transports_->usb();
    // Any identity set before is replaced with a default one for each search.
    usb.setExpectedIdentity(KeyboardIdentity{});
    if (!usb.findKeyboard()) {
        portName_ = noPortName;
        return false;
    }
    portName_ = "USB";
    portKind_ = usbPort;
    return true;
}

bool KeyboardSession::detectDriver() {
    const SearchUnderWay search(searches_);
    DriverPort& driver = transports_->driver();
    // The driver is opened again for every look, and only keyboardPresent counts as found.
    driver.openDriver();
    if (driver.driverStatus() != DriverPort::keyboardPresent)
        return false;
    portName_ = "PS2";
    portKind_ = driverPort;
    return true;
}

bool KeyboardSession::startRead() {
    if (active_)
        return false;
    // The second look is at the kind found before only; a keyboard now on the other kind of port
    // is not tried.
    if (portKind_ == usbPort)
        return detectUsb() && startUsbRead();
    if (portKind_ == driverPort)
        return detectDriver() && startDriverRead();
    return false;
}

bool KeyboardSession::startWrite(const TemplateImage& bytes, bool selectedKeyValid) {
    if (active_)
        return false;
    // The bytes are kept before the look, because startTransfer() clears bytes_ only for a read.
    bytes_ = bytes;
    if (portKind_ == usbPort)
        return detectUsb() && startUsbWrite(selectedKeyValid);
    if (portKind_ == driverPort)
        return detectDriver() && startDriverWrite(selectedKeyValid);
    return false;
}

// The read goes to the keyboard the write found, without a new search: a search could find
// another one.
bool KeyboardSession::startReadBack() {
    if (active_ || !sentValid_)
        return false;
    // readBack_ is set after the start because startTransfer() resets it to false; any port kind
    // but USB is read through the driver.
    const bool started = portKind_ == usbPort ? startUsbRead() : startDriverRead();
    readBack_ = started;
    return started;
}

bool KeyboardSession::startUsbRead() {
    if (!transports_->usb().openDevice()) {
        messages_.showMessage(translatedMessage(noKeyboardMessage));
        return false;
    }
    return startTransfer(usbReadTimer, true);
}

bool KeyboardSession::startDriverRead() {
    // Only noKeyboard and driverUnreachable refuse the read; every other status goes on.
    switch (transports_->driver().driverStatus()) {
    case DriverPort::noKeyboard:
        messages_.showMessage(translatedMessage(msg::readNoKeyboard));
        return false;
    case DriverPort::driverUnreachable:
        messages_.showMessage(translatedMessage(msg::readDriverUnreachable));
        return false;
    default: break;
    }
    return startTransfer(driverReadTimer, true);
}

bool KeyboardSession::startUsbWrite(bool selectedKeyValid) {
    UsbPort& usb = transports_->usb();
    if (!usb.openDevice()) {
        messages_.showMessage(translatedMessage(noKeyboardMessage));
        return false;
    }
    // The port is opened before the key is checked, so a missing keyboard is reported first; a
    // refused write closes the device again.
    if (!selectedKeyValid) {
        messages_.showMessage(translatedMessage(wrongKeyTextMessage));
        usb.closeDevice();
        return false;
    }
    return startTransfer(usbWriteTimer, false);
}

bool KeyboardSession::startDriverWrite(bool selectedKeyValid) {
    // Through the driver the key is checked before the status, unlike a USB write.
    if (!selectedKeyValid) {
        messages_.showMessage(translatedMessage(wrongKeyTextMessage));
        return false;
    }
    switch (transports_->driver().driverStatus()) {
    case DriverPort::noKeyboard:
        messages_.showMessage(translatedMessage(msg::writeNoKeyboard));
        return false;
    case DriverPort::driverUnreachable:
        messages_.showMessage(translatedMessage(msg::writeDriverUnreachable));
        return false;
    default: break;
    }
    return startTransfer(driverWriteTimer, false);
}

// Every counter and the result are reset here, so nothing carries over from an earlier transfer;
// it always returns true.
bool KeyboardSession::startTransfer(int timerId, bool reading) {
    host_.createProgress(progressLow, progressHigh);
    active_ = true;
    reading_ = reading;
    readBack_ = false;
    packageNo_ = 0;
    retriesLeft_ = startRetries;
    ackFailures_ = 0;
    timerId_ = timerId;
    result_ = TransferResult{};
    if (reading)
        bytes_ = TemplateImage{};
    host_.startTimer(timerId, timerInterval(timerId));
    host_.redraw();
    return true;
}

bool KeyboardSession::step(int timerId) {
    // An id outside 1 to 4 is left for the host's other timers; a tick from a stopped timer is
    // taken but does nothing.
    if (timerId < usbReadTimer || timerId > driverWriteTimer)
        return false;
    if (!active_ || timerId != timerId_)
        return true; // a tick left over from a stopped timer
    switch (timerId) {
    case usbReadTimer: usbReadStep(); break;
    case usbWriteTimer: usbWriteStep(); break;
    case driverReadTimer: driverReadStep(); break;
    default: driverWriteStep(); break;
    }
    return true;
}

// packageNo_ stays below packageCount while a transfer runs, since each step stops it when the
// count is reached.
std::span<std::uint8_t, packageSize> KeyboardSession::package() {
    return std::span<std::uint8_t, packageSize>(bytes_.data() + packageNo_ * packageSize,
                                                packageSize);
}

bool KeyboardSession::packageDone() {
    host_.stepProgress();
    showPercent(packageNo_);
    ++packageNo_;
    // The acknowledgement count is per package, so it starts again at zero with the next one.
    ackFailures_ = 0;
    return packageNo_ == packageCount;
}

void KeyboardSession::usbReadStep() {
    UsbPort& usb = transports_->usb();
    if (usb.readPackage(static_cast<std::uint8_t>(packageNo_), package())) {
        // A read's budget starts again with each good package: five failures of one package in a
        // row (5 to 4, 3, 2, 1, 0) end the read.
        retriesLeft_ = startRetries;
        if (packageDone()) {
            host_.stopTimer(usbReadTimer);
            usb.closeDevice();
            host_.destroyProgress();
            readDone();
        }
        return;
    }
    if (--retriesLeft_ > 0)
        return;
    host_.stopTimer(usbReadTimer);
    usb.closeDevice();
    host_.destroyProgress();
    // A partial read never replaces anything: the result carries no bytes.
    result_.message = msg::withCount(msg::readError, packageNo_, msg::usbErrorTail);
    finish(End::failed, packageNo_);
    messages_.showMessage(result_.message);
}

// A package that is taken but never acknowledged is sent again at the next tick without
// lowering retriesLeft; ackFailureLimit bounds that.
void KeyboardSession::usbWriteStep() {
    UsbPort& usb = transports_->usb();
    // A package that cannot be written costs a retry; the first package has startRetries (5), each
    // later one usbWriteRetries (3).
    if (!usb.writePackage(static_cast<std::uint8_t>(packageNo_), package())) {
        if (--retriesLeft_ <= 0)
            failUsbWrite();
        return;
    }
    retriesLeft_ = usbWriteRetries;
    if (!usb.waitForAck()) {
        // packageNo_ is not advanced, so the same package goes out again at the next tick; five
        // missed acknowledgements in a row end the write.
        if (++ackFailures_ >= ackFailureLimit)
            failUsbWrite();
        return;
    }
    if (packageDone()) {
        host_.stopTimer(usbWriteTimer);
        host_.destroyProgress();
        usb.closeDevice();
        writeEnded(End::written);
    }
}

// The host hears of the end through writeEnded() before the message is shown.
void KeyboardSession::failUsbWrite() {
    host_.stopTimer(usbWriteTimer);
    host_.destroyProgress();
    transports_->usb().closeDevice();
    result_.message = msg::withCount(msg::writeError, packageNo_, msg::usbErrorTail);
    writeEnded(End::failed);
    messages_.showMessage(result_.message);
}

void KeyboardSession::driverReadStep() {
    DriverPort& driver = transports_->driver();
    if (driver.readPackage(static_cast<std::uint8_t>(packageNo_), package())) {
        retriesLeft_ = startRetries;
        if (packageDone()) {
            host_.stopTimer(driverReadTimer);
            host_.destroyProgress();
            readDone();
        }
        return;
    }
    if (--retriesLeft_ > 0)
        return;
    host_.stopTimer(driverReadTimer);
    result_.message = msg::withCount(msg::readError, packageNo_);
    messages_.showMessage(result_.message);
    host_.destroyProgress();
    finish(End::failed, packageNo_);
}

// retriesLeft is never reset here: the budget covers the whole transfer.
void KeyboardSession::driverWriteStep() {
    DriverPort& driver = transports_->driver();
    // The progress is stepped here rather than through packageDone(), so ackFailures_ is untouched
    // and retriesLeft_ keeps falling across packages.
    if (driver.writePackage(static_cast<std::uint8_t>(packageNo_), package())) {
        host_.stepProgress();
        showPercent(packageNo_);
        driver.driverStatus(); // the answer is not used
        if (++packageNo_ == packageCount) {
            host_.stopTimer(driverWriteTimer);
            host_.destroyProgress();
            writeEnded(End::written);
        }
        return;
    }
    if (--retriesLeft_ > 0)
        return;
    host_.stopTimer(driverWriteTimer);
    result_.message = msg::withCount(msg::writeError, packageNo_);
    messages_.showMessage(result_.message);
    host_.destroyProgress();
    writeEnded(End::failed);
}

void KeyboardSession::showPercent(int n) {
    host_.showPercent(transferPercent(n));
}

// A read-back tells after the read's own status line whether the keyboard kept every byte.
void KeyboardSession::readDone() {
    if (!readBack_) {
        // A plain read reports package 0; a read-back instead compares what came back with the
        // bytes the write sent.
        finish(End::read, 0);
        messages_.showStatus(translatedMessage(msg::readDone), StatusKind::note);
        return;
    }
    const std::optional<int> differs = firstDifferentPackage(sent_, bytes_);
    if (differs)
        result_.message =
            fillIn(translateText("vorn::Messages", msg::differentData), {std::to_string(*differs)});
    // A difference ends the read-back as failed with the first differing package; equal images
    // give verified and package 0.
    finish(differs ? End::failed : End::verified, differs.value_or(0));
    messages_.showStatus(translatedMessage(msg::readDone), StatusKind::note);
    if (differs)
        messages_.showMessage(result_.message);
    else
        messages_.showStatus(translatedMessage(msg::verified), StatusKind::note);
}

void KeyboardSession::writeEnded(End end) {
    // A driver write gets its end whether it succeeded or failed, so the driver can give back its
    // hold on the keyboard's memory.
    if (timerId_ == driverWriteTimer)
        transports_->driver().endWrite();
    // A failed write clears sentValid_, so startReadBack() refuses until a write completes; only a
    // completed write's bytes become sent_.
    sentValid_ = end == End::written;
    if (sentValid_)
        sent_ = bytes_;
    finish(end, end == End::written ? 0 : packageNo_);
    if (end == End::written)
        messages_.showStatus(translatedMessage(msg::writeDone), StatusKind::note);
}

// A driver read needs no closing; a USB transfer closes the device and a driver write gets its
// end, as on its own failure.
void KeyboardSession::cancel() {
    if (!active_)
        return;
    host_.stopTimer(timerId_);
    host_.destroyProgress();
    if (timerId_ == usbReadTimer || timerId_ == usbWriteTimer)
        transports_->usb().closeDevice();
    if (timerId_ == driverWriteTimer)
        transports_->driver().endWrite();
    // The message is cleared so the host's result carries none for a cancel.
    result_.message.clear();
    finish(End::failed, packageNo_);
}

void KeyboardSession::finish(End end, int package) {
    // active_ is cleared before the host hears of the end, so the host can start the next
    // transfer, such as a read-back, from ended().
    active_ = false;
    result_.end = end;
    result_.reading = reading_;
    result_.readBack = readBack_;
    // A failed transfer gives back an empty image, so a partial read or write never replaces
    // anything.
    result_.image = end == End::failed ? TemplateImage{} : bytes_;
    result_.package = package;
    host_.ended(result_);
    host_.redraw();
}

} // namespace vorn
