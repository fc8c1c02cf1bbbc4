// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorOptions.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace vorn {
namespace {

// The editor's command line takes "--name=value" and "--" as vornctl does.
TEST(EditorOptions, ValuesWithEqualsAndTheEndOfOptions) {
    // Each case lists the words given to parse and the file, model id and error it must yield; an
    // empty error means the words parse cleanly.
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> file;
        std::optional<int> model;
        std::string error;
    };
    // The cases cover both the "--name=value" and "--name value" forms, and "--" making every
    // later word a file name even when it starts with a dash or holds "=". They also cover the
    // range checks of --model and --scale, and --scale being accepted only next to --screenshot,
    // in either order.
    const Case cases[] = {
        {{"--model=2014", "shop.tpl"}, "shop.tpl", 2014, ""},
        {{"--model", "2014"}, std::nullopt, 2014, ""},
        {{"--", "--model"}, "--model", std::nullopt, ""},
        {{"--", "-x.tpl"}, "-x.tpl", std::nullopt, ""},
        {{"--", "a=b.tpl"}, "a=b.tpl", std::nullopt, ""},
        {{"a.tpl", "--", "b.tpl"}, "a.tpl", std::nullopt, "only one FILE can be opened"},
        {{"--model=1999"},
         std::nullopt,
         std::nullopt,
         "--model takes a model id from 2013 to 2019"},
        {{"--model="}, std::nullopt, std::nullopt, "--model takes a model id from 2013 to 2019"},
        {{"--help=yes"}, std::nullopt, std::nullopt, "--help takes no value"},
        {{"--nope=1"}, std::nullopt, std::nullopt, "unknown option --nope"},
        {{"--screenshot", "v.png", "--scale", "2.5"}, std::nullopt, std::nullopt, ""},
        {{"--scale=2", "--screenshot=v.png"}, std::nullopt, std::nullopt, ""},
        {{"--scale", "2"}, std::nullopt, std::nullopt, "--scale goes with --screenshot"},
        {{"--screenshot=v.png", "--scale=0.4"},
         std::nullopt,
         std::nullopt,
         "--scale takes a factor from 0.5 to 4"},
        {{"--screenshot=v.png", "--scale=4.5"},
         std::nullopt,
         std::nullopt,
         "--scale takes a factor from 0.5 to 4"},
        {{"--screenshot=v.png", "--scale=2x"},
         std::nullopt,
         std::nullopt,
         "--scale takes a factor from 0.5 to 4"},
    };
    for (const Case& c : cases) {
        const EditorOptions options = EditorOptions::parse(c.arguments, nullptr);
        // The first word is streamed into the failure text so that a failing case can be told
        // apart from the others.
        EXPECT_EQ(options.error, c.error) << c.arguments[0];
        // File and model are compared only for cases that parse cleanly, so the expected file and
        // model of an error case are never checked.
        if (!c.error.empty())
            continue;
        EXPECT_EQ(options.file, c.file) << c.arguments[0];
        EXPECT_EQ(options.modelId, c.model) << c.arguments[0];
    }
    // --simulate adds to the keyboard's simulator memory file list and --simulate-port sets
    // driverPort; combined with --screenshot they still parse without error.
    const EditorOptions simulated = EditorOptions::parse(
        {"--simulate=kb.mem", "--simulate-port=driver", "--screenshot=v.png"}, nullptr);
    EXPECT_EQ(simulated.error, "");
    EXPECT_EQ(simulated.keyboard.simulatorMemoryFiles, std::vector<std::string>{"kb.mem"});
    EXPECT_TRUE(simulated.keyboard.driverPort);
    EXPECT_EQ(simulated.screenshot, "v.png");
    // With no --scale the screenshot scale stays at 1.0. A given 2.5 lies inside the 0.5 to 4
    // range, so it is kept as it is.
    EXPECT_EQ(simulated.screenshotScale, 1.0);
    EXPECT_EQ(EditorOptions::parse({"--screenshot=v.png", "--scale=2.5"}, nullptr).screenshotScale,
              2.5);
}

// --thumbnail IN OUT SIZE: three values, a size in pixels, and no other picture or file.
TEST(EditorOptions, Thumbnail) {
    // The option takes the next three words as IN, OUT and SIZE, in that order.
    const EditorOptions options =
        EditorOptions::parse({"--thumbnail", "shop.tpl", "thumb.png", "256"}, nullptr);
    EXPECT_EQ(options.error, "");
    ASSERT_TRUE(options.thumbnail);
    EXPECT_EQ(options.thumbnail->in, "shop.tpl");
    EXPECT_EQ(options.thumbnail->out, "thumb.png");
    EXPECT_EQ(options.thumbnail->size, 256);
    // A thumbnail run opens no FILE, so file stays empty.
    EXPECT_FALSE(options.file);
    // In the "--thumbnail=IN" form, IN comes from after the equals sign and the next two words
    // become OUT and SIZE. A SIZE of 4096 is the top of the range and is accepted.
    EXPECT_EQ(EditorOptions::parse({"--thumbnail=a.tpl", "b.png", "4096"}, nullptr).thumbnail->in,
              "a.tpl");

    // This error is given when a third value is present but is not a whole number from 1 to 4096;
    // "12px" fails because it is not a plain number.
    const std::string sizeError = "--thumbnail takes a SIZE from 1 to 4096";
    // This error is given when fewer than three values follow, or when a following word starts
    // with a dash, as "--model" or "-5" does, and is therefore read as an option.
    const std::string missing = "--thumbnail needs IN, OUT and SIZE";
    const std::pair<std::vector<std::string>, std::string> errors[] = {
        {{"--thumbnail", "a.tpl", "b.png"}, missing},
        {{"--thumbnail", "a.tpl", "--model", "2014"}, missing},
        {{"--thumbnail"}, missing},
        {{"--thumbnail", "a.tpl", "b.png", "0"}, sizeError},
        {{"--thumbnail", "a.tpl", "b.png", "4097"}, sizeError},
        {{"--thumbnail", "a.tpl", "b.png", "12px"}, sizeError},
        {{"--thumbnail", "a.tpl", "b.png", "-5"}, missing}, // an option, not a value
        {{"c.tpl", "--thumbnail", "a.tpl", "b.png", "64"},
         "--thumbnail goes with no FILE and no --screenshot"},
        {{"--thumbnail", "a.tpl", "b.png", "64", "--screenshot", "c.png"},
         "--thumbnail goes with no FILE and no --screenshot"},
    };
    // The last word goes into the failure text, since most cases differ only at their end.
    for (const auto& [arguments, error] : errors)
        EXPECT_EQ(EditorOptions::parse(arguments, nullptr).error, error) << arguments.back();
}

} // namespace
} // namespace vorn
