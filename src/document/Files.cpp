// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

namespace {

// The mode a replaced file keeps, or what a newly created file gets under the umask.
mode_t targetMode(const struct stat* existing) {
    if (existing)
        return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporaries being written, for the signal handler to remove: a fixed table, since the
// handler may neither allocate nor lock.
struct TemporarySlot {
    std::atomic<bool> taken{false};
    std::atomic<bool> armed{false};
    std::array<char, PATH_MAX> path{};
};
std::array<TemporarySlot, 16> temporaries;
constexpr std::array<int, 3> cleanedSignals{SIGTERM, SIGINT, SIGHUP};

extern "C" void removeTemporariesAndDie(int signal) {
    for (TemporarySlot& slot : temporaries)
        if (slot.armed.load())
            ::unlink(slot.path.data());
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);
}

// Only where the signal would end the process anyway: a program's own handler stays.
// (Once, through a static's initialisation: std::call_once would tie the programs to the
// dynamic loader's TLS entry point.)
void installSignalCleanup() {
    [[maybe_unused]] static const bool installed = [] {
        for (const int signal : cleanedSignals) {
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
                (current.sa_flags & SA_SIGINFO) != 0)
                continue;
            struct sigaction cleanup {};
            cleanup.sa_handler = removeTemporariesAndDie;
            ::sigemptyset(&cleanup.sa_mask);
            ::sigaction(signal, &cleanup, nullptr);
        }
        return true;
    }();
}

// Holds the cleaned signals back while a temporary is made or renamed and its slot changes.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        ::sigemptyset(&held);
        for (const int signal : cleanedSignals)
            ::sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

// The slot now naming `path`; nullptr when the table is full (the temporary is then left to
// the write's own cleanup).
TemporarySlot* armTemporary(const std::string& path) {
    if (path.size() >= PATH_MAX)
        return nullptr;
    for (TemporarySlot& slot : temporaries) {
        bool expected = false;
        if (!slot.taken.compare_exchange_strong(expected, true))
            continue;
        std::copy_n(path.c_str(), path.size() + 1, slot.path.begin());
        slot.armed.store(true);
        return &slot;
    }
    return nullptr;
}

void disarmTemporary(TemporarySlot* slot) {
    if (!slot)
        return;
    slot->armed.store(false);
    slot->taken.store(false);
}

// The descriptor a name of a standard stream stands for, -1 for other names.
int streamByName(const std::string& path) {
    const std::string name = std::filesystem::path(path).lexically_normal().string();
    if (name == "/dev/stdin")
        return 0;
    if (name == "/dev/stdout")
        return 1;
    if (name == "/dev/stderr")
        return 2;
    const std::array<std::string, 4> folders{"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/",
                                             "/proc/" + std::to_string(::getpid()) + "/fd/"};
    for (const std::string& folder : folders)
        for (int fd = 0; fd <= 2; ++fd)
            if (name == folder + std::to_string(fd))
                return fd;
    return -1;
}

// The temporary beside `target`, made with the target's mode (and owner, for root) and
// filled; its name in `temporary`. 0, or the error, the temporary then gone.
int writeTemporary(const std::string& target, const struct stat* existing, std::string_view bytes,
                   std::string& temporary, TemporarySlot*& slot) {
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty())
        folder = ".";
    // Short and of fixed length, so that it fits beside a name of any legal length.
    temporary = (folder / ".vorn-XXXXXX").string();
    int fd = -1;
    {
        const SignalsHeld held;
        fd = ::mkstemp(temporary.data());
        if (fd < 0) {
            const int error = errno;
            temporary.clear();
            return error;
        }
        slot = armTemporary(temporary);
    }
    // Root replaces a file of another user's without taking it over.
    const bool keepOwner = existing && ::geteuid() == 0;
    bool ok = ::fchmod(fd, targetMode(existing)) == 0 &&
              (!keepOwner || ::fchown(fd, existing->st_uid, existing->st_gid) == 0) &&
              writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok)
        error = errno;
    return error;
}

} // namespace

std::string fileErrorText(int error) {
    return error == notRegularFile ? "not a regular file" : std::strerror(error);
}

std::string fileErrorMessage(const std::string& path, int error) {
    if (error == notRegularFile)
        return path + " is not a regular file";
    return path + ": " + fileErrorText(error);
}

int readFileChunks(const std::string& path, const std::function<bool(std::string_view)>& chunk) {
    // Non-blocking, so that a FIFO is refused instead of waited on; a regular file reads as
    // ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat status {};
    const int error = ::fstat(fd, &status) != 0  ? errno
                      : !S_ISREG(status.st_mode) ? notRegularFile
                                                 : 0;
    if (error) {
        ::close(fd);
        return error;
    }
    std::array<char, 65536> buffer;
    int readError = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            readError = errno;
        if (n <= 0 || !chunk({buffer.data(), static_cast<std::size_t>(n)}))
            break;
    }
    ::close(fd);
    return readError;
}

int readFileStart(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    return readFileChunks(path, [&](std::string_view chunk) {
        bytes.append(chunk.substr(0, maxBytes - bytes.size()));
        return bytes.size() < maxBytes;
    });
}

TemplateFileRead readTemplateFile(const std::string& path, TemplateImage& image) {
    std::string bytes;
    TemplateFileRead read;
    read.error = readFileStart(path, imageSize + 1, bytes);
    read.bytes = std::min(bytes.size(), imageSize);
    read.longer = bytes.size() > imageSize;
    if (read.whole())
        std::copy_n(bytes.begin(), imageSize, image.begin());
    return read;
}

int resolveLinks(const std::string& path, std::string& target) {
    // As many links as the system itself follows (its own limit on Linux is 40).
    constexpr int maxLinks = 40;
    std::filesystem::path current = path;
    for (int links = 0; links <= maxLinks; ++links) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 && errno != ENOENT)
            return errno;
        if (!S_ISLNK(status.st_mode)) {
            target = current.string();
            return 0;
        }
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(current, ec);
        if (ec)
            return ec.value();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return ELOOP;
}

int standardStreamOf(const std::string& path) {
    if (const int fd = streamByName(path); fd >= 0)
        return fd;
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0)
        return -1;
    for (int fd = 0; fd <= 2; ++fd) {
        struct stat open {};
        if (streamWriteError(fd) == 0 && ::fstat(fd, &open) == 0 && open.st_dev == named.st_dev &&
            open.st_ino == named.st_ino)
            return fd;
    }
    return -1;
}

int streamWriteError(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags < 0 || (flags & O_PATH) != 0 || (flags & O_ACCMODE) == O_RDONLY ? EBADF : 0;
}

int streamReadError(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags < 0 || (flags & O_PATH) != 0 || (flags & O_ACCMODE) == O_WRONLY ? EBADF : 0;
}

void holdClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free number is the one just found closed.
        const int held = ::open("/dev/null", O_PATH);
        if (held >= 0 && held != fd)
            ::close(held);
    }
}

int writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (const int fd = standardStreamOf(path); fd >= 0) {
        if (const int error = streamWriteError(fd))
            return error;
        return writeAll(fd, bytes) ? 0 : errno;
    }
    std::string target;
    if (const int error = resolveLinks(path, target))
        return error;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return notRegularFile;
    // A file the user may not write is not replaced either (the rename alone would allow it).
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return errno;
    installSignalCleanup();
    std::string temporary;
    TemporarySlot* slot = nullptr;
    int error = writeTemporary(target, exists ? &existing : nullptr, bytes, temporary, slot);
    const SignalsHeld held;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0 && !temporary.empty())
        ::unlink(temporary.c_str());
    disarmTemporary(slot);
    return error;
}

int removeFileFollowingLinks(const std::string& path) {
    std::string target;
    if (const int error = resolveLinks(path, target))
        return error;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(existing.st_mode))
        return notRegularFile;
    if (::access(target.c_str(), W_OK) != 0 || ::unlink(target.c_str()) != 0)
        return errno == ENOENT ? 0 : errno;
    return 0;
}

bool isRegularOrMissing(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

std::string currentDirectory() {
    std::error_code ec;
    const auto path = std::filesystem::current_path(ec);
    return ec ? std::string(".") : path.string();
}

std::vector<std::string> programDataDirectories() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    std::vector<std::string> folders{
        (exe.parent_path().parent_path() / VORN_INSTALL_DATA_DIR).lexically_normal().string()};
#ifdef VORN_BUILD_DIR
    const std::string buildTree = VORN_BUILD_DIR "/";
    if (exe.string().starts_with(buildTree))
        folders.push_back(VORN_SOURCE_DATA_DIR);
#endif
    return folders;
}

} // namespace vorn
