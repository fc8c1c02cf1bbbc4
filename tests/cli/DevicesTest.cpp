// SPDX-License-Identifier: GPL-3.0-or-later
// vornctl devices and --trace, against the simulated keyboard.
#include "CliTest.h"
#include "base/InstantClock.h"
#include "cli/KeyboardListing.h"
#include "cli/Vornctl.h"
#include "simulator/SimulatedKeyboard.h"
#include "transfer/DetectionMessage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace vorn::cli {
namespace {

namespace fs = std::filesystem;

using Devices = test::CliTest;
using test::Result;

// devices only queries the simulated keyboard, which is listed like a real interface.
TEST_F(Devices, SimulatedKeyboardIsListedAndAnswersWithoutCreatingItsFile) {
    const std::string memory = path("kb.mem");
    const Result r = run({"devices", "--simulate", memory});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "sim:hidraw0\tVQ5040U Simulated\tVorn simulator\n"
                     "keyboard\tsim:hidraw0\tVQ5040U Simulated\n");
    EXPECT_EQ(r.err, "The keyboard answers at sim:hidraw0.\n");
    EXPECT_FALSE(fs::exists(memory)); // created on the first write only
}

TEST_F(Devices, TracePrintsEveryReportBeforeOrAfterTheCommand) {
    const std::string memory = path("kb.mem");
    // The file must be exactly imageSize bytes; a shorter one is refused as a file error below.
    std::string bytes(imageSize, '\0');
    bytes[0] = '\x3A';
    bytes[31] = '\x3A'; // the check byte of package 0 becomes 0
    std::ofstream(memory, std::ios::binary) << bytes;
    // --trace is accepted before or after the command name, with the same output.
    for (const auto& args :
         {std::vector<std::string>{"--trace", "devices", "--simulate", memory},
          std::vector<std::string>{"devices", "--simulate", memory, "--trace"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 0);
        const auto err = lines(r.err);
        // One SET, nine GETs, then the closing note.
        ASSERT_EQ(err.size(), 11u) << r.err;
        EXPECT_EQ(err[0], "SET 00 E6 00 00 00 00 00 00 00");
        // Each GET shows report 00 and eight data bytes in upper-case hex.
        const std::regex get("GET 00( [0-9A-F]{2}){8}");
        for (int i = 1; i <= 9; ++i)
            EXPECT_TRUE(std::regex_match(err[i], get)) << err[i];
        // Byte k's second hex digit sits at column 3k+5, so column 29 belongs to byte 8 and column
        // 26 to byte 7; here both show a digit of 0x3A.
        EXPECT_EQ(err[1][29], '3'); // byte 8 carries the high nibble of byte 0
        EXPECT_EQ(err[1][26], 'A'); // byte 7 its low nibble
        EXPECT_EQ(err[10], "The keyboard answers at sim:hidraw0.");
    }
}

TEST_F(Devices, UnusableMemoryFileIsAFileError) {
    const std::string memory = path("short.mem");
    std::ofstream(memory, std::ios::binary) << "too short";
    // A memory file shorter than an image is a file error (exit 2), and its message names the
    // file.
    const Result r = run({"devices", "--simulate", memory});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(memory), std::string::npos);
}

TEST_F(Devices, UsageErrors) {
    // --trace with no command, devices with a stray positional, and --simulate without its file
    // are all usage errors.
    EXPECT_EQ(run({"--trace"}).status, 2);
    EXPECT_EQ(run({"devices", "extra"}).status, 2);
    EXPECT_EQ(run({"devices", "--simulate"}).status, 2);
    // --help exits 0 and prints the usage on standard output.
    const Result help = run({"devices", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: vornctl devices [--simulate MEMFILE]"), std::string::npos);
}

TEST(KeyboardListing, DeniedKeyboardIsNamedAndTheRuleSuggested) {
    // The denied interface cannot be opened and the silent one does not answer, so neither counts
    // as a keyboard and listKeyboards returns 1.
    SimulatedInterface denied;
    denied.kind = SimulatedInterface::Kind::permissionDenied;
    denied.path = "/dev/hidraw4";
    SimulatedInterface silent;
    silent.kind = SimulatedInterface::Kind::silent;
    silent.manufacturer = L"Caf\u00e9";
    SimulatedKeyboard keyboard({denied, silent});
    InstantClock clock;
    UsbPort port(keyboard, clock);
    std::istringstream in;
    std::ostringstream out, err;
    Io io{in, out, err};
    // The silent interface is still listed, as sim:hidraw1 after the denied one; its wide
    // manufacturer string comes out as UTF-8, with é as C3 A9.
    EXPECT_EQ(listKeyboards(port, io), 1);
    EXPECT_EQ(out.str(), "sim:hidraw1\tVQ5040U Simulated\tCaf\xC3\xA9\n");
    // The denied interface is named by its device path, followed by the no-keyboard message and an
    // access hint that names a rules file.
    EXPECT_EQ(err.str(), "/dev/hidraw4: a VQ series keyboard, but access to it was denied\n" +
                             std::string(noKeyboardMessage) + "\n" + std::string(accessDeniedLine) +
                             "\n");
    EXPECT_NE(err.str().find("70-vorn-keyboard.rules"), std::string::npos);
}

TEST(KeyboardListing, NothingPresentSaysNoKeyboard) {
    SimulatedKeyboard keyboard(std::vector<SimulatedInterface>{});
    InstantClock clock;
    UsbPort port(keyboard, clock);
    std::istringstream in;
    std::ostringstream out, err;
    Io io{in, out, err};
    // An empty interface list gives nothing on standard output and status 1.
    EXPECT_EQ(listKeyboards(port, io), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "There is no VQ series keyboard connected!\n");
}

} // namespace
} // namespace vorn::cli
