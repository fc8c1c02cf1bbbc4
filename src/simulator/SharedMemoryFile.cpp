// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/SharedMemoryFile.h"

#include "simulator/KeyboardMemoryFile.h"

namespace vorn {

SharedMemoryFile::SharedMemoryFile(std::string path, KeyboardFirmware& firmware)
    : path_(std::move(path))
    , firmware_(firmware)
    , lock_(path_) {}

// The hook set by start() captures this, so an empty hook is put in its place and the firmware
// cannot call into this object once it is gone.
SharedMemoryFile::~SharedMemoryFile() {
    firmware_.setStoreHook({});
}

bool SharedMemoryFile::start(std::string& error) {
    TemplateImage memory = newTemplateImage(2013);
    // Only a failed load stops the start; any other result, such as a missing file, leaves the new
    // template for the firmware.
    if (KeyboardMemoryFile::load(path_, memory, error) == KeyboardMemoryFile::LoadResult::failed)
        return false;
    firmware_.setMemory(memory);
    firmware_.setStoreHook([this](const TemplateImage& next) {
        std::string why;
        if (KeyboardMemoryFile::save(path_, next, why))
            return true;
        error_ = why;
        return false;
    });
    return true;
}

bool SharedMemoryFile::reload() {
    TemplateImage memory = newTemplateImage(2013);
    std::string why;
    if (KeyboardMemoryFile::load(path_, memory, why) == KeyboardMemoryFile::LoadResult::failed) {
        error_ = why;
        return false;
    }
    firmware_.setMemory(memory);
    return true;
}

SharedMemoryFile::Hold SharedMemoryFile::tryHold() {
    if (holds_ > 0) {
        ++holds_;
        return Hold::held;
    }
    switch (lock_.tryLock()) {
    case MemoryFileLock::Result::busy: return Hold::busy;
    case MemoryFileLock::Result::failed: error_ = lock_.error(); return Hold::failed;
    case MemoryFileLock::Result::locked:
    // An unlocked file goes on as a locked one does: no program without more rights can replace
    // it, so reading it without the lock sees what stays.
    case MemoryFileLock::Result::unlocked: break;
    }
    // Reloading after the lock is taken brings in what another program wrote before letting it go;
    // a failed reload gives the lock back at once and leaves holds_ at zero.
    if (!reload()) {
        lock_.unlock();
        return Hold::failed;
    }
    holds_ = 1;
    return Hold::held;
}

bool SharedMemoryFile::hold() {
    for (;;) {
        switch (tryHold()) {
        case Hold::held: return true;
        case Hold::failed: return false;
        case Hold::busy: break;
        }
        // With a clock, each busy try is followed by a retryInterval wait (50 ms) until the hold
        // is taken or fails.
        if (!clock_) {
            error_ = inUseMessage();
            return false;
        }
        clock_->wait(retryInterval);
    }
}

void SharedMemoryFile::release() {
    if (holds_ > 0 && --holds_ == 0)
        lock_.unlock();
}

} // namespace vorn
