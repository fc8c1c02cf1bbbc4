// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ArgumentReader.h"

#include "base/SharedOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace vorn {
namespace {

// Each argument as "name", "name=attached" or "[positional]"; options named in `valued` take
// their value, shown as "name:value" ("name:" when none is left).
std::string readAll(const std::vector<std::string>& arguments, std::string_view valued = "") {
    // The vector holds only arguments, with no program name in front, so a first "a.tpl" comes
    // back as a positional.
    ArgumentReader reader(arguments);
    std::string read;
    // next() is empty once every argument is read; value() may take the following argument, so
    // "2014" after "--model" is never returned by next() on its own.
    while (auto argument = reader.next()) {
        if (argument->positional)
            read += "[" + argument->name + "]";
        else if (!valued.empty() && argument->name == valued)
            read += argument->name + ":" + reader.value(*argument).value_or("");
        else
            read +=
                argument->attached ? argument->name + "=" + *argument->attached : argument->name;
        read += ' ';
    }
    return read;
}

TEST(ArgumentReader, SplitsOptionsValuesAndPositionals) {
    struct Case {
        std::vector<std::string> arguments;
        std::string read;
    };
    // In these cases "-" alone is positional, and so is everything after the first "--" (a second
    // "--" included). "--x=1=2" splits at the first '='. "--model=" has an empty value and never
    // takes "b".
    const Case cases[] = {
        {{"a.tpl", "-", "-o", "--x=1=2", "--="}, "[a.tpl] [-] -o --x=1=2 --= "},
        {{"-o=1", "--", "--y", "--", "-"}, "-o=1 [--y] [--] [-] "},
        {{"--model", "2014", "--model=", "b", "--model"}, "--model:2014 --model: [b] --model: "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readAll(c.arguments, "--model"), c.read) << c.arguments[0];
}

TEST(SharedOptions, ModelIdsAndPorts) {
    EXPECT_EQ(modelIdOption("2014"), 2014);
    EXPECT_EQ(modelIdOption("1999"), 1999);
    // Signs, blanks, trailing letters, empty text and a number too large to parse are all refused.
    // Any plain digits are accepted, 1999 included.
    for (const char* bad : {"", "20 14", "2014x", "+2014", "9999999999"})
        EXPECT_EQ(modelIdOption(bad), std::nullopt) << bad;
    EXPECT_EQ(driverPortOption("driver"), true);
    EXPECT_EQ(driverPortOption("usb"), false);
    // The port name is matched case-sensitively.
    EXPECT_EQ(driverPortOption("USB"), std::nullopt);
}

} // namespace
} // namespace vorn
