// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Command.h"

#include "base/SharedOptions.h"
#include "cli/FileAccess.h"
#include "cli/Vornctl.h"
#include "document/Files.h"
#include "document/SettingsStore.h"
#include "document/VornDoc.h"
#include "image/KeyTextChecks.h"

#include <ostream>

namespace vorn::cli {

std::optional<int> commandModel(const CommandLine& line) {
    const auto text = line.value("--model");
    if (!text)
        return CVornDoc::storedModelId(SettingsStore{});
    return modelIdOption(*text);
}

int usageError(Io& io, std::string_view command, const std::string& message) {
    io.err << "vornctl: " << message << '\n';
    if (command.empty())
        io.err << "Try 'vornctl --help'.\n";
    else
        io.err << "Try 'vornctl " << command << " --help'.\n";
    return exitUsage;
}

int fileError(Io& io, const std::string& message) {
    io.err << "vornctl: " << message << '\n';
    return exitUsage;
}

bool loadTemplate(Io& io, const std::string& path, TemplateImage& image, bool& valid) {
    std::string error;
    if (!readTemplateFile(path, image, error)) {
        fileError(io, error);
        return false;
    }
    const ImageCheck check = validateImage(image);
    valid = check == ImageCheck::valid;
    if (!valid)
        io.err << imageCheckMessage(check) << '\n';
    return true;
}

bool namesStandardStream(const std::string& target) {
    return target == "-" || standardStreamOf(target) >= 0;
}

bool writeOutput(Io& io, const std::string& target, std::string_view bytes) {
    const int fd = target == "-" ? 1 : standardStreamOf(target);
    if (fd != 1 && fd != 2) {
        std::string error;
        if (writeFileAtomically(target, bytes, error))
            return true;
        fileError(io, error);
        return false;
    }
    // A stream closed before the start is named here; one that fails on the way is the
    // program's write error.
    if (const int error = target == "-" ? 0 : streamWriteError(fd)) {
        fileError(io, fileErrorMessage(target, error));
        return false;
    }
    std::ostream& stream = fd == 1 ? io.out : io.err;
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(stream);
}

bool saveImage(Io& io, const std::string& target, const TemplateImage& image) {
    return writeOutput(io, target,
                       std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

void reportInvalidKey(Io& io, int key) {
    io.err << wrongKeyTextMessage << '\n' << "key " << key << '\n';
}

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
