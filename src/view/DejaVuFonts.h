// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

namespace vorn {

// The DejaVu faces the drawings are measured in, from the system's fonts-dejavu-core: the
// family fontconfig offers when it has the face, else the face's file in the fonts' folder,
// registered with Qt's font database the first time it is asked for. A face found in neither
// place is drawn in a fallback family, after one warning for all faces.
class DejaVuFonts {
public:
    enum class Face { sans, sansBold, monoBold };
    enum class Lookup { systemFirst, filesOnly };
    using Warning = std::function<void(const std::string&)>;

    // Debian's folder of the fonts.
    static constexpr auto debianFolder = "/usr/share/fonts/truetype/dejavu";

    DejaVuFonts(QString folder, Lookup lookup, Warning warning);

    // The family to draw `face` in; `fallback` when the face is missing.
    QString family(Face face, const QString& fallback);

    // The programs' fonts: the system's families first, then Debian's folder; the warning goes
    // to standard error with the program's name.
    static DejaVuFonts& programFonts();

private:
    QString folder_;
    Lookup lookup_;
    Warning warning_;
    bool warned_ = false;
    // Per face: its family once looked for, empty when it is missing.
    std::array<std::optional<QString>, 3> families_;
};

} // namespace vorn
