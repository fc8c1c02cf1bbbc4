// SPDX-License-Identifier: GPL-3.0-or-later
// vornctl labels and legend.
#include "CliTest.h"
#include "support/PdfWords.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vorn::cli {
namespace {

// Every test starts from a fresh model-2017 template, shop.tpl, made with "new". Its labels live
// beside it in a file with ".labels" appended to the template's full name.
class LabelCommands : public test::CliTest {
protected:
    // ASSERT stops the test here if the template could not be made, so no later step runs against
    // a missing file.
    void SetUp() override { ASSERT_EQ(run({"new", "-o", shop(), "--model", "2017"}).status, 0); }
    std::string shop() const { return path("shop.tpl"); }
    std::string labelsFile() const { return shop() + ".labels"; }

    // vornctl as its own process without a display, as a user's script runs legend.
    test::Result runProgram(const std::vector<std::string>& args) const {
        // Unsetting DISPLAY and WAYLAND_DISPLAY makes legend produce its PDF with no graphical
        // session. The binary runs through a shell rather than in-process, so its environment
        // really is the reduced one.
        return runShell(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + VORN_VORNCTL_BINARY,
                        args);
    }
};

// A template with no labels file lists nothing and still succeeds.
TEST_F(LabelCommands, SetPrintAndClearLabels) {
    test::Result r = run({"labels", shop()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");

    // TEXT keeps "\n" and "\\" as the two- and three-character escapes typed, and the file stores
    // them unchanged. Key 109 is set and cleared in the same command, so it never reaches the
    // file. Each label is stored as KEY, a tab, TEXT and a newline.
    r = run({"labels", shop(), "--set", "105=Coffee", "--set", "106=TOTAL\\nSALE", "--set",
             "107=a\\\\b", "--set", "108=Caf\xC3\xA9", "--set", "109=gone", "--clear", "109"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string expected = "105\tCoffee\n106\tTOTAL\\nSALE\n107\ta\\\\b\n108\tCaf\xC3\xA9\n";
    EXPECT_EQ(read(labelsFile()), expected);
    // Listing prints exactly the file's lines.
    EXPECT_EQ(run({"labels", shop()}).out, expected);

    // The last label cleared removes the file.
    r = run(
        {"labels", shop(), "--clear", "105", "--clear", "106", "--clear", "107", "--clear", "108"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Clearing the last label removes the file instead of leaving it empty.
    EXPECT_FALSE(std::filesystem::exists(labelsFile()));
}

// The labels file is seeded once, and after every refused case it must still hold exactly that one
// line.
TEST_F(LabelCommands, RefusedAndMalformedChangesWriteNothing) {
    write(labelsFile(), "105\tCoffee\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 1 marks a TEXT that is refused: a raw tab, four lines (three \n escapes), 25
    // characters, or a byte that is not UTF-8. Status 2 marks usage errors: key 176 gets the same
    // message as a missing '=', and \t is not an accepted escape. The last case pairs a valid 106
    // with a bad 107, and 106 is not written either, so a command's changes are all or nothing.
    const Case cases[] = {
        {{"--set", "105=a\tb"}, 1, "vornctl: key 105: "},
        {{"--set", "105=a\\nb\\nc\\nd"}, 1, "vornctl: key 105: "},
        {{"--set", "105=" + std::string(25, 'x')}, 1, "vornctl: key 105: "},
        {{"--set", "105=\xFF"}, 1, "vornctl: key 105: "},
        {{"--set", "176=x"}, 2, "vornctl: --set takes KEY=TEXT"},
        {{"--set", "Coffee"}, 2, "vornctl: --set takes KEY=TEXT"},
        {{"--set", "105=a\\tb"}, 2, "vornctl: key 105: a backslash in TEXT must start"},
        {{"--clear", "x"}, 2, "vornctl: --clear takes a key number"},
        {{"--set", "106=ok", "--set", "107=a\tb"}, 1, "vornctl: key 107: "},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"labels", shop()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::Result r = run(args);
        // The last argument identifies which case failed.
        EXPECT_EQ(r.status, c.status) << c.args.back();
        EXPECT_TRUE(r.err.starts_with(c.message)) << r.err;
        EXPECT_EQ(read(labelsFile()), "105\tCoffee\n") << c.args.back();
    }
    // The template itself must exist; its absence gives the system's error text and status 2.
    const test::Result r = run({"labels", path("missing.tpl")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "vornctl: " + path("missing.tpl") + ": No such file or directory\n");
}

// A line without a tab and a line with key 300 are skipped and reported on stderr with their
// 1-based line numbers. The readable lines are still printed, and the exit status stays 0.
TEST_F(LabelCommands, MalformedLinesAreReportedAndTheRestRead) {
    write(labelsFile(), "105\tCoffee\nnot a line\n300\tToo far\n106\tTea\n");
    test::Result r = run({"labels", shop()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "105\tCoffee\n106\tTea\n");
    const auto messages = lines(r.err);
    ASSERT_EQ(messages.size(), 2u) << r.err;
    EXPECT_TRUE(messages[0].starts_with("vornctl: " + labelsFile() + ", line 2: ")) << r.err;
    EXPECT_TRUE(messages[1].starts_with("vornctl: " + labelsFile() + ", line 3: ")) << r.err;
}

// build reads key texts from stdin, giving 105 "espresso" and 106 "tea", and labels then gives 105
// "Coffee". By default the legend prints labels only, on two A4 landscape pages with the
// template's file name and the model's name in the heading.
TEST_F(LabelCommands, LegendWritesTheLabelsAndOptionallyKeyTexts) {
    ASSERT_EQ(run({"build", "-o", shop(), "--model", "2017"}, "105\tespresso\n106\ttea\n").status,
              0);
    ASSERT_EQ(run({"labels", shop(), "--set", "105=Coffee"}).status, 0);
    const std::string pdf = path("sheet.pdf");
    // runProgram, not run, so legend runs as a separate process without a display.
    test::Result r = runProgram({"legend", shop(), "-o", pdf, "--model", "2017"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    auto pages = vorn::test::readPdfWords(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NEAR(pages[0].width, 297, 0.5); // A4 across
    EXPECT_TRUE(pages[0].has("Coffee") || pages[1].has("Coffee"));
    EXPECT_FALSE(pages[0].has("tea") || pages[1].has("tea"));
    EXPECT_NE(pages[0].text().find("Template: shop.tpl"), std::string::npos);
    EXPECT_NE(pages[0].text().find("Model: TR3050"), std::string::npos);

    // With --key-texts, a key without a label shows its key text ("tea"), while 105 shows its
    // label and not "espresso". A 12.5 mm pitch on letter paper, 279.4 mm across, fits one page,
    // and the pitch is printed on the sheet.
    r = runProgram({"legend", shop(), "-o", pdf, "--model", "2017", "--key-texts", "--pitch",
                    "12.5", "--paper", "letter"});
    ASSERT_EQ(r.status, 0) << r.err;
    pages = vorn::test::readPdfWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].width, 279.4, 0.5);
    EXPECT_TRUE(pages[0].has("Coffee"));
    EXPECT_TRUE(pages[0].has("tea"));
    EXPECT_FALSE(pages[0].has("espresso"));
    EXPECT_NE(pages[0].text().find("Printed at pitch 12.5 mm"), std::string::npos);
}

// Every refused option or file gives status 2. The pitch must be a plain number above what 5
// gives, with a dot as decimal point, and paper is only a4 or letter. A missing template gets the
// template loader's message, and an output that is a directory or lies in a missing folder gets a
// system error.
TEST_F(LabelCommands, LegendRefusesBadOptionsAndFiles) {
    const std::string pdf = path("sheet.pdf");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"legend", shop(), "-o", pdf, "--pitch", "5"}, "vornctl: --pitch takes millimetres"},
        {{"legend", shop(), "-o", pdf, "--pitch", "19,05"}, "vornctl: --pitch takes millimetres"},
        {{"legend", shop(), "-o", pdf, "--paper", "a3"}, "vornctl: --paper takes a4, letter"},
        {{"legend", shop()}, "vornctl: missing option -o"},
        {{"legend", path("missing.tpl"), "-o", pdf}, "The template file: <"},
        {{"legend", shop(), "-o", folder.dir().string()}, "vornctl: "},
        {{"legend", shop(), "-o", path("no/such/folder.pdf")}, "vornctl: "},
    };
    for (const Case& c : cases) {
        const test::Result r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args.back();
        EXPECT_TRUE(r.err.starts_with(c.message)) << r.err;
    }
    // No failing case leaves a PDF behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Only labels (and the editor's Save) change a labels file: the commands that write OUT leave
// the one beside it alone, whatever their --base has.
TEST_F(LabelCommands, CommandsWritingATemplateLeaveItsLabelsAlone) {
    // export supplies the key-text file that the import cases read. base.tpl gets a labels file of
    // its own to show that --base does not carry labels across.
    ASSERT_EQ(run({"export", shop(), "-o", path("shop.txt"), "--model", "2017"}).status, 0);
    ASSERT_EQ(run({"new", "-o", path("base.tpl"), "--model", "2017"}).status, 0);
    write(path("base.tpl.labels"), "1\tBase\n");
    write(labelsFile(), "105\tCoffee\n");
    const std::vector<std::vector<std::string>> writers{
        {"new", "-o", shop(), "--model", "2017"},
        {"build", "-o", shop(), "--base", path("base.tpl"), "--model", "2017"},
        {"import", path("shop.txt"), "-o", shop(), "--model", "2017"},
        {"import", path("shop.txt"), "-o", shop(), "--base", path("base.tpl"), "--model", "2017"},
        {"props", path("base.tpl"), "-o", shop(), "--set", "beepOnKey=0", "--model", "2017"}};
    // Every writer overwrites shop.tpl, and those reading key texts take "1\tx" from stdin, yet
    // shop.tpl.labels keeps its one line.
    for (const auto& args : writers) {
        const test::Result r = run(args, "1\tx\n");
        EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
        EXPECT_EQ(read(labelsFile()), "105\tCoffee\n") << args[0];
    }
}

// A change is refused whole (nothing written) where it could lose or mistake something: lines
// that cannot be read, a file over 1 MiB, a FILE that is no template.
TEST_F(LabelCommands, ChangesAreRefusedWhereTheyCouldLoseLabels) {
    // The file holds an unreadable line. Either change is refused with status 1, the refusal comes
    // after the line warnings as the last stderr line, and the file stays byte for byte.
    write(labelsFile(), "105\tCoffee\nnot a line\n");
    for (const std::string change : {"--set", "--clear"}) {
        const test::Result r =
            run({"labels", shop(), change, change == "--set" ? "106=Tea" : "105"});
        EXPECT_EQ(r.status, 1) << change;
        EXPECT_EQ(lines(r.err).back(), "vornctl: " + labelsFile() +
                                           " has lines that cannot be read; nothing was written")
            << r.err;
        EXPECT_EQ(read(labelsFile()), "105\tCoffee\nnot a line\n") << change;
    }
    // 11 bytes plus 1,048,576 newlines is just over 1 MiB. Even a plain listing is refused with
    // status 2 and prints nothing, because the whole file would have to be read.
    const std::string large = "105\tCoffee\n" + std::string(1024 * 1024, '\n');
    write(labelsFile(), large);
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{}, {"--set", "106=Tea"}, {"--clear", "105"}}) {
        std::vector<std::string> args{"labels", shop()};
        args.insert(args.end(), extra.begin(), extra.end());
        const test::Result r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "vornctl: " + labelsFile() + ": File too large\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(read(labelsFile()), large);
    }
    // A file that is not exactly a template's 2048 bytes takes no labels.
    write(path("short.tpl"), std::string(2047, '\0'));
    // A template's bytes plus "more" makes 2052 bytes, so the size check refuses it with the
    // over-size message; neither file gets a labels file.
    write(path("photo.jpg"), read(shop()) + "more");
    const std::pair<std::string, std::string> notTemplates[] = {
        {path("short.tpl"), ": the file holds 2047 bytes; a template file holds 2048\n"},
        {path("photo.jpg"), ": the file holds more than the 2048 bytes of a template file\n"}};
    for (const auto& [file, message] : notTemplates) {
        const test::Result r = run({"labels", file, "--set", "1=x"});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "vornctl: " + file + message);
        EXPECT_FALSE(std::filesystem::exists(file + ".labels"));
    }
}

// --clear is refused where --set is: a labels file the user may not write stays.
TEST_F(LabelCommands, ClearIsRefusedWhereSetIs) {
    // Root ignores permission bits, so the refusal could not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    write(labelsFile(), "105\tCoffee\n");
    // Owner-read only makes the file read-only. Clearing 105 would remove it, and removal needs
    // only write access to the directory, yet the expected result is Permission denied with the
    // file kept.
    std::filesystem::permissions(labelsFile(), std::filesystem::perms::owner_read);
    for (const std::string change : {"--set", "--clear"}) {
        const test::Result r =
            run({"labels", shop(), change, change == "--set" ? "105=Tea" : "105"});
        EXPECT_EQ(r.status, 2) << change;
        EXPECT_EQ(r.err, "vornctl: " + labelsFile() + ": Permission denied\n") << change;
        EXPECT_EQ(read(labelsFile()), "105\tCoffee\n") << change;
    }
}

// The label kept is the editor's: without the line breaks it ends with. A labels file that
// is a link stays one: written through, and its file removed with the last label.
TEST_F(LabelCommands, TrailingBreaksAreDroppedAndLinksKept) {
    // The link's relative target resolves against the link's own directory, that is inside the
    // test folder.
    std::filesystem::create_directory(path("store"));
    std::filesystem::create_symlink("store/shop.labels", labelsFile());
    // "a\n" is stored as "a", and "b\nc\n\n" as "b\nc": only the trailing escapes go, an inner one
    // stays.
    ASSERT_EQ(run({"labels", shop(), "--set", "12=a\\n", "--set", "13=b\\nc\\n\\n"}).status, 0);
    EXPECT_EQ(read(path("store/shop.labels")), "12\ta\n13\tb\\nc\n");
    EXPECT_TRUE(std::filesystem::is_symlink(labelsFile()));
    ASSERT_EQ(run({"labels", shop(), "--clear", "12", "--clear", "13"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(labelsFile()));
    // The target file is removed and the link left dangling; listing afterwards still succeeds,
    // reading it as no labels.
    EXPECT_FALSE(std::filesystem::exists(path("store/shop.labels")));
    EXPECT_EQ(run({"labels", shop()}).status, 0);
}

// Parallel changes of different keys are made one after another under the labels file's
// lock: every one of them is kept.
TEST_F(LabelCommands, ParallelChangesKeepEveryLabel) {
    // One shell line starts sixteen background vornctl processes for keys 100 to 115, then waits
    // for them.
    std::string line;
    std::string expected;
    for (int key = 100; key < 116; ++key) {
        line += std::string(VORN_VORNCTL_BINARY) + " labels " + shop() + " --set " +
                std::to_string(key) + "=L" + std::to_string(key) + " & ";
        expected += std::to_string(key) + "\tL" + std::to_string(key) + "\n";
    }
    line += "wait";
    // A bare wait exits 0 whatever its children returned, so this only shows the shell ran. The
    // file's contents check that every key was kept, in ascending order however the processes
    // finished.
    ASSERT_EQ(std::system(line.c_str()), 0);
    EXPECT_EQ(read(labelsFile()), expected);
}

} // namespace
} // namespace vorn::cli
