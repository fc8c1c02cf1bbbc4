// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/DejaVuFonts.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorn::test {
namespace {

using Face = DejaVuFonts::Face;

// Checks that DejaVuFonts gives each listed face's real family, both from the program-wide
// instance and from an instance that reads only the font files in a folder. It also checks that a
// face it cannot find yields the caller's fallback family. Warnings arrive through the callback
// passed to the constructor and are collected in a vector, so an empty vector means nothing was
// reported.
struct FaceCase {
    Face face;
    const char* family;
    bool bold;
};
// Besides the family, each case fixes bold on or off, so the check below also proves the weight Qt
// matched.
constexpr FaceCase faces[] = {
    {Face::sans, "DejaVu Sans", false},
    {Face::sansBold, "DejaVu Sans", true},
    {Face::monoBold, "DejaVu Sans Mono", true},
};

// Found either way, the family draws the very face: not a look-alike Qt substitutes.
TEST(DejaVuFonts, FindsEachFaceFromTheSystemOrItsFile) {
    std::vector<std::string> warnings;
    // Lookup::filesOnly keeps this instance from using the system's fonts, so each face must come
    // from the files in debianFolder.
    DejaVuFonts files(DejaVuFonts::debianFolder, DejaVuFonts::Lookup::filesOnly,
                      [&](const std::string& text) { warnings.push_back(text); });
    // The shared program instance and the files-only instance must give the same families.
    for (DejaVuFonts* fonts : {&DejaVuFonts::programFonts(), &files})
        for (const FaceCase& c : faces) {
            SCOPED_TRACE(c.family);
            const QString family = fonts->family(c.face, "fallback");
            EXPECT_EQ(family, c.family);
            QFont font(family);
            font.setBold(c.bold);
            // QFontInfo reports the font Qt actually matched, so a substituted family or weight
            // shows up here even when the requested name was right.
            const QFontInfo info(font);
            EXPECT_EQ(info.family(), c.family);
            EXPECT_EQ(info.bold(), c.bold);
        }
    EXPECT_TRUE(warnings.empty());
}

TEST(DejaVuFonts, AMissingFaceFallsBackWithOneWarning) {
    std::vector<std::string> warnings;
    // A folder that does not exist leaves every face without its file.
    DejaVuFonts fonts("/nonexistent/dejavu", DejaVuFonts::Lookup::filesOnly,
                      [&](const std::string& text) { warnings.push_back(text); });
    EXPECT_EQ(fonts.family(Face::monoBold, "monospace"), "monospace");
    EXPECT_EQ(fonts.family(Face::sans, "sans-serif"), "sans-serif");
    EXPECT_EQ(fonts.family(Face::monoBold, "other"), "other"); // asked again: still missing
    // One warning in all: the missing sans face and the repeated monoBold request add none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "the font /nonexistent/dejavu/DejaVuSansMono-Bold.ttf is missing "
                           "(package fonts-dejavu-core): drawing in another font");
}

} // namespace
} // namespace vorn::test
