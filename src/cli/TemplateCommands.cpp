// SPDX-License-Identifier: GPL-3.0-or-later
// The commands on template files: new, check, dump, build, diff.
#include "cli/Command.h"
#include "cli/DumpFormat.h"
#include "cli/Vornctl.h"
#include "document/Files.h"
#include "document/SettingsStore.h"
#include "document/TemplateDocument.h"
#include "document/TextFileFormat.h"
#include "image/KeyTextChecks.h"
#include "image/KeyTextEscape.h"
#include "image/TemplateDifferences.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vorn::cli {

namespace {

// The template document of a command: its messages on vornctl's standard error.
struct CommandDocument {
    // Declared before doc so that it is constructed first: doc's initializer takes this store, and
    // putting the members in the other order would hand doc a store that does not exist yet.
    SettingsStore settings;
    TemplateDocument doc;

    // Each command builds its own document with its own store, so two of them (as in diff) share
    // no settings; the document's messages go to io.messages.
    CommandDocument(Io& io, int model)
        : doc(settings, io.messages, DocumentPlaces::ofProcess(), model) {}
};

// Dereferences the value of -o unchecked, so the command needs -o to be given; the result is
// whatever exit status saveTemplate reports.
int runNew(const CommandLine& line, Io& io, int model) {
    CommandDocument document(io, model);
    document.doc.startNewTemplate();
    return saveTemplate(io, document.doc, *line.value("-o"));
}

// The names the --json output of check uses for the image check; a value outside the three
// enumerators falls through to "valid".
std::string_view imageCheckName(ImageCheck check) {
    switch (check) {
    case ImageCheck::valid: return "valid";
    case ImageCheck::corrupted: return "corrupted";
    case ImageCheck::wrongKeyNumber: return "wrongKeyNumber";
    }
    return "valid";
}

// Opens the first positional alone and runs both checks even when the image check already failed,
// so one run reports both; a file that cannot be opened gives exitUsage before any check.
int runCheck(const CommandLine& line, Io& io, int model) {
    CommandDocument document(io, model);
    TemplateDocument& doc = document.doc;
    if (!doc.openTemplateAlone(line.positionals[0]))
        return exitUsage;
    const ImageCheck image = validateImage(doc.image());
    // The first invalid key text only, as the help text says; it is reported on the error side in
    // --json mode too.
    const auto key = firstInvalidKeyText(doc.keyText());
    if (key)
        reportInvalidKey(io, *key);
    // Valid only when the image passes and no key text is invalid; either failure alone gives
    // exitRefused.
    const bool valid = image == ImageCheck::valid && !key;
    if (line.has("--json"))
        printJson(io, JsonValue::object()
                          .set("valid", valid)
                          .set("image", imageCheckName(image))
                          .set("invalidKey", key ? JsonValue(*key) : JsonValue()));
    return valid ? exitSuccess : exitRefused;
}

// Prints the key text of every key number from 0 up to keyNumberCount - 1, escaped by
// escapeKeyText so that each text stays on one line and build can read the lines back.
int runDump(const CommandLine& line, Io& io, int model) {
    CommandDocument document(io, model);
    if (!document.doc.openTemplateAlone(line.positionals[0]))
        return exitUsage;
    const KeyTexts& texts = document.doc.keyText();
    if (line.has("--json")) {
        JsonValue keys = JsonValue::array();
        for (int key = 0; key < keyNumberCount; ++key)
            keys.add(JsonValue::object().set("key", key).set("text", escapeKeyText(texts[key])));
        printJson(io, JsonValue::object().set("keys", std::move(keys)));
        return exitSuccess;
    }
    // One line per key, the number and the escaped text joined by a TAB, e.g. "5<TAB>abc".
    for (int key = 0; key < keyNumberCount; ++key)
        io.out << key << '\t' << escapeKeyText(texts[key]) << '\n';
    return exitSuccess;
}

// At most 1 MiB of standard input, as import reads of a text file; nothing when it is larger
// or cannot be read, after the message.
std::optional<std::string> readBuildInput(Io& io) {
    // A stream that cannot be read ends as an empty one would: refused here instead.
    if (&io.in == &std::cin) {
        // Zeroed so that the directory test reads defined bytes; it is only reached once fstat has
        // filled it.
        struct stat status {};
        // The first failing test picks the error: a stream read error gives EBADF, a failing fstat
        // its errno, a directory EISDIR. Only the real std::cin is checked, because only it is
        // tied to descriptor STDIN_FILENO; a directory on standard input would otherwise read as
        // empty and build an unchanged template.
        const int error = streamReadError(STDIN_FILENO) != 0    ? EBADF
                          : ::fstat(STDIN_FILENO, &status) != 0 ? errno
                          : S_ISDIR(status.st_mode)             ? EISDIR
                                                                : 0;
        if (error != 0) {
            fileError(io, "standard input: " + fileErrorText(error));
            return std::nullopt;
        }
    }
    std::string input;
    std::array<char, 65536> chunk;
    // Reads 64 KiB chunks until the stream ends or the text is already past the limit, so at most
    // the limit plus one chunk is held. An input of exactly the limit ends with size equal to the
    // limit and is accepted; one byte more is refused.
    while (input.size() <= textFileSizeLimit && io.in) {
        io.in.read(chunk.data(), chunk.size());
        // gcount is appended even when the read hit end of file, because the last partial chunk
        // still carries bytes.
        input.append(chunk.data(), static_cast<std::size_t>(io.in.gcount()));
    }
    // Only bad() means a failed read; end of file sets eof and fail, which is the normal way the
    // loop ends.
    if (io.in.bad()) {
        fileError(io, "standard input: " + fileErrorText(EIO));
        return std::nullopt;
    }
    if (input.size() > textFileSizeLimit) {
        fileError(io, "standard input is larger than " + std::to_string(textFileSizeLimit) +
                          " bytes (1 MiB); nothing is built");
        return std::nullopt;
    }
    return input;
}

// Starts from --base or from a new template, applies the dump lines from standard input, checks
// and encodes as Save does, and writes -o; any failure before the save leaves OUT untouched.
int runBuild(const CommandLine& line, Io& io, int model) {
    CommandDocument document(io, model);
    TemplateDocument& doc = document.doc;
    // A key the input leaves as it was keeps the very bytes of its record.
    if (const auto base = line.value("--base")) {
        // A --base that cannot be opened is refused before standard input is read.
        if (!doc.openTemplateAlone(*base))
            return exitUsage;
    } else {
        doc.startNewTemplate();
    }
    const std::optional<std::string> input = readBuildInput(io);
    if (!input)
        return exitUsage;
    std::istringstream lines(*input);
    std::string text;
    // Lines are numbered from 1 for the messages; a final line without a newline is still parsed,
    // and an empty input changes no key.
    for (int number = 1; std::getline(lines, text); ++number) {
        std::string error;
        const auto parsed = parseDumpLine(text, error);
        if (!parsed)
            return fileError(io, "standard input, line " + std::to_string(number) + ": " + error);
        // Each line replaces the key's text, so for a key listed twice the later line wins.
        doc.setKeyText(parsed->keyNumber, parsed->keyText);
    }
    // As the editor's Save: keys are cut for want of room only when the user agrees, and
    // nobody is here to agree.
    const FileResult prepared = prepareTemplate(io, doc, !line.has("--no-check"));
    if (prepared != FileResult::done)
        return exitStatusOf(prepared);
    return saveTemplate(io, doc, *line.value("-o"));
}

// A differing key gives two dump-format lines, e.g. "-12<TAB>abc" then "+12<TAB>abd"; each
// differing settings byte gives its offset and both bytes in hex.
void printDifferences(const TemplateDifferences& differences, Io& io) {
    for (const TemplateDifferences::Key& d : differences.keys) {
        io.out << '-' << d.key << '\t' << escapeKeyText(d.a) << '\n';
        io.out << '+' << d.key << '\t' << escapeKeyText(d.b) << '\n';
    }
    for (const TemplateDifferences::Byte& d : differences.settings)
        io.out << d.offset << '\t' << TemplateDifferences::hexByte(d.a) << '\t'
               << TemplateDifferences::hexByte(d.b) << '\n';
}

// Same content as printDifferences, with "same" true only when neither list has an entry.
JsonValue differencesJson(const TemplateDifferences& differences) {
    JsonValue keyList = JsonValue::array();
    for (const TemplateDifferences::Key& d : differences.keys)
        keyList.add(JsonValue::object()
                        .set("key", d.key)
                        .set("a", escapeKeyText(d.a))
                        .set("b", escapeKeyText(d.b)));
    JsonValue byteList = JsonValue::array();
    for (const TemplateDifferences::Byte& d : differences.settings)
        byteList.add(JsonValue::object()
                         .set("offset", d.offset)
                         .set("a", TemplateDifferences::hexByte(d.a))
                         .set("b", TemplateDifferences::hexByte(d.b)));
    return JsonValue::object()
        .set("same", differences.empty())
        .set("keys", std::move(keyList))
        .set("settings", std::move(byteList));
}

// Two separate documents, one per file; if A fails to open, B is never opened and the result is
// exitUsage.
int runDiff(const CommandLine& line, Io& io, int model) {
    CommandDocument a(io, model);
    CommandDocument b(io, model);
    if (!a.doc.openTemplateAlone(line.positionals[0]) ||
        !b.doc.openTemplateAlone(line.positionals[1]))
        return exitUsage;
    const auto differences = TemplateDifferences::between(a.doc.keyText(), a.doc.image(),
                                                          b.doc.keyText(), b.doc.image());
    if (line.has("--json"))
        printJson(io, differencesJson(differences));
    else
        printDifferences(differences, io);
    // exitRefused signals a difference, not a failure, so a script can test the status alone.
    return differences.empty() ? exitSuccess : exitRefused;
}

} // namespace

// Each entry gives the name, a summary line, the usage text, the options taking a value, the
// flags, the number of positionals and an option list holding -o for the two commands that
// dereference it unchecked; withModel wraps the runners that take a model.
std::vector<Command> templateCommands() {
    return {
        {"new",
         "write a new, empty template",
         "Usage: vornctl new -o OUT [--model ID]\n"
         "Writes a new, empty template for the model to OUT.\n",
         {"-o", "--model"},
         {},
         0,
         {"-o"},
         withModel(runNew, "new")},
        {"check",
         "check a template file",
         "Usage: vornctl check FILE [--model ID]\n"
         "       vornctl check FILE [--model ID] --json\n"
         "Loads the first 2048 bytes of FILE, prints the load-time warning if any, then checks\n"
         "the key texts of key numbers 0 to 175 decoded under the model. Stops at the first\n"
         "invalid key text and names it with a line 'key N'. Exit status 0 when both checks\n"
         "pass, 1 otherwise.\n",
         {"--model"},
         {"--json"},
         1,
         {},
         withModel(runCheck, "check")},
        {"dump",
         "print the key texts of a template",
         "Usage: vornctl dump FILE [--model ID]\n"
         "       vornctl dump FILE [--model ID] --json\n"
         "Prints 176 lines, one per key number 0 to 175: the key number, a TAB, the key text.\n"
         "In the key text a backslash is written \\\\ and every byte below 0x20 or from 0x7F\n"
         "up is written \\xHH.\n",
         {"--model"},
         {"--json"},
         1,
         {},
         withModel(runDump, "dump")},
        {"build",
         "build a template from key texts",
         "Usage: vornctl build -o OUT [--model ID] [--base FILE] [--no-check]\n"
         "Reads lines in the dump format from standard input (any subset of key numbers, a\n"
         "later line for the same key wins), starts from FILE (or a new template) and\n"
         "replaces the listed keys' texts. Then checks all 176 key texts (--no-check skips\n"
         "this), encodes them and writes OUT, replacing it atomically. At most 1 MiB of\n"
         "standard input is read: a larger input is refused (exit status 2). A key left with\n"
         "its text keeps the very bytes of its record.\n",
         {"-o", "--model", "--base"},
         {"--no-check"},
         0,
         {"-o"},
         withModel(runBuild, "build")},
        {"diff",
         "show how two templates differ",
         "Usage: vornctl diff A B [--model ID]\n"
         "       vornctl diff A B [--model ID] --json\n"
         "Loads both templates as check does and prints the keys whose texts differ, as dump\n"
         "lines prefixed '-' (A) and '+' (B), then the keyboard and card reader settings bytes\n"
         "that differ, one line each: offset, A's byte, B's byte (two hex digits), separated\n"
         "by TABs. Exit status 0 when the templates are the same, 1 when they differ, 2 when a\n"
         "file cannot be read.\n",
         {"--model"},
         {"--json"},
         2,
         {},
         withModel(runDiff, "diff")},
    };
}

} // namespace vorn::cli
