// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Files.h"

#include "support/TestFolder.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorn {
namespace {

namespace fs = std::filesystem;
using test::TestFolder;

// The link must still be a link afterwards and its target must hold the new bytes. A count of 2
// shows that no temporary was left next to them and that no file replaced the link.
TEST(WriteFileAtomically, ReplacesTheFileALinkPointsAt) {
    TestFolder folder;
    TestFolder::write(folder.path("real.tpl"), "old");
    fs::create_symlink("real.tpl", folder.path("link.tpl"));
    EXPECT_EQ(writeFileAtomically(folder.path("link.tpl"), "new"), 0);
    EXPECT_TRUE(fs::is_symlink(folder.path("link.tpl")));
    EXPECT_EQ(TestFolder::read(folder.path("real.tpl")), "new");
    EXPECT_EQ(folder.fileCount(), 2);
}

TEST(WriteFileAtomically, RefusesAFileTheUserMayNotWrite) {
    // Root ignores the mode bits, so for root the write would go through and EACCES could never
    // come back.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    TestFolder folder;
    const std::string path = folder.path("ro.tpl");
    TestFolder::write(path, "old");
    // Only owner_read is left, so the owner can read the file but not write it.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(writeFileAtomically(path, "new"), EACCES);
    // A refused write must leave the old bytes in place and no temporary beside them, so the count
    // stays at 1.
    EXPECT_EQ(TestFolder::read(path), "old");
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(WriteFileAtomically, KeepsTheModeOfAReplacedFile) {
    TestFolder folder;
    const std::string path = folder.path("t.tpl");
    TestFolder::write(path, "old");
    // The mode is rw-r----- (0640), which differs from what a newly made file would usually get,
    // so a replacement that dropped the mode would show here.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(writeFileAtomically(path, "new"), 0);
    // Masking with perms::all keeps only the nine permission bits for the comparison.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A link is never replaced: the file its chain leads to is written (made, when the chain
// dangles); a loop or a chain longer than the system follows is refused.
TEST(WriteFileAtomically, WritesThroughLinksAndRefusesLoops) {
    TestFolder folder;
    fs::create_directory(folder.path("sub"));
    // A relative target resolves against the link's own folder, so "dangling" points at
    // folder/sub/made.tpl, which doesn't exist yet.
    fs::create_symlink("sub/made.tpl", folder.path("dangling"));
    fs::create_symlink("chain2", folder.path("chain1"));
    // chain2 uses an absolute target, so the chain mixes a relative step with an absolute one.
    fs::create_symlink(folder.path("sub/end.tpl"), folder.path("chain2"));
    fs::create_symlink("loop2", folder.path("loop1"));
    fs::create_symlink("loop1", folder.path("loop2"));
    // A link to itself is the shortest possible loop.
    fs::create_symlink("self", folder.path("self"));
    std::string previous = "long0.tpl"; // 41 links: one more than the system follows
    for (int i = 1; i <= 41; ++i) {
        const std::string name = "long" + std::to_string(i);
        // Each link points at the one before it. From long41 it takes 41 steps to reach long0.tpl,
        // and from long40 it takes 40, so only long40 gets through and makes long0.tpl.
        fs::create_symlink(previous, folder.path(name));
        previous = name;
    }
    // Each case names the link to write through, the error expected, and, on success, the file
    // under the folder that must then hold the bytes.
    const struct {
        const char* link;
        int error;
        const char* file; // written, in the folder
    } cases[] = {{"dangling", 0, "sub/made.tpl"}, {"chain1", 0, "sub/end.tpl"},
                 {"loop1", ELOOP, nullptr},       {"self", ELOOP, nullptr},
                 {"long41", ELOOP, nullptr},      {"long40", 0, "long0.tpl"}};
    for (const auto& c : cases) {
        // The bytes differ for each link, so each read proves which write reached that file.
        const std::string bytes = std::string("via ") + c.link;
        EXPECT_EQ(writeFileAtomically(folder.path(c.link), bytes), c.error) << c.link;
        // This is checked for failing cases as well: a refused write must not have turned the link
        // into a plain file.
        EXPECT_TRUE(fs::is_symlink(folder.path(c.link))) << c.link;
        if (c.file) {
            EXPECT_EQ(TestFolder::read(folder.path(c.file)), bytes) << c.link;
        }
    }
    // Nothing else: no temporary, no file in place of a link.
    EXPECT_EQ(folder.fileCount(), 7 + 41 + 1);
    int inSub = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path("sub")))
        ++inSub;
    // The two entries are made.tpl, written through "dangling", and end.tpl, written through
    // chain1. A temporary left next to a target inside sub would raise this count.
    EXPECT_EQ(inSub, 2);
}

// The temporary's name is short, so a name of the longest legal length can be written.
TEST(WriteFileAtomically, WritesANameOfTheLongestLength) {
    TestFolder folder;
    // 255 bytes is the usual longest single name on Linux file systems (NAME_MAX), so a temporary
    // name built by adding to this name could not exist.
    const std::string path = folder.path(std::string(255, 'n'));
    EXPECT_EQ(writeFileAtomically(path, "one"), 0);
    // The second write replaces an existing file instead of making a new one.
    EXPECT_EQ(writeFileAtomically(path, "two"), 0);
    EXPECT_EQ(TestFolder::read(path), "two");
    EXPECT_EQ(folder.fileCount(), 1);
}

// The names cover the /dev aliases, a spelling with a doubled slash and ".", and the /proc fd
// folders for self, thread-self and this pid. Descriptor 3 and above, near-miss names and the
// relative "stdout" must all give -1.
TEST(StandardStreamOf, NamesAndTheOpenFilesOfTheStandardStreams) {
    const std::string pid = std::to_string(::getpid());
    const struct {
        std::string path;
        int fd;
    } cases[] = {{"/dev/stdin", 0},
                 {"/dev/stdout", 1},
                 {"/dev/stderr", 2},
                 {"//dev/./stdout", 1},
                 {"/dev/fd/2", 2},
                 {"/proc/self/fd/0", 0},
                 {"/proc/self/fd/1", 1},
                 {"/proc/thread-self/fd/2", 2},
                 {"/proc/" + pid + "/fd/1", 1},
                 {"/dev/fd/3", -1},
                 {"/dev/stdout2", -1},
                 {"stdout", -1},
                 {"/proc/self/fd/10", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(standardStreamOf(c.path), c.fd) << c.path;
}

// Found by the open file as well: a file that standard output has open for writing is that
// stream, however it is named.
TEST(StandardStreamOf, AFileAStreamHasOpenIsThatStream) {
    TestFolder folder;
    const std::string log = folder.path("log");
    TestFolder::write(log, "precious\n");
    // Standard error is saved so it can be put back afterwards. The log is opened for appending
    // and dup2'd onto descriptor 2, then the extra descriptor is closed.
    const int saved = ::dup(STDERR_FILENO);
    const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
    // The link is relative, so it resolves inside the folder.
    fs::create_symlink("log", folder.path("link"));
    const int byName = standardStreamOf(log);
    const int byLink = standardStreamOf(folder.path("link"));
    // This write runs while descriptor 2 still has the log open. The expected "precious\ndata\n"
    // shows the bytes were appended through the stream and the file was not replaced.
    const int written = writeFileAtomically(folder.path("link"), "data\n");
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    EXPECT_EQ(byName, 2);
    EXPECT_EQ(byLink, 2);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(TestFolder::read(log), "precious\ndata\n");
    // Once descriptor 2 is restored, no stream has the log open, so the lookup gives -1.
    EXPECT_EQ(standardStreamOf(log), -1);
}

// SIGTERM, SIGINT and SIGHUP during a write remove its temporary before the process ends.
TEST(WriteFileAtomically, ASignalRemovesTheTemporary) {
    TestFolder folder;
    // 64 MiB makes the child's write last long enough for the parent to see the temporary and
    // signal the child while the write is still under way.
    const std::string big(64 * 1024 * 1024, 'x');
    // A temporary is recognised by its ".vorn-" name prefix in the folder.
    const auto temporaryThere = [&] {
        for (const auto& entry : fs::directory_iterator(folder.dir()))
            if (entry.path().filename().string().starts_with(".vorn-"))
                return true;
        return false;
    };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        ::sigaction(signal, nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue; // ignored by whoever started the tests, and so left alone
        bool caught = false;
        // Up to five tries are made because the child may finish before the signal lands. A try
        // counts only if kill succeeded and the child died of that very signal.
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // _exit skips atexit handlers, so the forked copy doesn't run the test framework's
                // teardown.
                writeFileAtomically(folder.path("big"), big);
                ::_exit(0);
            }
            // This busy-waits until the temporary appears or the child has already exited, so the
            // signal arrives mid-write whenever possible.
            while (!temporaryThere() && ::waitpid(child, nullptr, WNOHANG) == 0) {
            }
            caught = ::kill(child, signal) == 0;
            int status = 0;
            ::waitpid(child, &status, 0);
            caught = caught && WIFSIGNALED(status) && WTERMSIG(status) == signal;
            // This holds on every try, whether or not the signal arrived mid-write.
            EXPECT_FALSE(temporaryThere()) << signal;
            // The finished file is removed so the next try starts from an empty folder again.
            fs::remove(folder.path("big"));
        }
        EXPECT_TRUE(caught) << "the write of signal " << signal << " was never caught";
    }
}

} // namespace
} // namespace vorn
