// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorOptions.h"

#include "base/ArgumentReader.h"
#include "base/SharedOptions.h"
#include "document/KeyboardModels.h"

#include <charconv>
#include <string>

namespace vorn {

namespace {

// Accepts the text only when modelIdOption parses it and isKnownModel knows the id; either failure
// gives nullopt, which option turns into the usage error.
std::optional<int> modelIdOf(const std::string& text) {
    const std::optional<int> id = modelIdOption(text);
    if (!id || !isKnownModel(*id))
        return std::nullopt;
    return id;
}

// The number must fill the whole text in fixed notation: "1.5" passes, while "1.5x" and "2e0" stop
// before the end and are refused. The negated range test also refuses NaN, since both comparisons
// fail for it.
std::optional<double> scaleOf(const std::string& text) {
    double scale = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, scale, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !(scale >= 0.5 && scale <= 4))
        return std::nullopt;
    return scale;
}

// The whole text must be a decimal integer from 1 to largestThumbnail: "64" passes, while "0",
// "-5", "4097" and "12px" fail. A number beyond int's range makes from_chars report an error and
// is refused too.
std::optional<int> thumbnailSizeOf(const std::string& text) {
    int size = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, size);
    if (ec != std::errc() || ptr != end || size < 1 || size > EditorOptions::largestThumbnail)
        return std::nullopt;
    return size;
}

// The line's arguments in order, up to the first usage error.
class EditorLine {
public:
    // Writes straight into the caller's options, and the first error set stops read, so parse sees
    // the earliest problem on the line.
    EditorLine(const std::vector<std::string>& arguments, EditorOptions& options)
        : reader_(arguments)
        , options_(options) {}

    // Runs until the reader has no more arguments or an error is set. Positional arguments go to
    // take and all others to option.
    void read() {
        while (options_.error.empty()) {
            auto argument = reader_.next();
            if (!argument)
                return;
            if (argument->positional)
                take(argument->name);
            else
                option(*argument);
        }
    }
    // These are held here instead of in the options because their checks depend on options that
    // may come later on the line; parse checks them once the whole line is read.
    std::optional<std::string> port;
    std::optional<double> scale;

private:
    // When the reader gives no value, this sets the "needs a value" error and passes the nullopt
    // on, so callers only act on a present value.
    std::optional<std::string> value(ArgumentReader::Argument& option) {
        auto text = reader_.value(option);
        if (!text)
            options_.error = option.name + " needs a value";
        return text;
    }
    // A second positional argument is an error, not a replacement: "a.tpl b.tpl" fails.
    void take(const std::string& file) {
        if (options_.file)
            options_.error = "only one FILE can be opened";
        else
            options_.file = file;
    }
    void option(ArgumentReader::Argument& argument) {
        const std::string& name = argument.name;
        // The attached-value test comes first, so "--help=x" is an error rather than a request for
        // help.
        if (argument.attached && (name == "--help" || name == "--version")) {
            options_.error = name + " takes no value";
        } else if (name == "--help" || name == "-h") {
            options_.help = true;
        } else if (name == "--version") {
            options_.version = true;
        } else if (name == "--model") {
            if (const auto text = value(argument)) {
                // A value that parses but names an unknown model gets the same message as one that
                // doesn't parse.
                options_.modelId = modelIdOf(*text);
                if (!options_.modelId)
                    options_.error = "--model takes a model id from 2013 to 2019";
            }
        } else if (name == "--simulate") {
            // This replaces any MEMFILE that parse took from VORN_SIMULATE, so the option wins
            // over the variable.
            if (const auto text = value(argument))
                options_.keyboard.simulatorMemoryFiles = {*text};
        } else if (name == "--simulate-port") {
            // Only stored here: parse checks the port word and that a simulator was given once the
            // whole line is read.
            port = value(argument);
        } else if (name == "--screenshot") {
            options_.screenshot = value(argument);
        } else if (name == "--thumbnail") {
            thumbnail(argument);
        } else if (name == "--scale") {
            if (const auto text = value(argument)) {
                scale = scaleOf(*text);
                if (!scale)
                    options_.error = "--scale takes a factor from 0.5 to 4";
            }
        } else {
            options_.error = "unknown option " + name;
        }
    }

    // IN as the option's value, then OUT and SIZE.
    void thumbnail(ArgumentReader::Argument& argument) {
        // The next two arguments are taken whatever they are. If an option stands in their place,
        // as in "--thumbnail in.tpl --help 64", it fails the positional test and the general
        // message is given.
        const std::optional<std::string> in = reader_.value(argument);
        std::optional<ArgumentReader::Argument> out = reader_.next();
        std::optional<ArgumentReader::Argument> size = reader_.next();
        if (!in || !out || !out->positional || !size || !size->positional) {
            options_.error = "--thumbnail needs IN, OUT and SIZE";
            return;
        }
        // SIZE is parsed only once all three are present, so a missing argument gets the general
        // message and a bad number gets the range message.
        const std::optional<int> pixels = thumbnailSizeOf(size->name);
        if (!pixels) {
            options_.error = "--thumbnail takes a SIZE from 1 to " +
                             std::to_string(EditorOptions::largestThumbnail);
            return;
        }
        options_.thumbnail = EditorOptions::Thumbnail{*in, out->name, *pixels};
    }

    ArgumentReader reader_;
    EditorOptions& options_;
};

} // namespace

EditorOptions EditorOptions::parse(const std::vector<std::string>& arguments,
                                   const char* simulateVariable) {
    EditorOptions options;
    // The variable is applied before the line is read so that --simulate can override it; an empty
    // variable counts as unset.
    if (simulateVariable && *simulateVariable)
        options.keyboard.simulatorMemoryFiles = {simulateVariable};
    EditorLine line(arguments, options);
    line.read();
    // Each later check runs only while error is still empty, so the first problem is the one
    // reported. --scale is accepted whether it comes before or after --screenshot, because both
    // have been read by now.
    if (options.error.empty() && line.scale) {
        if (!options.screenshot)
            options.error = "--scale goes with --screenshot";
        options.screenshotScale = *line.scale;
    }
    // A thumbnail is drawn on its own: "--thumbnail a b 64 c.tpl" fails here because of the FILE.
    if (options.error.empty() && options.thumbnail && (options.file || options.screenshot))
        options.error = "--thumbnail goes with no FILE and no --screenshot";
    // driverPortOption gives nullopt for a word it doesn't accept. The simulator may come from the
    // line or from VORN_SIMULATE; either satisfies the check.
    if (options.error.empty() && line.port) {
        const std::optional<bool> driver = driverPortOption(*line.port);
        if (!driver)
            options.error = driverPortError;
        else if (options.keyboard.simulatorMemoryFiles.empty())
            options.error = "--simulate-port goes with --simulate";
        options.keyboard.driverPort = driver.value_or(false);
    }
    return options;
}

// The ranges given here (0.5 to 4 and 1 to 4096) match the checks in scaleOf and thumbnailSizeOf.
std::string EditorOptions::usage() {
    return "Usage: vorn [FILE] [--model ID] [--simulate MEMFILE] [--simulate-port driver]\n"
           "            [--screenshot PNG [--scale F]]\n"
           "       vorn --thumbnail IN OUT SIZE\n"
           "The editor of programmable keyboard templates.\n"
           "\n"
           "FILE                   a template file (2048 bytes) to open at start\n"
           "--model ID             select the keyboard model first (2013 to 2019), as the\n"
           "                       Keyboard menu does, without asking\n"
           "--simulate MEMFILE     use a simulated keyboard keeping its memory in MEMFILE\n"
           "                       (also VORN_SIMULATE=MEMFILE)\n"
           "--simulate-port driver connect it behind the simulated keyboard driver\n"
           "--screenshot PNG       draw the view as it shows after start into PNG and exit\n"
           "--scale F              draw the screenshot at factor F (0.5 to 4; 1 by default)\n"
           "--thumbnail IN OUT SIZE\n"
           "                       draw the template IN as --screenshot does into the PNG\n"
           "                       OUT, SIZE pixels on its longer side (1 to 4096), without\n"
           "                       a display, and exit: the file managers' thumbnail\n"
           "--help                 show this help\n"
           "--version              show the version\n"
           "An option's value may also follow it after '=' (--model=2014); after '--' every\n"
           "argument is the FILE.\n";
}

} // namespace vorn
