// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that move a template between a file and a keyboard: read, write.
#include "base/SharedOptions.h"
#include "base/SystemClock.h"
#include "cli/AllKeyboards.h"
#include "cli/Command.h"
#include "cli/KeyboardOptions.h"
#include "cli/KeyboardTransfer.h"
#include "cli/TransferConsole.h"
#include "cli/Vornctl.h"
#include "device/DeviceFileChannel.h"
#include "document/Files.h"
#include "document/SettingsStore.h"
#include "document/StreamMessages.h"
#include "document/TemplateDocument.h"
#include "image/KeyTextChecks.h"
#include "simulator/FaultPlan.h"
#include "transfer/DetectionMessage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace vorn::cli {

namespace {

using Direction = KeyboardTransfer::Direction;

// pace stays true unless --no-wait is given, and it also switches the simulated keyboards' waits;
// style stays lines unless readSettings picks none or bar.
struct TransferSettings {
    KeyboardChoice keyboards;
    bool pace = true;
    ProgressStyle style = ProgressStyle::lines;
};

// True only for the real std::cerr on a terminal, so an Io that writes into a string stream never
// gets the progress bar.
bool errIsTerminal(const Io& io) {
    return &io.err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
}

// Reads the options shared by read and write; the usage error's status when they do not fit.
std::optional<int> readSettings(const CommandLine& line, Io& io, std::string_view command,
                                TransferSettings& settings) {
    // The number of --simulate values, one per simulated keyboard; zero means real hardware.
    const std::size_t simulated = line.allValues("--simulate").size();
    // The list mixes flags and value options, so both has and value are tried for each; any of
    // them without --simulate is a usage error.
    for (const std::string option : {"--no-wait", "--no-lock-wait", "--simulate-port", "--fault"})
        if (simulated == 0 && (line.has(option) || line.value(option)))
            return usageError(io, command, option + " needs --simulate");
    // Without --simulate-port the port is "usb"; an unknown name gives no value and a usage error,
    // and true means the driver port.
    const std::optional<bool> driverPort =
        driverPortOption(line.value("--simulate-port").value_or("usb"));
    if (!driverPort)
        return usageError(io, command, std::string(driverPortError));
    if (line.has("--all") && line.value("--device"))
        return usageError(io, command, "--all and --device cannot be given together");
    // The driver port reaches exactly one simulated keyboard, so more than one --simulate, --all
    // or --device is refused with it.
    if (*driverPort && (simulated > 1 || line.has("--all") || line.value("--device")))
        return usageError(io, command,
                          "--simulate-port driver takes one --simulate and neither --all nor "
                          "--device, which reach keyboards over USB");
    // One fault plan per simulated keyboard, and at least one, so that with no --simulate there is
    // still one empty plan; three --simulate values give three plans.
    std::vector<FaultPlan> faults(std::max<std::size_t>(simulated, 1)); // one per keyboard
    std::string error;
    for (const std::string& fault : line.allValues("--fault"))
        if (!addFaultOption(fault, faults, error))
            return usageError(io, command, error);
    settings.pace = !line.has("--no-wait");
    settings.keyboards = keyboardChoice(
        line,
        {.driverPort = *driverPort, .simulatedWaits = settings.pace, .faults = std::move(faults)});
    // --quiet wins over all; otherwise the bar is chosen only without --trace and with a terminal
    // on standard error, else the default of lines stays.
    if (line.has("--quiet"))
        settings.style = ProgressStyle::none;
    else if (!line.has("--trace") && errIsTerminal(io))
        settings.style = ProgressStyle::bar;
    return std::nullopt;
}

// A read learns before it starts, not after 16 seconds, that OUT's folder takes no files.
bool outputFolderWritable(const std::string& path, Io& io) {
    // A read takes long, so OUT's folder is tested before the transfer starts; names of standard
    // streams skip the test.
    if (namesStandardStream(path))
        return true;
    // The folder that takes the file: that of the file a link leads to.
    std::string target;
    // Links are followed first, because the file is created in the folder of the link's target,
    // not of the link.
    if (const int error = resolveLinks(path, target)) {
        fileError(io, fileErrorMessage(path, error));
        return false;
    }
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    // A bare name such as "out.tpl" has an empty parent, which stands for the current folder.
    if (folder.empty())
        folder = ".";
    if (::access(folder.c_str(), W_OK) == 0)
        return true;
    // errno here is the one access set.
    fileError(io, path + ": " + std::strerror(errno));
    return false;
}

// DIR of read --all, made when missing; false, after saying why, when it takes no files.
bool outputDirectoryReady(const std::string& dir, Io& io) {
    std::error_code error;
    // Missing parents are made too, and an existing folder is no error; the folder must then also
    // be a directory and writable.
    std::filesystem::create_directories(dir, error);
    if (!error && std::filesystem::is_directory(dir, error) && ::access(dir.c_str(), W_OK) == 0)
        return true;
    // The filesystem error's text when there is one; when only is_directory or access failed
    // without setting errno, ENOTDIR is reported.
    fileError(io, dir + ": " + (error ? error.message() : std::strerror(errno ? errno : ENOTDIR)));
    return false;
}

// The file read --all writes keyboard k (from 1) into: "K-PATH.tpl", every byte of PATH but
// letters, digits, '.', '-' and '_' made '_', leading ones dropped.
std::string keyboardFileName(std::size_t k, const std::string& path) {
    // Characters before the first plain one are dropped, later unsafe ones become '_'. With k = 1,
    // "/dev/hidraw0" gives "1-dev_hidraw0.tpl"; a path with no plain character gives
    // "1-keyboard.tpl". The number keeps names apart when two paths come out the same.
    std::string safe;
    for (const char c : path) {
        const bool plain =
            std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_';
        if (plain || !safe.empty())
            safe += plain ? c : '_';
    }
    return std::to_string(k) + "-" + (safe.empty() ? "keyboard" : safe) + ".tpl";
}

// How one keyboard's transfer ended, as --json reports it; `file` for a read that was saved.
JsonValue outcomeJson(const KeyboardOutcome& outcome, std::string_view port,
                      const std::string& file) {
    JsonValue keyboard = JsonValue::object()
                             .set("path", outcome.path)
                             .set("port", port)
                             .set("outcome", outcome.ok ? "ok" : "failed")
                             .set("verified", outcome.verified)
                             .set("message", outcome.message);
    // "file" appears only for a read that was saved.
    if (!file.empty())
        keyboard.set("file", file);
    return keyboard;
}

// A completed read of --all is saved as FILE in DIR first; a file that cannot be written
// fails the keyboard with the reason. The exit status the keyboard asks for.
int settleOutcome(KeyboardOutcome& outcome, std::size_t k, Direction direction,
                  const CommandLine& line, Io& io, std::string& file) {
    // A failed transfer asks for exitRefused and writes nothing.
    if (!outcome.ok)
        return exitRefused;
    if (direction == Direction::read) {
        // The file is named for place k + 1, so the first keyboard is 1, under the folder given by
        // -o.
        file = (std::filesystem::path(*line.value("-o")) / keyboardFileName(k + 1, outcome.path))
                   .string();
        std::ostringstream why;
        // Both output and error of the save go into why, so the reason ends up in the keyboard's
        // line or JSON instead of on standard error.
        Io quiet{io.in, why, why};
        if (!saveImage(quiet, file, outcome.image)) {
            outcome.ok = false;
            outcome.message = joinedLines(why.str());
            file.clear();
            // A keyboard that was read but could not be saved counts as failed and asks for
            // exitUsage.
            return exitUsage;
        }
    }
    return exitSuccess;
}

// One keyboard's line: "PATH<TAB>ok[ verified][<TAB>FILE]" or "PATH<TAB>failed<TAB>MESSAGE".
void printOutcomeLine(const KeyboardOutcome& outcome, const std::string& file, Io& io) {
    if (!outcome.ok) {
        io.out << outcome.path << "\tfailed\t" << outcome.message << '\n';
        return;
    }
    // For instance "PATH<TAB>ok verified" after a verified write, or "PATH<TAB>ok<TAB>FILE" after
    // a read that was saved.
    io.out << outcome.path << "\tok" << (outcome.verified ? " verified" : "")
           << (file.empty() ? "" : "\t" + file) << '\n';
}

// The --json document of a transfer: the keyboards and the message that belongs to none.
JsonValue transferJson(JsonValue keyboards, const std::string& message) {
    return JsonValue::object().set("keyboards", std::move(keyboards)).set("message", message);
}

// Transfers to every keyboard that answers at once and lists how each ended; the exit status
// (a file error before a failed transfer).
int transferAll(Direction direction, const CommandLine& line, Io& io,
                const TransferSettings& settings, const TemplateDocument& doc) {
    // A connection failure gives exitUsage before any transfer starts; only the openable paths
    // take part in the transfer.
    KeyboardTransports connection;
    if (!connectKeyboards(connection, settings.keyboards, line, io))
        return exitUsage;
    const AllKeyboardsRequest request{direction, line.has("--verify"), settings.pace,
                                      line.has("--trace"), settings.style};
    const KeyboardPaths paths = keyboardPaths(connection);
    std::vector<KeyboardOutcome> outcomes =
        transferToAll(connection, paths.openable, doc, request, io);
    const bool json = line.has("--json");
    JsonValue keyboards = JsonValue::array();
    int status = exitSuccess;
    bool anyAnswered = false;
    for (std::size_t k = 0; k < outcomes.size(); ++k) {
        // A keyboard that did not answer gets no line and no JSON entry and does not count toward
        // the status.
        if (!outcomes[k].answered)
            continue; // not a keyboard that answers
        anyAnswered = true;
        std::string file;
        const int keyboardStatus = settleOutcome(outcomes[k], k, direction, line, io, file);
        if (json)
            keyboards.add(outcomeJson(outcomes[k], "usb", file));
        else
            printOutcomeLine(outcomes[k], file, io);
        // exitUsage always replaces the status, any other result only replaces success, so the
        // first failure is kept unless a file error comes later. Refused then usage gives usage;
        // usage then refused stays usage; success, refused, success stays refused.
        if (keyboardStatus == exitUsage || status == exitSuccess)
            status = keyboardStatus;
    }
    std::string message;
    // With no keyboard answering, the detection message is shown even under --json, and the status
    // becomes exitRefused.
    if (!anyAnswered) {
        message = detectionFailureMessage(paths.anyDenied);
        io.messages.showMessage(message);
        status = exitRefused;
    }
    if (json)
        printJson(io, transferJson(std::move(keyboards), joinedLines(message)));
    return status;
}

// Where a single transfer found its keyboard: the USB interface's path, or the driver's
// device.
std::string keyboardPath(KeyboardTransfer& transfer, const CommandLine& line) {
    // For USB, the interface the transfer used; for the driver, its configured device, or
    // "sim:driver" when the keyboard is simulated.
    if (transfer.portKind() != driverPort)
        return transfer.transports().usb().currentDevicePath();
    return line.allValues("--simulate").empty() ? DeviceFileChannel::configuredPath()
                                                : "sim:driver";
}

// The --json document of a single read or write: the keyboard, when one was found, with the
// messages shown, else those messages on their own.
JsonValue singleTransferJson(KeyboardTransfer& transfer, const CommandLine& line, bool ok,
                             bool verified, const std::string& shown, const std::string& file) {
    // With no keyboard found the list stays empty and the shown messages become the top-level
    // message; otherwise they go into the keyboard's object, and the top-level message is empty.
    JsonValue keyboards = JsonValue::array();
    if (!transfer.keyboardFound())
        return transferJson(std::move(keyboards), joinedLines(shown));
    KeyboardOutcome outcome;
    outcome.path = keyboardPath(transfer, line);
    outcome.ok = ok;
    outcome.verified = verified;
    outcome.message = joinedLines(shown);
    keyboards.add(outcomeJson(outcome, transfer.portKind() == driverPort ? "driver" : "usb", file));
    return transferJson(std::move(keyboards), "");
}

// The template's bytes to OUT, the reason of a failure shown and added to `shown`.
bool saveRead(Io& io, const std::string& target, const TemplateImage& image,
              std::ostringstream& shown) {
    // The save's error text is caught so that it can go both to the real standard error and into
    // shown, where --json picks it up.
    std::ostringstream why;
    Io saving{io.in, io.out, why};
    const bool saved = saveImage(saving, target, image);
    io.err << why.str();
    shown << why.str();
    return saved;
}

// -o names standard output, which --json takes.
bool outputIsStandardOutput(const std::string& target) {
    // "-" or any name that standardStreamOf maps to descriptor 1.
    return target == "-" || standardStreamOf(target) == STDOUT_FILENO;
}

// Exit status 1 when the transfer fails, 2 for usage errors and for a read that cannot be saved.
int runRead(const CommandLine& line, Io& io) {
    TransferSettings settings;
    if (const auto status = readSettings(line, io, "read", settings))
        return *status;
    const std::string target = *line.value("-o");
    const bool json = line.has("--json");
    if (line.has("--all")) {
        // For --all, -o names a directory; the document passed on stays empty, and each keyboard's
        // image comes back in its outcome.
        if (!outputDirectoryReady(target, io))
            return exitUsage;
        SettingsStore store;
        const TemplateDocument doc(store, io.messages);
        return transferAll(Direction::read, line, io, settings, doc);
    }
    // --json prints to standard output, so the template cannot go there as well; this only applies
    // to a single read.
    if (json && outputIsStandardOutput(target))
        return usageError(io, "read", "--json takes standard output: -o must name a file");
    if (!outputFolderWritable(target, io))
        return exitUsage;
    SystemClock time;
    // Declared before console, which keeps a pointer to it; without pacing the console gets
    // nullptr and does not pace.
    TickPacer pacer(time);
    TransferConsole console(io.err, settings.style, settings.pace ? &pacer : nullptr);
    std::ostringstream shown;
    if (json)
        console.copyMessagesTo(shown);
    SettingsStore store;
    TemplateDocument doc(store, console);
    auto connection = std::make_unique<KeyboardTransports>();
    if (!connectKeyboards(*connection, settings.keyboards, line, io))
        return exitUsage;
    // The transfer takes ownership of the connection.
    KeyboardTransfer transfer(std::move(connection), console);
    int status = exitSuccess;
    if (!transfer.run(Direction::read, doc))
        status = exitRefused;
    else if (!saveRead(io, target, doc.image(), shown))
        status = exitUsage;
    if (json)
        printJson(io, singleTransferJson(transfer, line, status == exitSuccess, false, shown.str(),
                                         status == exitSuccess ? target : ""));
    return status;
}

// The write of a single keyboard and, on request, its read-back check; the exit status.
int writeOne(KeyboardTransfer& transfer, TemplateDocument& doc, const CommandLine& line, Io& io,
             TransferConsole& console, bool& verified) {
    // A transfer failure caused by the simulator's MEMFILE is shown through the console and gives
    // exitUsage; any other failure gives exitRefused.
    if (!transfer.run(Direction::write, doc)) {
        // The simulated keyboard refuses packages it cannot keep in MEMFILE: say why.
        if (const std::string lost = transfer.transports().simulatorFileError(); !lost.empty()) {
            console.showNamed(lost);
            return exitUsage;
        }
        return exitRefused;
    }
    // With --verify a read-back mismatch also gives exitRefused; verified is set only when the
    // read-back holds what was written.
    if (line.has("--verify")) {
        if (!transfer.verify())
            return exitRefused;
        verified = true;
        io.messages.showMessage("verified");
    }
    return exitSuccess;
}

// Every check runs before any keyboard is connected, so a refused template reaches no keyboard; a
// file that will not load gives exitUsage.
int runWrite(const CommandLine& line, Io& io, int model) {
    TransferSettings settings;
    if (const auto status = readSettings(line, io, "write", settings))
        return *status;
    SystemClock time;
    TickPacer pacer(time);
    TransferConsole console(io.err, settings.style, settings.pace ? &pacer : nullptr);
    SettingsStore store;
    TemplateDocument doc(store, console, DocumentPlaces::ofProcess(), model);
    if (!doc.loadFile(line.positionals[0]))
        return exitUsage;
    // The load-time warning says the keyboard would malfunction: a script must notice.
    if (validateImage(doc.image()) != ImageCheck::valid && !line.has("--force")) {
        io.messages.showNamed("nothing was written; --force writes the template anyway");
        return exitRefused;
    }
    // An invalid key text is refused even with --force.
    if (const auto key = firstInvalidKeyText(doc.keyText())) {
        reportInvalidKey(io, *key);
        return exitRefused;
    }
    if (line.has("--all"))
        return transferAll(Direction::write, line, io, settings, doc);
    std::ostringstream shown;
    if (line.has("--json"))
        console.copyMessagesTo(shown);
    auto connection = std::make_unique<KeyboardTransports>();
    if (!connectKeyboards(*connection, settings.keyboards, line, io))
        return exitUsage;
    KeyboardTransfer transfer(std::move(connection), console);
    bool verified = false;
    const int status = writeOne(transfer, doc, line, io, console, verified);
    if (line.has("--json"))
        printJson(io, singleTransferJson(transfer, line, status == exitSuccess, verified,
                                         shown.str(), ""));
    return status;
}

// Shared by the help texts of read and write.
constexpr std::string_view keyboardHelp =
    "--device PATH       use only the HID interface at PATH (as 'vornctl devices' prints\n"
    "                    it): no search of others, no keyboard driver\n";

constexpr std::string_view jsonHelp =
    "--json              print one JSON document instead of the lines: \"keyboards\", one\n"
    "                    object per keyboard (path, port, outcome ok or failed, verified,\n"
    "                    message, and for a read the file), and \"message\" for none found\n";

constexpr std::string_view simulationHelp =
    "--simulate MEMFILE  use a simulated keyboard whose memory is kept in MEMFILE (a missing\n"
    "                    file starts as a new template of model 2013), connected over USB;\n"
    "                    repeatable: each MEMFILE is one keyboard, sim:hidraw0, sim:hidraw1...\n"
    "--simulate-port driver  connect it behind the simulated keyboard driver instead\n"
    "--no-wait           skip the pacing and the protocol's waits (only with --simulate)\n"
    "--no-lock-wait      refuse at once (exit status 2) a MEMFILE that another program is\n"
    "                    using; without it the command waits for it (only with --simulate)\n"
    "--quiet             no progress\n"
    "--trace             print every USB feature report on standard error\n"
    "--fault FAULT       make the simulated keyboards misbehave (repeatable, only with\n"
    "                    --simulate); N=FAULT only the Nth (from 1); P is a package 0 to 63,\n"
    "                    K a count:\n"
    "  read-fail:P:K     the first K attempts to read package P fail (with USB the reads of\n"
    "                    package 0 include the detections' probes)\n"
    "  bad-check:P:K     the first K reads of package P arrive with a wrong check byte (USB)\n"
    "  write-fail:P:K    the first K attempts to write package P fail\n"
    "  no-ack:P:K        the first K acknowledgements after writing package P fail (USB)\n"
    "  keep-wrong:P      package P is taken and acknowledged, but kept with other bytes\n"
    "  unplug-after:P    after package P of the transfer every further call fails\n"
    "  no-keyboard       nothing is connected\n"
    "  driver-status:S[:N]  the driver answers its status requests from the Nth (default 1,\n"
    "                    counted over the command) with S: 1 no keyboard, 2 not reachable\n";

// The string_view parts are turned into std::string, because + between a string literal and a
// string_view does not compile.
std::string readHelp() {
    return "Usage: vornctl read -o OUT [--device PATH] [--simulate MEMFILE]... "
           "[--simulate-port driver]\n"
           "                   [--no-wait] [--no-lock-wait] [--quiet] [--trace] [--fault "
           "FAULT]...\n"
           "       vornctl read --all -o DIR [--simulate MEMFILE]... [--no-wait] "
           "[--no-lock-wait]\n"
           "                   [--quiet] [--trace] [--fault FAULT]...\n"
           "       vornctl read ... --json\n"
           "Looks for the keyboard (USB first, then the keyboard driver), reads its 2048 bytes\n"
           "in 64 packages, one per timer tick, and writes them to OUT atomically. Progress\n"
           "goes to standard error. When the read is aborted the message says why, nothing is\n"
           "written and the exit status is 1.\n"
           "With --all every keyboard that answers over USB is read at the same time, each into\n"
           "DIR/N-PATH.tpl (N its place, PATH made safe for a file name); one line per keyboard\n"
           "on standard output: PATH<TAB>ok<TAB>FILE or PATH<TAB>failed<TAB>MESSAGE. Exit\n"
           "status 0 when all were read, 1 when one failed.\n\nOptions:\n" +
           std::string(keyboardHelp) + std::string(jsonHelp) + std::string(simulationHelp);
}

std::string writeHelp() {
    return "Usage: vornctl write FILE [--model ID] [--device PATH | --all] [--verify]\n"
           "                    [--simulate MEMFILE]... [--simulate-port driver] [--no-wait]\n"
           "                    [--no-lock-wait] [--quiet] [--trace] [--force] "
           "[--fault FAULT]...\n"
           "       vornctl write ... --json\n"
           "Loads FILE as the editor's Load does, checks all key texts as Save does, encodes\n"
           "them, looks for the keyboard (USB first, then the keyboard driver) and writes the\n"
           "2048 bytes in 64 packages, one per timer tick. Exit status 0 when all packages\n"
           "were written, 1 with the message otherwise (the keyboard keeps the packages\n"
           "written so far).\n\nOptions:\n" +
           std::string(keyboardHelp) +
           "--all               write every keyboard that answers over USB at the same time;\n"
           "                    one line per keyboard on standard output: PATH<TAB>ok or\n"
           "                    PATH<TAB>failed<TAB>MESSAGE; exit status 1 when one failed\n"
           "--verify            read the keyboard back after the write and compare; 'verified'\n"
           "                    on standard error (with --all: 'ok verified') when it holds\n"
           "                    what was written\n"
           "--force             write a template that fails the load-time check (corrupted,\n"
           "                    or the key number is wrong); without it that is refused\n" +
           std::string(jsonHelp) + std::string(simulationHelp);
}

} // namespace

// The help texts are built once, on the first call, and last for the life of the program. Only
// write takes --model and is wrapped by withModel; read dereferences -o unchecked, so the command
// needs -o to be given.
std::vector<Command> transferCommands() {
    static const std::string readText = readHelp();
    static const std::string writeText = writeHelp();
    return {
        {"read",
         "read a keyboard's template into a file",
         readText,
         {"-o", "--device", "--simulate", "--simulate-port", "--fault"},
         {"--all", "--no-wait", "--no-lock-wait", "--quiet", "--json"},
         0,
         {"-o"},
         runRead},
        {"write",
         "write a template file into a keyboard",
         writeText,
         {"--model", "--device", "--simulate", "--simulate-port", "--fault"},
         {"--all", "--verify", "--no-wait", "--no-lock-wait", "--quiet", "--force", "--json"},
         1,
         {},
         withModel(runWrite, "write")},
    };
}

} // namespace vorn::cli
