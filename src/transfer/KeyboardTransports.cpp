// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/KeyboardTransports.h"

#include "base/InstantClock.h"
#include "device/AbsentDriverChannel.h"
#include "device/CombinedHidBackend.h"
#include "device/DeviceFileChannel.h"
#include "device/HidapiBackend.h"
#include "device/KeyboardIdentity.h"
#include "device/OneInterfaceBackend.h"
#include "simulator/SimulatedDriver.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace vorn {

// Simulated keyboards that are not to wait like real ones get an InstantClock, so protocol pauses
// pass at once; every other case asks the program's ClockMaker, so realWaits_ must already be set
// (by setUp, or copied in onlyTo).
std::unique_ptr<Clock> KeyboardTransports::makeClock() const {
    if (simulated_ && !simulatedWaits_)
        return std::make_unique<InstantClock>();
    return realWaits_();
}

// Expects one entry of ownSimulators_ per file, as setUpSimulators makes them. Duplicates are
// found by lock path rather than file name, so for files {"a.mem", "a.mem"} the second insert
// fails and no keyboard opens any file.
bool KeyboardTransports::useMemoryFiles(const std::vector<std::string>& files, std::string& error) {
    // Two keyboards on one file would each wait for the other's lock.
    std::set<std::string> locks;
    for (const std::string& file : files)
        if (!locks.insert(MemoryFileLock::lockPathFor(file)).second) {
            error = file + " is the memory file of two simulated keyboards";
            return false;
        }
    // One clock, shared by every memory file, made from the real waits even when protocol pauses
    // are instant, so a busy lock is waited for in real time. The loop stops at the first file
    // that fails; the files before it stay in use.
    lockWaits_ = realWaits_();
    for (std::size_t i = 0; i < files.size(); ++i) {
        SimulatedKeyboard& keyboard = *ownSimulators_[i];
        if (!keyboard.useMemoryFile(files[i], error))
            return false;
        keyboard.memoryFile()->setClock(lockWaits_);
    }
    return true;
}

// No setUp runs, so backend_, clock_, channel_ and simulators_ stay empty and shared_ stays null;
// presenceProbe then looks only for the driver's device file.
std::unique_ptr<KeyboardTransports> KeyboardTransports::over(std::unique_ptr<UsbPort> usb,
                                                             std::unique_ptr<DriverPort> driver) {
    auto transports = std::make_unique<KeyboardTransports>();
    transports->usb_ = std::move(usb);
    transports->driver_ = std::move(driver);
    return transports;
}

// Each memory file becomes one simulated keyboard; with driverPort it gets no interface and is
// reachable only through the driver. Plans pair with keyboards by index, so with 3 files and 1
// plan, keyboards 1 and 2 get a default FaultPlan. simulators_ keeps raw pointers; ownSimulators_
// owns the keyboards.
bool KeyboardTransports::setUpSimulators(const KeyboardChoice& choice, std::string& error) {
    std::vector<HidBackend*> parts;
    const auto& files = choice.simulatorMemoryFiles;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::vector<SimulatedInterface> interfaces;
        if (!choice.driverPort)
            interfaces.push_back({.path = "sim:hidraw" + std::to_string(i)});
        auto simulator = std::make_unique<SimulatedKeyboard>(std::move(interfaces));
        simulators_.push_back(
            {simulator.get(), i < choice.faults.size() ? choice.faults[i] : FaultPlan{}, files[i]});
        parts.push_back(simulator.get());
        ownSimulators_.push_back(std::move(simulator));
    }
    // Must come before the driver is built below, which takes the first keyboard's memory file.
    if (!useMemoryFiles(files, error))
        return false;
    // Markers already present take effect now, so a keyboard whose MEMFILE.unplugged exists starts
    // unplugged.
    followSimulatedPlugs();
    backend_ = std::make_unique<CombinedHidBackend>(std::move(parts));
    // The driver reaches the first simulated keyboard, and is installed only when asked for.
    SimulatedKeyboard& first = *simulators_.front().keyboard;
    auto driver = std::make_unique<SimulatedDriver>(first.firmware());
    driver->setInstalled(choice.driverPort);
    driver->useMemoryFile(first.memoryFile());
    // Only keyboard 0 gets the driver for its early faults, since the driver runs over that
    // keyboard's firmware.
    for (std::size_t i = 0; i < simulators_.size(); ++i)
        simulators_[i].faults.applyBeforeDetection(simulators_[i].keyboard->firmware(),
                                                   i == 0 ? driver.get() : nullptr);
    // Kept in channel_ only until setUp passes it to connect.
    channel_ = std::move(driver);
    return true;
}

bool KeyboardTransports::setUp(const KeyboardChoice& choice, ClockMaker realWaits,
                               std::string& error) {
    // Any memory file at all switches every transport to simulation.
    simulated_ = !choice.simulatorMemoryFiles.empty();
    simulatedWaits_ = choice.simulatedWaits;
    realWaits_ = std::move(realWaits);
    if (simulated_) {
        if (!setUpSimulators(choice, error))
            return false;
    } else {
        backend_ = std::make_unique<HidapiBackend>();
        channel_ = std::make_unique<DeviceFileChannel>();
    }
    // Taken before any OneInterfaceBackend wraps it, so onlyTo shares the backend with every
    // interface.
    shared_ = backend_.get();
    // UsbPort keeps a reference to this clock, so it must exist before connect.
    clock_ = makeClock();
    HidBackend* used = backend_.get();
    if (choice.onlyInterface) {
        oneOnly_ = std::make_unique<OneInterfaceBackend>(*backend_, *choice.onlyInterface);
        used = oneOnly_.get();
        // Replacing channel_ releases the driver made above; a single-interface setup has no
        // driver.
        channel_ = std::make_unique<AbsentDriverChannel>();
    }
    connect(*used, std::move(channel_));
    return true;
}

// The lambdas capture copies (marker paths, the backend pointer, the driver path), so they read no
// members when called; the backend must still outlive them. A simulated keyboard counts as present
// when its marker is absent, and an error from exists counts the same way. For real keyboards the
// driver's device file is checked first; a failed enumerate (nullopt) counts as no interface.
std::function<bool()> KeyboardTransports::presenceProbe() const {
    if (simulated_) {
        std::vector<std::string> markers;
        for (const Simulated& s : simulators_)
            markers.push_back(unpluggedMarker(s.memoryFile));
        return [markers] {
            return std::ranges::any_of(markers, [](const std::string& marker) {
                std::error_code error;
                return !std::filesystem::exists(marker, error);
            });
        };
    }
    HidBackend* backend = shared_;
    const std::string driverPath = DeviceFileChannel::configuredPath();
    return [backend, driverPath] {
        std::error_code error;
        if (std::filesystem::exists(driverPath, error))
            return true;
        const auto interfaces = backend ? backend->enumerate() : std::nullopt;
        return interfaces && std::ranges::any_of(*interfaces, [](const HidInterfaceInfo& info) {
                   return info.vendorId == keyboardVendorId && info.productId == keyboardProductId;
               });
    };
}

// Acts only when a marker's presence differs from what was last seen: a marker appearing unplugs
// once, one that stays does nothing, and one removed plugs back in.
void KeyboardTransports::followSimulatedPlugs() {
    for (Simulated& s : simulators_) {
        std::error_code error;
        const bool marked = std::filesystem::exists(unpluggedMarker(s.memoryFile), error);
        if (marked == s.unpluggedByMarker)
            continue;
        s.unpluggedByMarker = marked;
        if (marked)
            s.keyboard->firmware().unplug();
        else
            s.keyboard->firmware().plugIn();
    }
}

// The ports hold references to the backend, clock_ and channel_; the member order in the header
// has them destroyed first.
void KeyboardTransports::connect(HidBackend& backend, std::unique_ptr<DriverChannel> channel) {
    channel_ = std::move(channel);
    usb_ = std::make_unique<UsbPort>(backend, *clock_);
    driver_ = std::make_unique<DriverPort>(*channel_);
}

// When a simulated keyboard has this path, the new transports use that keyboard directly and copy
// its entry, fault plan included, so fault starts, memory holds and file errors apply to it.
// Otherwise they wrap the shared backend. The keyboards stay owned by this object.
std::unique_ptr<KeyboardTransports> KeyboardTransports::onlyTo(const std::string& path) const {
    auto transports = std::make_unique<KeyboardTransports>();
    transports->simulated_ = simulated_;
    transports->simulatedWaits_ = simulatedWaits_;
    transports->realWaits_ = realWaits_;
    HidBackend* inner = shared_;
    for (const Simulated& s : simulators_)
        for (const SimulatedInterface& i : s.keyboard->interfaces())
            if (i.path == path) {
                inner = s.keyboard;
                transports->simulators_.push_back(s);
            }
    transports->oneOnly_ = std::make_unique<OneInterfaceBackend>(*inner, path);
    transports->clock_ = transports->makeClock();
    transports->connect(*transports->oneOnly_, std::make_unique<AbsentDriverChannel>());
    return transports;
}

// The unplug faults that setUp left out, started per keyboard.
void KeyboardTransports::startTransferFaults() {
    for (Simulated& s : simulators_)
        s.faults.applyAtTransferStart(s.keyboard->firmware());
}

// The first error found, in the keyboards' order.
std::string KeyboardTransports::simulatorFileError() const {
    for (const Simulated& s : simulators_)
        if (std::string error = s.keyboard->memoryFileError(); !error.empty())
            return error;
    return {};
}

// Each file is first tried without blocking: held moves on, failed stops, busy is refused at once
// unless `wait`, otherwise `waiting` hears the path and hold() blocks. Files held before a failure
// stay held.
bool KeyboardTransports::holdSimulatorMemory(bool wait,
                                             const std::function<void(const std::string&)>& waiting,
                                             std::string& error) {
    for (const Simulated& s : simulators_) {
        SharedMemoryFile& file = *s.keyboard->memoryFile();
        switch (file.tryHold()) {
        case SharedMemoryFile::Hold::held: continue;
        case SharedMemoryFile::Hold::failed: error = file.error(); return false;
        case SharedMemoryFile::Hold::busy: break;
        }
        if (!wait) {
            error = file.inUseMessage();
            return false;
        }
        if (waiting)
            waiting(file.path());
        if (!file.hold()) {
            error = file.error();
            return false;
        }
    }
    return true;
}

} // namespace vorn
