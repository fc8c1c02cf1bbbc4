// SPDX-License-Identifier: GPL-3.0-or-later
// Paths that are no regular file: a FIFO, a folder and, as root, a device node made in the
// test's own folder. vornctl refuses them at once (a FIFO is never waited on) and leaves them
// as they are.
#include "CliTest.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorn::cli {
namespace {

using test::Result;

class FileKinds : public test::CliTest {
protected:
    // The FIFO, the folder and, as root, a character device like /dev/null.
    std::vector<std::string> oddPaths() {
        std::vector<std::string> paths{path("fifo"), path("folder")};
        EXPECT_EQ(::mkfifo(paths[0].c_str(), 0644), 0);
        std::filesystem::create_directory(paths[1]);
        if (::geteuid() == 0) {
            paths.push_back(path("null"));
            EXPECT_EQ(::mknod(paths.back().c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        }
        return paths;
    }
    std::vector<std::vector<std::string>> writers(const std::string& out) const;
    void makeInputs();
    static void expectSameOutput(const std::string& written, const std::string& reference,
                                 const std::string& what);
    static mode_t typeOf(const std::string& file) {
        struct stat status {};
        return ::lstat(file.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    }
};

TEST_F(FileKinds, OutputsThatAreNoRegularFileAreRefusedAndLeftAlone) {
    ASSERT_EQ(run({"new", "-o", path("n.tpl")}).status, 0);
    ASSERT_EQ(run({"export", path("n.tpl"), "-o", path("n.txt")}).status, 0);
    for (const std::string& odd : oddPaths()) {
        const mode_t type = typeOf(odd);
        for (const std::vector<std::string>& args : {std::vector<std::string>{"new", "-o", odd},
                                                     {"export", path("n.tpl"), "-o", odd},
                                                     {"import", path("n.txt"), "-o", odd},
                                                     {"build", "-o", odd}}) {
            const Result r = run(args, "0\tx\n");
            EXPECT_EQ(r.status, 2) << args[0] << ' ' << odd;
            EXPECT_EQ(r.err, "vornctl: " + odd + " is not a regular file\n") << args[0];
            EXPECT_EQ(typeOf(odd), type) << args[0] << ' ' << odd;
        }
    }
}

TEST_F(FileKinds, InputsThatAreNoRegularFileAreRefusedAtOnce) {
    ASSERT_EQ(run({"new", "-o", path("n.tpl")}).status, 0);
    for (const std::string& odd : oddPaths()) {
        const std::string refused = "vornctl: " + odd + " is not a regular file\n";
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"check", odd},
              {"dump", odd},
              {"diff", path("n.tpl"), odd},
              {"import", path("n.txt"), "--base", odd, "-o", path("o.tpl")},
              {"write", odd, "--simulate", path("kb.mem")},
              {"write", path("n.tpl"), "--simulate", odd}}) {
            const Result r = run(args);
            EXPECT_EQ(r.status, 2) << args[0] << ' ' << odd;
            EXPECT_NE(r.err.find(odd), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("is not a regular file"), std::string::npos) << r.err;
        }
        const Result r = run({"import", odd, "-o", path("o.tpl")});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "The text file: <" + odd + "> is not a regular file !!\n");
        EXPECT_FALSE(std::filesystem::exists(path("o.tpl")));
    }
}

TEST_F(FileKinds, ExportTakesDevStdoutForStandardOutput) {
    ASSERT_EQ(run({"new", "-o", path("n.tpl"), "--model", "2017"}).status, 0);
    const Result r = run({"export", path("n.tpl"), "-o", "/dev/stdout", "--model", "2017"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, run({"export", path("n.tpl"), "-o", "-", "--model", "2017"}).out);
    EXPECT_EQ(lines(r.out).size(), 17u);
}

// The program itself: data that does not reach standard output (a full disk, a closed
// descriptor) is an error a script sees.
TEST_F(FileKinds, AWriteErrorOnStandardOutputIsExitTwo) {
    ASSERT_EQ(run({"new", "-o", path("n.tpl")}).status, 0);
    const std::string err = path("err.txt");
    for (const std::string& command : {std::string("models"), "dump " + path("n.tpl")}) {
        for (const std::string& output : {std::string("> /dev/full"), std::string(">&-")}) {
            const std::string line =
                std::string(VORN_VORNCTL_BINARY) + " " + command + " " + output + " 2>" + err;
            const int status = std::system(line.c_str());
            ASSERT_TRUE(WIFEXITED(status)) << line;
            EXPECT_EQ(WEXITSTATUS(status), 2) << line;
            EXPECT_TRUE(read(err).starts_with("vornctl: write error: ")) << read(err);
        }
    }
}

// build reads at most 1 MiB of standard input, as import reads of a text file, and an input
// that cannot be read is a file error; nothing is written either way.
TEST_F(FileKinds, BuildReadsAtMostOneMebibyteOfInput) {
    Result r = run({"build", "-o", path("o.tpl")}, std::string(1024 * 1024 + 1, '\n'));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "vornctl: standard input is larger than 1048576 bytes (1 MiB); nothing is "
                     "built\n");
    std::string lines; // exactly 1 MiB: 262144 lines of 4 bytes
    for (int i = 0; i < 1024 * 1024 / 4; ++i)
        lines += "0\tx\n";
    EXPECT_EQ(run({"build", "-o", path("o.tpl")}, lines).status, 0);
    std::filesystem::remove(path("o.tpl"));

    for (const std::string& input : {std::string("< /dev/zero"), "< " + path("")}) {
        const std::string line = std::string(VORN_VORNCTL_BINARY) + " build -o " + path("o.tpl") +
                                 " " + input + " 2>" + path("err.txt");
        const int status = std::system(line.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << line;
        EXPECT_EQ(WEXITSTATUS(status), 2) << line;
        EXPECT_TRUE(read(path("err.txt")).starts_with("vornctl: standard input")) << line;
        EXPECT_FALSE(std::filesystem::exists(path("o.tpl"))) << line;
    }
}

// Every command that writes one file, writing to `out` (build reads "0<TAB>x" from its input).
std::vector<std::vector<std::string>> FileKinds::writers(const std::string& out) const {
    return {{"new", "-o", out, "--model", "2013"},
            {"build", "-o", out, "--base", path("n.tpl"), "--model", "2013"},
            {"export", path("n.tpl"), "-o", out, "--model", "2013"},
            {"import", path("n.txt"), "-o", out, "--model", "2013"},
            {"props", path("n.tpl"), "-o", out, "--set", "beepOnKey=0", "--model", "2013"},
            {"read", "-o", out, "--simulate", path("kb.mem"), "--no-wait", "--quiet"},
            {"legend", path("n.tpl"), "-o", out, "--model", "2013"}};
}

void FileKinds::makeInputs() {
    ASSERT_EQ(run({"new", "-o", path("n.tpl"), "--model", "2013"}).status, 0);
    ASSERT_EQ(run({"export", path("n.tpl"), "-o", path("n.txt"), "--model", "2013"}).status, 0);
}

// What a writer wrote matches what it writes to a plain file (a PDF carries its date: only
// its kind is compared).
void FileKinds::expectSameOutput(const std::string& written, const std::string& reference,
                                 const std::string& what) {
    if (reference.starts_with("%PDF-"))
        EXPECT_TRUE(written.starts_with("%PDF-")) << what;
    else
        EXPECT_EQ(written, reference) << what;
}

// A link given as OUT stays a link: a dangling one or a chain is written through, the file
// made in its target's folder; a loop is refused before anything is done.
TEST_F(FileKinds, LinksGivenAsOutputAreWrittenThroughNeverReplaced) {
    makeInputs();
    std::filesystem::create_directory(path("store"));
    std::filesystem::create_symlink("loop2", path("loop1"));
    std::filesystem::create_symlink("loop1", path("loop2"));
    const auto plain = writers(path("plain"));
    for (std::size_t w = 0; w < plain.size(); ++w) {
        const std::string name = plain[w][0];
        ASSERT_EQ(run(plain[w], "0\tx\n").status, 0) << name;
        const std::string reference = read(path("plain"));
        // dangling (relative, into another folder) and a chain of two to an absolute target
        std::filesystem::create_symlink("store/" + name, path("dangling-" + name));
        std::filesystem::create_symlink("chain-end-" + name, path("chain-" + name));
        std::filesystem::create_symlink(path("store/chained-" + name), path("chain-end-" + name));
        for (const auto& [link, file] :
             {std::pair{path("dangling-" + name), path("store/" + name)},
              std::pair{path("chain-" + name), path("store/chained-" + name)}}) {
            const Result r = run(writers(link)[w], "0\tx\n");
            EXPECT_EQ(r.status, 0) << name << ' ' << link << ": " << r.err;
            EXPECT_EQ(typeOf(link), S_IFLNK) << name;
            expectSameOutput(read(file), reference, name + " through " + link);
        }
        const Result r = run(writers(path("loop1"))[w], "0\tx\n");
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_EQ(r.err, "vornctl: " + path("loop1") + ": Too many levels of symbolic links\n")
            << name;
        EXPECT_EQ(typeOf(path("loop1")), S_IFLNK) << name;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.dir()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".vorn-")) << entry.path();
}

// -o - and the names of an open standard stream write into that stream as the shell opened
// it: appended to a log, never replacing it. Run as a process of its own, whose descriptors
// the names stand for.
TEST_F(FileKinds, StandardStreamsAreWrittenIntoNeverReplaced) {
    makeInputs();
    const auto plain = writers(path("plain"));
    const std::string log = path("log");
    for (std::size_t w = 0; w < plain.size(); ++w) {
        ASSERT_EQ(run(plain[w], "0\tx\n").status, 0) << plain[w][0];
        const std::string reference = read(path("plain"));
        for (const auto& [name, redirect] : {std::pair{std::string("-"), std::string(">>")},
                                             {"/proc/self/fd/1", ">>"},
                                             {"/proc/self/fd/2", "2>>"}}) {
            write(log, "precious\n");
            std::string line = "printf '0\\tx\\n' | " + std::string(VORN_VORNCTL_BINARY);
            const std::vector<std::string> args = writers(name)[w];
            for (const std::string& arg : args)
                line += " '" + arg + "'";
            line += " " + redirect + log;
            const int status = std::system(line.c_str());
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line;
            EXPECT_EQ(typeOf(log), S_IFREG);
            const std::string written = read(log);
            EXPECT_TRUE(written.starts_with("precious\n")) << line;
            expectSameOutput(written.substr(std::min<std::size_t>(9, written.size())), reference,
                             line);
        }
    }
}

// A stream named but closed is an error; nothing is written anywhere.
TEST_F(FileKinds, AClosedStandardStreamIsAnError) {
    makeInputs();
    for (const std::string name : {"/proc/self/fd/1", "/proc/self/fd/0"}) {
        const std::string line =
            std::string(VORN_VORNCTL_BINARY) + " new -o " + name + " >&- <&- 2>" + path("err.txt");
        const int status = std::system(line.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << line;
        EXPECT_EQ(read(path("err.txt")), "vornctl: " + name + ": Bad file descriptor\n");
    }
}

// /dev/stdout of a closed standard output is refused, never replaced: as root, in a private
// mount namespace whose /dev is a fresh tmpfs holding only that link.
TEST_F(FileKinds, ClosedDevStdoutIsNeverReplaced) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount a private /dev";
    if (std::system("unshare -m true 2>/dev/null") != 0)
        GTEST_SKIP() << "no private mount namespace here";
    const std::string script =
        "mount --make-rprivate / && mount -t tmpfs none /dev && "
        "ln -s /proc/self/fd/1 /dev/stdout && ln -s /proc/self/fd/2 /dev/stderr && "
        "for name in /dev/stdout /dev/stderr; do " +
        std::string(VORN_VORNCTL_BINARY) + " new -o $name >&- 2>&- ; echo $name $?; done; " +
        "for name in /dev/stdout /dev/stderr; do [ -L $name ] && echo $name link; done";
    const Result r = runShell("unshare -m sh -c", {script});
    EXPECT_EQ(r.out, "/dev/stdout 2\n/dev/stderr 2\n/dev/stdout link\n/dev/stderr link\n") << r.err;
}

// Standard input that cannot be read (closed, open for writing only) is no empty input:
// build refuses it and OUT stays as it was.
TEST_F(FileKinds, BuildRefusesStandardInputThatCannotBeRead) {
    write(path("o.tpl"), "old template");
    for (const std::string& input : {std::string("<&-"), "0>" + path("w.txt")}) {
        const std::string line = std::string(VORN_VORNCTL_BINARY) + " build -o " + path("o.tpl") +
                                 " " + input + " 2>" + path("err.txt");
        const int status = std::system(line.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << line;
        EXPECT_EQ(read(path("err.txt")), "vornctl: standard input: Bad file descriptor\n") << line;
        EXPECT_EQ(read(path("o.tpl")), "old template") << line;
    }
}

// A file name is bytes: a name that is no UTF-8 and one of the longest length are written
// as given, without a temporary left behind.
TEST_F(FileKinds, FileNamesAreWrittenByteForByte) {
    makeInputs();
    const std::string pdf = path("\xff-legend.pdf");
    EXPECT_EQ(run({"legend", path("n.tpl"), "-o", pdf}).status, 0);
    EXPECT_TRUE(read(pdf).starts_with("%PDF-"));
    const std::string longest = path(std::string(255, 't'));
    EXPECT_EQ(run({"new", "-o", longest, "--model", "2013"}).status, 0);
    EXPECT_EQ(read(longest), read(path("n.tpl")));
    const Result labels = run({"labels", longest});
    EXPECT_EQ(labels.status, 0) << labels.err;
    EXPECT_EQ(labels.out, "");
    for (const auto& entry : std::filesystem::directory_iterator(folder.dir()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".vorn-")) << entry.path();
}

// The first write error is the one named, not an error number left over from elsewhere.
TEST_F(FileKinds, AWriteErrorNamesTheRealReason) {
    const std::string line =
        std::string(VORN_VORNCTL_BINARY) + " read --help >/dev/full 2>" + path("err.txt");
    const int status = std::system(line.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    EXPECT_EQ(read(path("err.txt")), "vornctl: write error: No space left on device\n");
}

} // namespace
} // namespace vorn::cli
