// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/DejaVuFonts.h"

#include "document/StreamMessages.h"

#include <QFontDatabase>
#include <QStringList>
#include <cerrno>
#include <iostream>
#include <utility>

namespace vorn {

namespace {

// One entry per Face enumerator, in the enum's order: family() indexes this table by the Face's
// value. The family and style are matched against the system's font database; the file is joined
// to the folder when that match fails.
struct FaceName {
    const char* family;
    const char* style; // as fontconfig names it
    const char* file;
};

// The order and count must stay in step with Face {sans, sansBold, monoBold} and with the three
// slots of families_.
constexpr FaceName faceNames[] = {
    {"DejaVu Sans", "Book", "DejaVuSans.ttf"},
    {"DejaVu Sans", "Bold", "DejaVuSans-Bold.ttf"},
    {"DejaVu Sans Mono", "Bold", "DejaVuSansMono-Bold.ttf"},
};

// A face counts as installed only when its family exists and that family lists the style by
// exactly this name. A family installed without its Bold style therefore falls through to the
// file.
bool systemHas(const FaceName& name) {
    const QString family = QString::fromLatin1(name.family);
    return QFontDatabase::hasFamily(family) &&
           QFontDatabase::styles(family).contains(QString::fromLatin1(name.style));
}

} // namespace

DejaVuFonts::DejaVuFonts(QString folder, Lookup lookup, Warning warning)
    : folder_(std::move(folder))
    , lookup_(lookup)
    , warning_(std::move(warning)) {}

QString DejaVuFonts::family(Face face, const QString& fallback) {
    const auto index = static_cast<std::size_t>(face);
    // This is a reference into the cache, so the result is stored on the first call, whether it is
    // a family or an empty string. Later calls skip both database lookups.
    std::optional<QString>& found = families_[index];
    if (!found) {
        const FaceName& name = faceNames[index];
        if (lookup_ == Lookup::systemFirst && systemHas(name)) {
            found = QString::fromLatin1(name.family);
        } else {
            // With Lookup::filesOnly the system is never asked, and the file in folder_ is always
            // registered.
            const QString path = folder_ + '/' + QString::fromLatin1(name.file);
            const QStringList registered =
                QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
            found = registered.isEmpty() ? QString() : registered.first();
            // std::exchange sets warned_ and returns its old value. Only the first missing face of
            // this object warns; other missing faces fall back silently.
            if (found->isEmpty() && !std::exchange(warned_, true))
                warning_("the font " + path.toStdString() +
                         " is missing (package fonts-dejavu-core): drawing in another font");
        }
    }
    // An empty cached family marks the face as missing, so the caller's fallback is returned on
    // every call, not only the first.
    return found->isEmpty() ? fallback : *found;
}

DejaVuFonts& DejaVuFonts::programFonts() {
    // A function-local static is built on the first call and shared afterwards. Its cache and its
    // one-warning flag therefore hold for the whole program.
    static DejaVuFonts fonts(QString::fromLatin1(debianFolder), Lookup::systemFirst,
                             [](const std::string& text) {
                                 // program_invocation_short_name is glibc's short name of the
                                 // running program. It prefixes each line of the warning.
                                 StreamMessages(std::cerr, program_invocation_short_name,
                                                StreamMessages::Form::eachLineNamed)
                                     .showNamed(text);
                             });
    return fonts;
}

} // namespace vorn
