// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FileAccess.h"

#include "document/Files.h"

namespace vorn::cli {

// `longer` is filled whenever given, before the error checks, so the caller learns it even when
// the read fails.
bool readTemplateFile(const std::string& path, TemplateImage& image, std::string& error,
                      bool* longer) {
    const TemplateFileRead read = vorn::readTemplateFile(path, image);
    if (longer)
        *longer = read.longer;
    if (read.error) {
        error = fileErrorMessage(path, read.error);
        return false;
    }
    // A short file is refused with both sizes: the bytes read and image.size().
    if (!read.whole()) {
        error = path + ": the file holds " + std::to_string(read.bytes) +
                " bytes; a template file holds " + std::to_string(image.size());
        return false;
    }
    return true;
}

// A nonzero code from vorn::writeFileAtomically is turned into a message naming the path.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    if (const int code = vorn::writeFileAtomically(path, bytes)) {
        error = fileErrorMessage(path, code);
        return false;
    }
    return true;
}

} // namespace vorn::cli
