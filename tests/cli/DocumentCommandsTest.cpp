// SPDX-License-Identifier: GPL-3.0-or-later
// vornctl export, import, models and layout, and the stored model as the default.
#include "CliTest.h"
#include "cli/Vornctl.h"
#include "document/SettingsStore.h"
#include "image/KeyTextEncoder.h"
#include "image/TemplateImage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace vorn::cli {
namespace {

using DocumentCommands = test::CliTest;
using test::Result;

// Each line gives the model id, its name, its slot count and a yes/no column. The slot counts
// match the layout row counts below.
TEST_F(DocumentCommands, ModelsListsTheCatalog) {
    const Result r = run({"models"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "2013\tVQ5040\t124\tyes\n2014\tVQ2710\t122\tyes\n2015\tVQ2930\t134\tyes\n"
                     "2016\tTR6080\t67\tyes\n2017\tTR3050\t17\tno\n2018\tTR4060\t176\tno\n"
                     "2019\tTR3570\t22\tno\n");
}

TEST_F(DocumentCommands, LayoutPrintsElevenFieldsPerSlot) {
    const Result r = run({"layout"});
    EXPECT_EQ(r.status, 0);
    const auto rows = lines(r.out);
    // 124 rows match model 2013 in the catalog.
    ASSERT_EQ(rows.size(), 124u);
    EXPECT_EQ(rows[0], "0\t13\t`\t55\t140\t27\t25\t119\t1\t77\t15");
    // A backslash cap label is printed doubled, as \\.
    EXPECT_TRUE(rows[13].starts_with("13\t87\t\\\\\t445\t140\t")) << rows[13];
    for (const std::string& row : rows)
        EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 10) << row;
    // Model 2016 has 67 slots, as the catalog lists.
    EXPECT_EQ(lines(run({"layout", "--model", "2016"}).out).size(), 67u);
}

TEST_F(DocumentCommands, TheStoredModelIsTheDefault) {
    // Storing 2019 makes layout and new use TR3570, with its 22 slots, when --model is absent; an
    // explicit --model still wins.
    SettingsStore settings;
    ASSERT_TRUE(settings.writeInt("QenKeyboard", "Zemlat", 2019));
    EXPECT_EQ(lines(run({"layout"}).out).size(), 22u);
    ASSERT_EQ(run({"new", "-o", path("n.tpl")}).status, 0);
    const TemplateImage fresh = newTemplateImage(2019);
    // new writes exactly the bytes of newTemplateImage for the stored model.
    EXPECT_EQ(read(path("n.tpl")), std::string(fresh.begin(), fresh.end()));
    EXPECT_EQ(lines(run({"layout", "--model", "2013"}).out).size(), 124u);
}

TEST_F(DocumentCommands, ExportThenImportGivesTheSameTemplate) {
    // Keys on TR3050's slots 0 to 2, and key 0, which no TR3050 slot shows.
    const std::string keys = "105\ta,b\\\\c\n106\t[F1][Delay9]\n107\t,\\\\,\n0\thidden\n";
    ASSERT_EQ(run({"build", "-o", path("a.tpl"), "--model", "2017"}, keys).status, 0);
    Result r = run({"export", path("a.tpl"), "-o", path("a.txt"), "--model", "2017"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = read(path("a.txt"));
    // Export rows end in CR LF, and a comma inside a text is escaped with a backslash.
    EXPECT_TRUE(text.starts_with("K01,a\\,b\\\\c\r\nK02,[F1][Delay9]\r\nK03,\\,\\\\\\,\r\n"));
    // -o - sends the same text to standard output.
    EXPECT_EQ(run({"export", path("a.tpl"), "-o", "-", "--model", "2017"}).out, text);

    r = run({"import", path("a.txt"), "-o", path("b.tpl"), "--model", "2017"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumpA = lines(run({"dump", path("a.tpl"), "--model", "2017"}).out);
    const auto dumpB = lines(run({"dump", path("b.tpl"), "--model", "2017"}).out);
    // Keys with a slot survive export and import unchanged.
    for (const int key : {105, 106, 107})
        EXPECT_EQ(dumpB[key], dumpA[key]);
    EXPECT_EQ(dumpB[0], "0\t"); // a new template has no content for keys without a slot

    // --base starts from a.tpl, so key 0, which the text file cannot carry, keeps "hidden" and the
    // result equals a.tpl byte for byte.
    r = run(
        {"import", path("a.txt"), "-o", path("c.tpl"), "--model", "2017", "--base", path("a.tpl")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read(path("c.tpl")), read(path("a.tpl")));
}

TEST_F(DocumentCommands, ImportRefusesInvalidOrOverfullTemplates) {
    // Known bytes in out.tpl let the test see that a refused import leaves it alone.
    write(path("out.tpl"), "old contents");
    write(path("bad.txt"), "K01,ok\r\nK02,[Nope]\r\n");
    // Even with --force an invalid function word is an error. Two rows for 17 slots give the
    // row-count message, and [Nope] fails on the second slot, key 106.
    Result r =
        run({"import", path("bad.txt"), "-o", path("out.tpl"), "--model", "2017", "--force"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "The number of rows in the text file is wrong\n"
                     "Wrong function word or scan code word!!\nkey 106\n");
    EXPECT_EQ(read(path("out.tpl")), "old contents");

    // This is 176 slots of 11 characters each, more than a model 2018 template holds. The overflow
    // question is answered No, so nothing is written.
    std::string full;
    for (int slot = 0; slot < 176; ++slot)
        full += "c," + std::string(11, 'x') + "\r\n";
    write(path("full.txt"), full);
    r = run({"import", path("full.txt"), "-o", path("out.tpl"), "--model", "2018"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("need 144 bytes more"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("vornctl: answered No\n"), std::string::npos);
    EXPECT_EQ(read(path("out.tpl")), "old contents");
}

// A text file without one row per key cap would leave keys empty: exit 1 and OUT untouched,
// unless --force takes the rows read, as the editor does.
TEST_F(DocumentCommands, ImportOfTheWrongNumberOfRowsIsRefused) {
    // Model 2017 needs exactly 17 rows, and each case below gives another count.
    std::string rows; // TR3050: 17 key caps
    for (int slot = 0; slot < 17; ++slot)
        rows += "K" + std::to_string(slot) + ",t" + std::to_string(slot) + "\r\n";
    std::string crOnly = rows;
    // Every LF becomes CR, so no row ends in CR LF and the rows are miscounted.
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    // Dropping the final CR LF leaves the last row uncounted, and an 0xFF byte in the text also
    // gives the wrong count.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"short", rows.substr(0, rows.size() / 2)},
        {"long", rows + "extra,row\r\n"},
        {"cr-only", crOnly},
        {"no-final-line-end", rows.substr(0, rows.size() - 2)},
        {"ff-before-the-last-row", rows.substr(0, 20) + "\xFF" + rows.substr(20)},
    };
    ASSERT_EQ(run({"new", "-o", path("base.tpl"), "--model", "2017"}).status, 0);
    for (const auto& c : cases) {
        write(path("in.txt"), c.bytes);
        write(path("out.tpl"), "old contents");
        const std::vector<std::string> args{"import",        path("in.txt"), "-o",
                                            path("out.tpl"), "--model",      "2017"};
        Result r = run(args);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, "The number of rows in the text file is wrong\n"
                         "vornctl: nothing was written; --force saves the rows read\n")
            << c.name;
        EXPECT_EQ(read(path("out.tpl")), "old contents") << c.name;

        std::vector<std::string> forced = args;
        forced.push_back("--force");
        // --force writes whatever rows were read into a full 2048-byte template, even from an
        // empty file.
        r = run(forced);
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(read(path("out.tpl")).size(), 2048u) << c.name;
    }
    // The same 17 rows with all their line ends are accepted without --force.
    write(path("in.txt"), rows);
    EXPECT_EQ(run({"import", path("in.txt"), "-o", path("out.tpl"), "--model", "2017"}).status, 0);
}

TEST_F(DocumentCommands, UnreadableInputsAreFileErrors) {
    // Error code 2 is the errno of a missing file, ENOENT.
    Result r = run({"import", path("missing.txt"), "-o", path("o.tpl")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "The text file: <" + path("missing.txt") +
                         "> is NOT in the directory !! Error code = 2\n");
    // A template shorter than an image, a missing one, and an output in a missing folder are all
    // file errors.
    write(path("short.tpl"), "short");
    EXPECT_EQ(run({"export", path("short.tpl"), "-o", "-"}).status, 2);
    EXPECT_EQ(run({"export", path("missing.tpl"), "-o", "-"}).status, 2);
    ASSERT_EQ(run({"new", "-o", path("n.tpl")}).status, 0);
    r = run({"export", path("n.tpl"), "-o", path("no/such/dir.txt")});
    EXPECT_EQ(r.status, 2);
    // A failed import creates no output file.
    EXPECT_FALSE(std::filesystem::exists(path("o.tpl")));

    // One byte over 1 MiB is enough to be refused.
    write(path("big.txt"), std::string(1024 * 1024 + 1, 'x'));
    r = run({"import", path("big.txt"), "-o", path("o.tpl")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "The text file: <" + path("big.txt") +
                         "> is larger than 1048576 bytes (1 MiB) !!\nNothing is imported.\n");
    EXPECT_FALSE(std::filesystem::exists(path("o.tpl")));
}

// A key nobody changed keeps its record's very bytes through dump | build --base and export |
// import --base, also where its text would be stored otherwise: a CR followed by ']' shows as
// [CR]]] and encodes back as other bytes.
TEST_F(DocumentCommands, UntouchedKeysKeepTheirBytes) {
    // Key 0's record holds "abc", three bytes the loop below replaces in place with records of the
    // same length.
    ASSERT_EQ(
        run({"build", "-o", path("plain.tpl"), "--model", "2018"}, "0\tabc\n7\tMilk\n").status, 0);
    const std::string plain = read(path("plain.tpl"));
    const std::size_t at = plain.find("abc");
    ASSERT_NE(at, std::string::npos);
    // Each record puts a CR next to ']', which dump shows in a form that encodes back to other
    // bytes.
    for (const std::string record : {"\x0D]]", "A\x0D]", "\x0D]A"}) {
        std::string hostile = plain;
        hostile.replace(at, 3, record);
        write(path("h.tpl"), hostile);
        const Result dump = run({"dump", path("h.tpl"), "--model", "2018"});
        // The first dump row is key 0; substr(2) drops the "0" and the tab.
        const std::string text = lines(dump.out)[0].substr(2);
        // If the shown text encoded back to the record, keeping the bytes would prove nothing.
        ASSERT_NE(encodeKeyText(text), record) << text << ": the record would come back as it is";
        const Result built =
            run({"build", "-o", path("built.tpl"), "--base", path("h.tpl"), "--model", "2018"},
                dump.out);
        EXPECT_EQ(built.status, 0) << built.err;
        // --base keeps the original bytes of every key whose text did not change.
        EXPECT_EQ(read(path("built.tpl")), hostile) << text;
        ASSERT_EQ(run({"export", path("h.tpl"), "-o", path("h.txt"), "--model", "2018"}).status, 0);
        const Result imported = run({"import", path("h.txt"), "-o", path("imported.tpl"), "--base",
                                     path("h.tpl"), "--model", "2018"});
        EXPECT_EQ(imported.status, 0) << imported.err;
        // Export and import with --base keep them the same way.
        EXPECT_EQ(read(path("imported.tpl")), hostile) << text;
        // A changed key is stored anew; the untouched one still keeps its bytes.
        ASSERT_EQ(
            run({"build", "-o", path("changed.tpl"), "--base", path("h.tpl"), "--model", "2018"},
                "7\tTea\n")
                .status,
            0);
        // Key 7 changed to Tea, yet key 0's record is still found unaltered.
        EXPECT_NE(read(path("changed.tpl")).find(record), std::string::npos) << text;
    }
}

} // namespace
} // namespace vorn::cli
