// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/TemplateImage.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// File access that reports the system's error number (errno), 0 meaning success, or
// notRegularFile. Only regular files (or links to them) are read or replaced: a device, FIFO,
// socket or folder is refused at once, never opened for a blocking read, never replaced.
inline constexpr int notRegularFile = -1;

// The error in words: the system's text ("No such file or directory"), or "not a regular file".
std::string fileErrorText(int error);
// "PATH: the error in words", or "PATH is not a regular file".
std::string fileErrorMessage(const std::string& path, int error);

// Hands the file's bytes to `chunk` in order until the end or until `chunk` returns false.
int readFileChunks(const std::string& path, const std::function<bool(std::string_view)>& chunk);

// Reads at most `maxBytes` from the start of the file.
int readFileStart(const std::string& path, std::size_t maxBytes, std::string& bytes);

// How reading a template file went: the system's error number (0: read), how many of the
// image's bytes the file held, and whether more bytes follow them.
struct TemplateFileRead {
    int error = 0;
    std::size_t bytes = 0;
    bool longer = false;

    bool whole() const { return error == 0 && bytes == imageSize; }
};

// The one reader of template files (and of the simulator's memory files): the first 2048
// bytes into `image`, which is left alone unless the file held all of them.
TemplateFileRead readTemplateFile(const std::string& path, TemplateImage& image);

// Where a write to `path` lands: `path` itself, or the file its chain of links leads to (a
// dangling link's target, which the write creates). ELOOP for a loop or a chain longer than
// the system follows; another error number when a link cannot be read.
int resolveLinks(const std::string& path, std::string& target);

// The standard stream (0 to 2) `path` names, by name (/dev/stdin, /dev/stdout, /dev/stderr,
// /dev/fd/N, /proc/self/fd/N) or as the very file an open one of them has open for writing;
// -1 for none. A stream named by name counts even when it is closed.
int standardStreamOf(const std::string& path);

// 0 when descriptor `fd` is open for writing (or reading), else EBADF.
int streamWriteError(int fd);
int streamReadError(int fd);

// Writes all of `bytes` to `fd`, retrying short writes and interrupted calls; false with errno
// set when a write failed.
bool writeAll(int fd, std::string_view bytes);

// Keeps a standard stream closed at the start closed in effect: its number gets a descriptor
// that can neither read nor write (O_PATH), so that no file the program opens later takes the
// number and is taken for the stream.
void holdClosedStandardStreams();

// Replaces `path` with `bytes` through a temporary file in the same folder and a rename, so a
// failure leaves the old file as it was and no half-written file behind. A replaced file keeps
// its permission bits (and, for root, its owner and group); a link is never replaced: the file
// it leads to is (created, for a dangling link), and a loop is refused (ELOOP); a file the
// user may not write is refused (EACCES) as a plain write would be; a path that is not a
// regular file is refused (notRegularFile). A path naming a standard stream is written into
// that stream as it stands (appending where it was opened for appending), never replaced; a
// closed one is EBADF. The temporary has a short name of fixed length, and SIGTERM, SIGINT
// and SIGHUP remove it before the process ends.
int writeFileAtomically(const std::string& path, std::string_view bytes);

// Removes the file `path` leads to, as writeFileAtomically would replace it: a link is never
// removed, its file is; a file the user may not write is refused (EACCES). A missing file is 0.
int removeFileFollowingLinks(const std::string& path);

// False for a path that is there and is no regular file (a link counts as what it points at).
bool isRegularOrMissing(const std::string& path);

// The process's working directory.
std::string currentDirectory();

// Folders holding the files delivered with the program: the installed data folder beside the
// executable, and the source tree's data folder when the executable runs from the build tree.
std::vector<std::string> programDataDirectories();

} // namespace vorn
