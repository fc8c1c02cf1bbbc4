// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Command.h"

#include "base/SharedOptions.h"
#include "cli/Vornctl.h"
#include "document/Files.h"
#include "document/SettingsStore.h"
#include "document/TemplateDocument.h"
#include "document/Translation.h"
#include "image/KeyTextChecks.h"

#include <ostream>

namespace vorn::cli {

std::optional<int> commandModel(const CommandLine& line) {
    // Without --model, the model stored in the settings is used. Otherwise the text must be a
    // whole number, or nothing is returned.
    const auto text = line.value("--model");
    if (!text)
        return TemplateDocument::storedModelId(SettingsStore{});
    return modelIdOption(*text);
}

int usageError(Io& io, std::string_view command, const std::string& message) {
    io.messages.showNamed(message);
    // The hint points to the command's own help when a command is named, else to the general help.
    if (command.empty())
        io.messages.showMessage("Try 'vornctl --help'.");
    else
        io.messages.showMessage("Try 'vornctl " + std::string(command) + " --help'.");
    return exitUsage;
}

int fileError(Io& io, const std::string& message) {
    io.messages.showNamed(message);
    return exitUsage;
}

// `failed`, and any value the switch does not list, map to exitUsage.
int exitStatusOf(FileResult result) {
    switch (result) {
    case FileResult::done: return exitSuccess;
    case FileResult::refused: return exitRefused;
    case FileResult::failed: break;
    }
    return exitUsage;
}

FileResult prepareTemplate(Io& io, TemplateDocument& doc, bool checkKeys) {
    // A checked save goes through prepareSave; otherwise the template is only fitted and encoded.
    const FileResult result = checkKeys ? doc.prepareSave() : doc.fitAndEncode();
    // The first invalid key is named only when keys were checked and the save was refused.
    if (const auto key = firstInvalidKeyText(doc.keyText());
        checkKeys && key && result == FileResult::refused)
        io.messages.showMessage("key " + std::to_string(*key));
    return result;
}

int saveTemplate(Io& io, TemplateDocument& doc, const std::string& target) {
    // "-" and the names of standard streams get the raw image; anything else is written as a
    // template file, with its result mapped to an exit status.
    if (namesStandardStream(target))
        return saveImage(io, target, doc.image()) ? exitSuccess : exitUsage;
    return exitStatusOf(doc.writeTemplateFile(target));
}

bool readTemplateImage(Io& io, const std::string& path, TemplateImage& image, bool* longer) {
    const TemplateFileRead read = readTemplateFile(path, image);
    // `longer` is filled in before the error checks, so the caller gets it even when the read
    // fails.
    if (longer)
        *longer = read.longer;
    if (read.error) {
        fileError(io, fileErrorMessage(path, read.error));
        return false;
    }
    // On a short read, the message gives the number of bytes the file holds and the size of a
    // template.
    if (!read.whole()) {
        fileError(io, path + ": the file holds " + std::to_string(read.bytes) +
                          " bytes; a template file holds " + std::to_string(image.size()));
        return false;
    }
    return true;
}

bool namesStandardStream(const std::string& target) {
    return target == "-" || standardStreamOf(target) >= 0;
}

bool writeOutput(Io& io, const std::string& target, std::string_view bytes) {
    // "-" means standard output. Other names are mapped by standardStreamOf, and any fd other than
    // 1 or 2 is treated as a file path.
    const int fd = target == "-" ? 1 : standardStreamOf(target);
    if (fd != 1 && fd != 2) {
        // A file is written atomically, and a nonzero error is reported with the target's name.
        if (const int error = writeFileAtomically(target, bytes)) {
            fileError(io, fileErrorMessage(target, error));
            return false;
        }
        return true;
    }
    // A stream closed before the start is named here; one that fails on the way is the
    // program's write error.
    if (const int error = target == "-" ? 0 : streamWriteError(fd)) {
        fileError(io, fileErrorMessage(target, error));
        return false;
    }
    std::ostream& stream = fd == 1 ? io.out : io.err;
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the write decides the result.
    return static_cast<bool>(stream);
}

bool saveImage(Io& io, const std::string& target, const TemplateImage& image) {
    // The image's bytes are read through a char view.
    return writeOutput(io, target,
                       std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

void printJson(Io& io, const JsonValue& document) {
    io.out << document.text();
}

void reportInvalidKey(Io& io, int key) {
    io.messages.showMessage(translatedMessage(wrongKeyTextMessage));
    io.messages.showMessage("key " + std::to_string(key));
}

// The wrapper resolves the model before the body runs. When it cannot, it returns a usage error
// naming the command and never calls the body.
std::function<int(const CommandLine&, Io&)>
withModel(std::function<int(const CommandLine&, Io&, int)> body, std::string_view name) {
    return [body = std::move(body), name](const CommandLine& line, Io& io) {
        const auto model = commandModel(line);
        if (!model)
            return usageError(io, name, "--model takes a model id such as 2013");
        return body(line, io, *model);
    };
}

} // namespace vorn::cli
