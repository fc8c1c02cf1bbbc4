// SPDX-License-Identifier: GPL-3.0-or-later
// The commands on key labels: labels, legend.
#include "cli/Command.h"
#include "cli/OffscreenGui.h"
#include "cli/Vornctl.h"
#include "document/Files.h"
#include "document/KeyCapLabels.h"
#include "document/SettingsStore.h"
#include "document/TemplateDocument.h"
#include "simulator/MemoryFileLock.h"
#include "view/LegendSheet.h"

#include <charconv>
#include <filesystem>
#include <ostream>
#include <utility>

namespace vorn::cli {

namespace {

// FILE.labels as read, its malformed lines reported; nothing (after the message) when it
// cannot be read, or when it has such lines and is to be changed (`changing`), since the
// lines left out would be lost.
std::optional<KeyCapLabels> readLabels(Io& io, const std::string& templatePath, bool changing,
                                       int& status) {
    const LabelFileRead file = readLabelFile(templatePath);
    const std::string path = labelFilePath(templatePath);
    // Preset to exitUsage: callers read `status` only when nothing comes back, so a read error
    // yields exitUsage and the malformed-lines refusal below overwrites it with exitRefused.
    status = exitUsage;
    if (file.error != 0) {
        fileError(io, fileErrorMessage(path, file.error));
        return std::nullopt;
    }
    // Problems are shown in both modes; when only listing, the lines that could be read are still
    // returned.
    for (const std::string& problem : file.read.problems)
        io.messages.showNamed(path + ", " + problem);
    if (changing && !file.read.problems.empty()) {
        io.messages.showNamed(path + " has lines that cannot be read; nothing was written");
        status = exitRefused;
        return std::nullopt;
    }
    return file.read.labels;
}

// The --set and --clear changes onto `labels`; a status other than success after the message.
int applyChanges(const CommandLine& line, Io& io, KeyCapLabels& labels) {
    // Every --set is applied before any --clear, so --clear wins over --set for the same key, and
    // a later --set of one key replaces an earlier one. On the first bad value this returns, and
    // the caller then writes nothing.
    for (const std::string& assignment : line.allValues("--set")) {
        const auto eq = assignment.find('=');
        // With no '=' the substring is the whole text; the npos test below refuses that case
        // whatever the key parse gives. For "12=Total" eq is 2, the key text "12" and the label
        // text "Total".
        const auto key = parseKeyNumber(std::string_view(assignment).substr(0, eq));
        if (eq == std::string::npos || !key)
            return usageError(io, "labels", "--set takes KEY=TEXT, KEY a key number 0 to 175");
        std::string escapeError;
        // eq + 1 is in range here because the npos case has already returned.
        auto label = unescapeLabel(std::string_view(assignment).substr(eq + 1), escapeError);
        if (!label)
            return usageError(io, "labels",
                              "key " + std::to_string(*key) +
                                  ": a backslash in TEXT must start \\n or \\\\");
        // As the editor keeps a label: without the line breaks it ends with.
        *label = keptLabel(std::move(*label));
        // The check runs on the label as it would be stored, after the trailing line breaks are
        // gone.
        if (const auto problem = labelProblem(*label)) {
            io.messages.showNamed("key " + std::to_string(*key) + ": " + *problem +
                                  "; nothing was written");
            return exitRefused;
        }
        labels[*key] = std::move(*label);
    }
    for (const std::string& text : line.allValues("--clear")) {
        const auto key = parseKeyNumber(text);
        if (!key)
            return usageError(io, "labels", "--clear takes a key number 0 to 175");
        // An empty label is what labelsJson and the file writer treat as no label.
        labels[*key].clear();
    }
    return exitSuccess;
}

// The read, change and write of FILE.labels under its lock, so that parallel runs lose
// nothing.
int changeLabels(const CommandLine& line, Io& io, const std::string& path) {
    // The lock is taken before the read, so that the read, the changes and the write all happen
    // while it is held; only the `failed` result stops the command.
    MemoryFileLock lock(labelFilePath(path));
    if (lock.lock() == MemoryFileLock::Result::failed)
        return fileError(io, lock.error());
    int status = exitSuccess;
    // `changing` is true here, so a FILE.labels with unreadable lines is refused rather than
    // rewritten without them.
    auto labels = readLabels(io, path, true, status);
    if (!labels)
        return status;
    // The status from readLabels is overwritten here; on success it was left at exitUsage.
    if (status = applyChanges(line, io, *labels); status != exitSuccess)
        return status;
    // A write error is reported against FILE.labels, not against the template.
    if (const int error = writeLabelFile(path, *labels); error != 0)
        return fileError(io, fileErrorMessage(labelFilePath(path), error));
    return exitSuccess;
}

// The labelled keys in key order, each label as its text (a line break a real one).
JsonValue labelsJson(const KeyCapLabels& labels) {
    // Walking every key number gives key order and leaves out keys with empty labels; keys 3 "A"
    // and 7 empty give {"labels":[{"key":3,"label":"A"}]}.
    JsonValue list = JsonValue::array();
    for (int key = 0; key < keyNumberCount; ++key)
        if (!labels[key].empty())
            list.add(JsonValue::object().set("key", key).set("label", labels[key]));
    return JsonValue::object().set("labels", std::move(list));
}

int runLabels(const CommandLine& line, Io& io) {
    // The command declares one positional, FILE.
    const std::string& path = line.positionals[0];
    // Labels belong to a template: FILE must be one, of exactly 2048 bytes (the editor never
    // ties a longer file's labels to it either).
    TemplateImage image;
    bool longer = false;
    // readTemplateImage reports its own errors; `longer` is set when the file has bytes past the
    // image.
    if (!readTemplateImage(io, path, image, &longer))
        return exitUsage;
    if (longer)
        return fileError(io, path + ": the file holds more than the " +
                                 std::to_string(image.size()) + " bytes of a template file");
    // Either option given at least once makes this a change.
    const bool changing = line.value("--set") || line.value("--clear");
    // Refused before the lock or any write, so a bad mix of options leaves FILE.labels untouched.
    if (changing && line.has("--json"))
        return usageError(io, "labels",
                          "a change of labels prints no data; --json lists the labels");
    if (changing)
        return changeLabels(line, io, path);
    int status = exitSuccess;
    // Listing reports malformed lines but still prints the labels that were read.
    const auto labels = readLabels(io, path, false, status);
    if (!labels)
        return status;
    if (line.has("--json"))
        printJson(io, labelsJson(*labels));
    else
        io.out << formatLabels(*labels);
    return exitSuccess;
}

// The sheet's options from the command line; nothing after the usage message.
std::optional<LegendOptions> legendOptions(const CommandLine& line, Io& io) {
    LegendOptions options;
    options.keyTexts = line.has("--key-texts");
    if (const auto text = line.value("--pitch")) {
        const char* end = text->data() + text->size();
        // The checks are negated comparisons so that a NaN, which from_chars accepts, fails both;
        // ptr != end refuses trailing text such as "19mm".
        const auto [ptr, ec] = std::from_chars(text->data(), end, options.pitch);
        if (ec != std::errc() || ptr != end || !(options.pitch >= minLegendPitch) ||
            !(options.pitch <= maxLegendPitch)) {
            usageError(io, "legend", "--pitch takes millimetres from 10 to 30, such as 19.05");
            return std::nullopt;
        }
    }
    if (const auto name = line.value("--paper")) {
        // An unknown name gives nothing, which is refused below, and the default paper is kept
        // only when --paper is absent.
        const auto paper = legendPaperNamed(*name);
        if (!paper) {
            usageError(io, "legend", "--paper takes a4, letter or legal");
            return std::nullopt;
        }
        options.paper = *paper;
    }
    return options;
}

int runLegend(const CommandLine& line, Io& io, int model) {
    const auto options = legendOptions(line, io);
    if (!options)
        return exitUsage;
    // Passed as given to writeOutput, where the help text says "-" means standard output.
    const std::string& target = line.values.at("-o");
    const std::string& path = line.positionals[0];
    SettingsStore settings;
    // The document is given the model chosen with --model, so the sheet draws that model's key
    // caps.
    TemplateDocument doc(settings, io.messages, DocumentPlaces::ofProcess(), model);
    // The labels come with the template, their file's problems reported as the editor does.
    if (!doc.loadFile(path))
        return exitUsage;

    // Drawing needs this object ready; it lives until the function returns, past drawPdf.
    const OffscreenGui gui;
    if (!gui.ready())
        return fileError(io, "no drawing possible in this process");
    // Only the file name without its directories goes into the sheet: "dir/shop.tpl" becomes
    // "shop.tpl".
    const LegendSheet sheet(legendContentOf(doc, std::filesystem::path(path).filename().string()),
                            *options);
    QByteArray pdf;
    QString error;
    if (!sheet.drawPdf(pdf, error))
        return fileError(io, target + ": " + error.toStdString());
    // QByteArray's size is signed, so it is cast for the view; the view points into `pdf`, which
    // outlives the write.
    const std::string_view bytes(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    // A failed write ends with exitUsage, like the other file errors of this command.
    return writeOutput(io, target, bytes) ? exitSuccess : exitUsage;
}

} // namespace

// The help texts repeat rules the code keeps: --clear winning over --set follows from applyChanges
// applying every --clear after all --set values. Only legend's runner takes a model, so only it is
// wrapped by withModel.
std::vector<Command> labelCommands() {
    return {
        {"labels",
         "print or change the key labels beside a template",
         "Usage: vornctl labels FILE [--set KEY=TEXT]... [--clear KEY]...\n"
         "       vornctl labels FILE --json\n"
         "Prints the key labels kept beside the template FILE in FILE.labels, in that file's\n"
         "format: one line per labelled key, the key number, a TAB and the label, with a line\n"
         "break written \\n and a backslash \\\\. Without FILE.labels the template has no\n"
         "labels. A malformed line is reported with its line number and the rest is read.\n"
         "--set KEY=TEXT labels key KEY (0 to 175) with TEXT, in which \\n is a line break and\n"
         "\\\\ a backslash; --clear KEY removes a key's label and wins over --set. Both may be\n"
         "repeated. A label has at most 3 lines of at most 24 characters and no TAB or other\n"
         "control character: another is refused (exit status 1) and nothing is written.\n"
         "FILE.labels is replaced atomically, or removed when no label is left. A change is\n"
         "refused (exit status 1) while FILE.labels has lines that cannot be read, and runs\n"
         "under a lock on FILE.labels.lock, so that parallel changes all last.\n",
         {"--set", "--clear"},
         {"--json"},
         1,
         {},
         runLabels},
        {"legend",
         "write a template's key legends as a PDF sheet",
         "Usage: vornctl legend FILE -o OUT.pdf [--model ID] [--pitch MM]\n"
         "                      [--paper a4|letter|legal] [--key-texts]\n"
         "Writes the legend sheet of the template FILE as a PDF: the model's key caps at true\n"
         "size, each a thin outline to cut along, with its label from FILE.labels centred\n"
         "inside (shrunk to fit down to 5 pt, wrapped at spaces, elided where it still does\n"
         "not fit) and its caption small in the top-left corner. --pitch is the distance in\n"
         "millimetres between the left edges of two neighbouring standard keys, 10 to 30\n"
         "(default 19.05). --paper is a4 (the default), letter or legal, turned as the keys\n"
         "fit best; keys wider or higher than the paper are split over pages at key\n"
         "boundaries, each page named \"2 of 3\" and marked where it joins the next. Every\n"
         "page has a 50 mm ruler: check it before cutting. With --key-texts a key without a\n"
         "label shows its key text as dump shows it. OUT.pdf is replaced atomically; '-o -'\n"
         "writes the PDF to standard output.\n",
         {"-o", "--model", "--pitch", "--paper"},
         {"--key-texts"},
         1,
         {"-o"},
         withModel(runLegend, "legend")},
    };
}

} // namespace vorn::cli
