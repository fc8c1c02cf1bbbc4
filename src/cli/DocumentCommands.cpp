// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that go through the template document: export, import, models, layout.
#include "cli/Command.h"
#include "cli/DumpFormat.h"
#include "cli/Vornctl.h"
#include "document/KeyboardModels.h"
#include "document/SettingsStore.h"
#include "document/StreamMessages.h"
#include "document/TemplateDocument.h"
#include "layout/KeyLayout.h"

#include <ostream>

namespace vorn::cli {

namespace {

// Loads FILE with the chosen model's document, then writes its text form: a file target goes
// through the document's own writer, whose FileResult becomes the exit status; a standard-stream
// target gets the text built in memory and written by writeOutput, so the stream is written into,
// not replaced.
int runExport(const CommandLine& line, Io& io, int model) {
    SettingsStore settings;
    TemplateDocument doc(settings, io.messages, DocumentPlaces::ofProcess(), model);
    if (!doc.loadFile(line.positionals[0]))
        return exitUsage;
    // -o is in the command's requiredOptions, which is what this dereference relies on.
    const std::string target = *line.value("-o");
    if (!namesStandardStream(target))
        return exitStatusOf(doc.writeTextFile(target));
    const auto contents = doc.textFileContents();
    // Absent contents end with the refused status and nothing written.
    if (!contents)
        return exitRefused;
    return writeOutput(io, target, *contents) ? exitSuccess : exitUsage;
}

// Builds on --base when given (a load failure ends with the usage status) or on a new template of
// the model, reads TXT's rows into it, and saves to -o only after prepareTemplate has passed the
// key texts and the room check.
int runImport(const CommandLine& line, Io& io, int model) {
    SettingsStore settings;
    TemplateDocument doc(settings, io.messages, DocumentPlaces::ofProcess(), model);
    if (const auto base = line.value("--base")) {
        if (!doc.loadFile(*base))
            return exitUsage;
    } else {
        // Without --base the rows are read into a fresh template of the chosen model.
        doc.startNewTemplate();
    }
    // Only complete, or wrongRowCount with --force, reaches the save below.
    switch (doc.readTextRows(line.positionals[0])) {
    case TemplateDocument::TextFileRead::failed: return exitUsage;
    case TemplateDocument::TextFileRead::wrongRowCount:
        // A script must notice: a short file would replace the missing keys with nothing.
        if (!line.has("--force")) {
            io.messages.showNamed("nothing was written; --force saves the rows read");
            return exitRefused;
        }
        break;
    case TemplateDocument::TextFileRead::complete: break;
    }
    // The template alone: the labels beside OUT are vornctl labels' and the editor's.
    const FileResult result = prepareTemplate(io, doc, true);
    // Any result but done is returned as its exit status, so saveTemplate is never called when the
    // key texts or the room check refuse.
    if (result != FileResult::done)
        return exitStatusOf(result);
    return saveTemplate(io, doc, *line.value("-o"));
}

// Both forms list keyboardModels() in its order with the same four fields; the text form writes
// the card reader as yes or no, the JSON one as a truth value.
int runModels(const CommandLine& line, Io& io) {
    if (line.has("--json")) {
        JsonValue models = JsonValue::array();
        for (const KeyboardModel& m : keyboardModels())
            models.add(JsonValue::object()
                           .set("id", m.id)
                           .set("name", m.name)
                           .set("keys", m.keyCount)
                           .set("cardReader", m.hasCardReader));
        printJson(io, JsonValue::object().set("models", std::move(models)));
        return exitSuccess;
    }
    for (const KeyboardModel& m : keyboardModels()) {
        io.out << m.id << '\t' << m.name << '\t' << m.keyCount << '\t'
               << (m.hasCardReader ? "yes" : "no") << '\n';
    }
    return exitSuccess;
}

// One key cap of `layout` as a --json object: the fields of its text line, named.
JsonValue keyCapJson(const KeyLayout& layout, const KeyCaptions& captions, int slot) {
    // slotPos, slotSize and slotKey are indexed by slot, so `slot` must lie below
    // layout.keyCount(), as runLayout's loop keeps it.
    const auto [x, y] = layout.slotPos()[slot];
    const auto [w, h] = layout.slotSize()[slot];
    return JsonValue::object()
        .set("slot", slot)
        .set("key", layout.slotKey()[slot])
        .set("caption", escapeKeyText(captions[slot]))
        .set("x", x)
        .set("y", y)
        .set("width", w)
        .set("height", h)
        .set("left", layout.neighbour(Direction::left, slot))
        .set("right", layout.neighbour(Direction::right, slot))
        .set("up", layout.neighbour(Direction::up, slot))
        .set("down", layout.neighbour(Direction::down, slot));
}

// Works from the model's built-in layout and default captions, not from any file, so the output
// depends only on the model withModel passes in.
int runLayout(const CommandLine& line, Io& io, int model) {
    const KeyLayout layout(model);
    const KeyCaptions captions = defaultCaptions(model);
    if (line.has("--json")) {
        JsonValue caps = JsonValue::array();
        for (int slot = 0; slot < layout.keyCount(); ++slot)
            caps.add(keyCapJson(layout, captions, slot));
        printJson(io, JsonValue::object().set("model", model).set("keyCaps", std::move(caps)));
        return exitSuccess;
    }
    // Seven fields per slot, then the four neighbours in the order left, right, up, down, the same
    // order keyCapJson names them: eleven TAB-separated fields as the help states.
    for (int slot = 0; slot < layout.keyCount(); ++slot) {
        const auto [x, y] = layout.slotPos()[slot];
        const auto [w, h] = layout.slotSize()[slot];
        io.out << slot << '\t' << layout.slotKey()[slot] << '\t' << escapeKeyText(captions[slot])
               << '\t' << x << '\t' << y << '\t' << w << '\t' << h;
        for (const Direction d :
             {Direction::left, Direction::right, Direction::up, Direction::down})
            io.out << '\t' << layout.neighbour(d, slot);
        io.out << '\n';
    }
    return exitSuccess;
}

} // namespace

// Four entries: export and import take one positional and require -o; models takes no positional
// and, being run directly, no --model; layout takes none but is wrapped by withModel like export
// and import, which parses --model and hands the model to the body.
std::vector<Command> documentCommands() {
    return {
        {"export",
         "write a template's captions and key texts as a text file",
         "Usage: vornctl export FILE -o TXT [--model ID]\n"
         "Loads FILE as the editor's Load does and writes the text form: one line per key cap\n"
         "of the model, caption, comma, key text, CR LF; a backslash or comma inside a field is\n"
         "written with a backslash in front. '-o -' or '-o /dev/stdout' writes to standard\n"
         "output.\n",
         {"-o", "--model"},
         {},
         1,
         {"-o"},
         withModel(runExport, "export")},
        {"import",
         "build a template from a text file",
         "Usage: vornctl import TXT -o OUT [--model ID] [--base FILE] [--force]\n"
         "Starts from FILE (or a new template of the model), reads the captions and key texts\n"
         "of TXT, then saves OUT as the editor's Save does: all key texts are checked, and\n"
         "when they need more room than the template has the save is refused. OUT is replaced\n"
         "atomically. Exit status 1 when the save is refused, or when TXT has not one row per\n"
         "key cap of the model (\"The number of rows in the text file is wrong\"): OUT is then\n"
         "not written, unless --force saves the rows read as the editor keeps them. At most\n"
         "1 MiB of TXT is read: a larger file is refused (exit status 2) and OUT is not\n"
         "written.\n",
         {"-o", "--model", "--base"},
         {"--force"},
         1,
         {"-o"},
         withModel(runImport, "import")},
        {"models",
         "list the keyboard models",
         "Usage: vornctl models\n"
         "       vornctl models --json\n"
         "Prints one line per model: id, name, key count, card reader (yes or no), separated\n"
         "by TABs.\n",
         {},
         {"--json"},
         0,
         {},
         runModels},
        {"layout",
         "print a model's key caps",
         "Usage: vornctl layout [--model ID]\n"
         "       vornctl layout [--model ID] --json\n"
         "Prints one line per key cap (slot 0 to key count - 1) with eleven TAB-separated\n"
         "fields: slot, key number, caption (escaped as in dump), x, y, width, height, and the\n"
         "slots the left, right, up and down arrow keys move to.\n",
         {"--model"},
         {"--json"},
         0,
         {},
         withModel(runLayout, "layout")},
    };
}

} // namespace vorn::cli
