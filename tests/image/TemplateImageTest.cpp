// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/TemplateImage.h"

#include "ImageTestSupport.h"
#include "image/KeyTextEncoder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <set>
#include <vector>

namespace vorn {
namespace {

// For models 2013 to 2016 the image is 1968 zero bytes, then 64 bytes of 0xFF, then 10 zero bytes,
// then six settings bytes, 2048 in all. Every byte is compared, so any change to this layout fails
// here.
TEST(NewTemplateImage, CardReaderModelsGetFilledCardAreaAndTheirSettings) {
    for (int model : {2013, 2014, 2015, 2016}) {
        const TemplateImage image = newTemplateImage(model);
        std::string expected(1968, '\0');
        expected += std::string(64, '\xFF');
        expected += std::string(10, '\0');
        expected += test::hexBytes("02 EA D6 55 AA D6");
        EXPECT_EQ(std::string(image.begin(), image.end()), expected) << model;
        EXPECT_EQ(validateImage(image), ImageCheck::valid);
    }
}

// Every other id falls to the second layout: 2042 zero bytes and then six settings bytes, again
// 2048 in all. That includes 0 and the neighbours 2012 and 2020.
TEST(NewTemplateImage, OtherModelsAndUnknownIdsGetSerialPortSettings) {
    for (int model : {2017, 2018, 2019, 0, 2012, 2020}) {
        const TemplateImage image = newTemplateImage(model);
        std::string expected(2042, '\0');
        expected += test::hexBytes("02 E0 9E 55 AA D6");
        EXPECT_EQ(std::string(image.begin(), image.end()), expected) << model;
        EXPECT_EQ(validateImage(image), ImageCheck::valid);
    }
}

// Each case changes one byte of a fresh 2013 image. The delay passes from 1 to 250 and fails at 0
// and 251, and any change to the last three bytes marks the image corrupted.
TEST(ValidateImage, SignatureAndDelayAreChecked) {
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        ImageCheck expected;
    };
    const Case cases[] = {
        {offsets::interCharDelay, 250, ImageCheck::valid},
        {offsets::interCharDelay, 1, ImageCheck::valid},
        {offsets::interCharDelay, 251, ImageCheck::corrupted},
        {offsets::interCharDelay, 0, ImageCheck::corrupted},
        {2045, 0x54, ImageCheck::corrupted},
        {2046, 0xAB, ImageCheck::corrupted},
        {2047, 0x00, ImageCheck::corrupted},
        // Nothing else is looked at.
        {offsets::blockIndex, 0x77, ImageCheck::valid},
        {offsets::track1Flags, 0x12, ImageCheck::valid},
        {offsets::featureFlags, 0x00, ImageCheck::valid},
    };
    for (const Case& c : cases) {
        TemplateImage image = newTemplateImage(2013);
        image[c.offset] = c.value;
        EXPECT_EQ(validateImage(image), c.expected) << c.offset << " = " << int(c.value);
    }
}

// The key area needs at least 176 zero bytes. Zeroing its first 176 gives exactly 176 and passes;
// putting 'a' back at 175 leaves 175 and fails. The 2018 image has zeros past the key area, which
// would lift the count if they were read.
TEST(ValidateImage, CountsTerminatorsOfTheKeyAreaOnly) {
    TemplateImage image = newTemplateImage(2018); // zeros beyond the key area too
    std::fill_n(image.begin(), offsets::keyAreaSize, 'a');
    std::fill_n(image.begin(), 176, 0);
    EXPECT_EQ(validateImage(image), ImageCheck::valid);
    image[175] = 'a';
    EXPECT_EQ(validateImage(image), ImageCheck::wrongKeyNumber);
}

// The count runs sixteen bytes at a time: every byte value and position must count alike.
TEST(ValidateImage, CountsZerosWhateverTheOtherBytesAndWherever) {
    std::mt19937 random(7);
    for (const std::uint8_t other : {0x01, 0x7F, 0x80, 0x81, 0xFE, 0xFF}) {
        for (const int zeros : {175, 176}) {
            TemplateImage image = newTemplateImage(2013);
            std::fill_n(image.begin(), offsets::keyAreaSize, other);
            std::vector<std::size_t> positions(offsets::keyAreaSize);
            std::iota(positions.begin(), positions.end(), 0);
            std::shuffle(positions.begin(), positions.end(), random);
            for (int i = 0; i < zeros; ++i)
                image[positions[i]] = 0;
            // The count is 175, 176 or 177, depending on whether the shuffle had already picked
            // this byte. For example, 175 zeros placed elsewhere plus this one give 176, a valid
            // image.
            image[offsets::keyAreaSize - 1] = 0; // the last byte is counted too
            // The expected result comes from a plain std::count over the key area, so the
            // validator is checked against that count for every mix of positions.
            const auto counted = std::count(image.begin(), image.begin() + offsets::keyAreaSize, 0);
            EXPECT_EQ(validateImage(image),
                      counted >= 176 ? ImageCheck::valid : ImageCheck::wrongKeyNumber)
                << int(other) << " " << counted;
        }
    }
}

// The wording is compared exactly, including the comma that ends the first message. A valid image
// has an empty message.
TEST(ValidateImage, MessagesAreExact) {
    EXPECT_EQ(imageCheckMessage(ImageCheck::corrupted),
              "The template data file is corrupted !\nDownloading this template will make "
              "keyboard malfunction.\nUse Import/Export function to recover the file,");
    EXPECT_EQ(imageCheckMessage(ImageCheck::wrongKeyNumber),
              "The key number is wrong in the template data file !\nDownloading this template "
              "will make keyboard malfunction.\nRe-edit the template file please.");
    EXPECT_TRUE(imageCheckMessage(ImageCheck::valid).empty());
}

TEST(KeyOrder, IsAPermutationWithTheDocumentedCorners) {
    // 176 distinct values with minimum 0 and maximum 175 means each of 0 to 175 appears in
    // keyOrder.
    EXPECT_EQ(std::set<int>(keyOrder.begin(), keyOrder.end()).size(), 176u);
    EXPECT_EQ(*std::min_element(keyOrder.begin(), keyOrder.end()), 0);
    EXPECT_EQ(*std::max_element(keyOrder.begin(), keyOrder.end()), 175);
    EXPECT_EQ(keyOrder[0], 120);
    EXPECT_EQ(keyOrder[127], 0);
    EXPECT_EQ(keyOrder[175], 160);
    EXPECT_EQ(keyOrder[167], 175);
    EXPECT_EQ(keyOrder[8], 119);
    EXPECT_EQ(keyOrder[128], 136);
    EXPECT_EQ(keyOrder[136], 135);
}

// The block index as the encoder writes it.
TEST(BlockIndex, HoldsTheStartsOfRecords32To160) {
    // With every key text empty, the five little-endian 16-bit entries read 32, 64, 96, 128 and
    // 160, so each empty record takes one byte.
    TemplateImage image = newTemplateImage(2018);
    KeyTexts keyText;
    encodeImage(image, keyText, 2018);
    EXPECT_EQ(test::hexBytes("20 00 40 00 60 00 80 00 A0 00"),
              std::string(image.begin() + offsets::blockIndex, image.begin() + 2042));

    // Record 0 three bytes longer, record 40 three hundred: later entries move.
    keyText[keyOrder[0]] = "abc";
    // Record 32 moves from 32 to 35 (0x23) by the three extra bytes. Record 64 moves to 64+3+300 =
    // 367 (0x016F). Records 96, 128 and 160 each gain 303, giving 399, 431 and 463.
    keyText[keyOrder[40]] = std::string(300, 'x');
    encodeImage(image, keyText, 2018);
    EXPECT_EQ(test::hexBytes("23 00 6F 01 8F 01 AF 01 CF 01"),
              std::string(image.begin() + offsets::blockIndex, image.begin() + 2042));
}

// Only model 2013 pairs the keys. When 160 has text, it replaces 121; when 160 is empty, 121's
// text is copied into 160 instead.
TEST(PairModelKeys, Model2013SharesKeys121And160) {
    KeyTexts keyText;
    keyText[121] = "old";
    keyText[160] = "new";
    pairModelKeys(keyText, 2014);
    EXPECT_EQ(keyText[121], "old");
    pairModelKeys(keyText, 2013);
    EXPECT_EQ(keyText[121], "new");

    keyText[160].clear();
    keyText[121] = "kept";
    pairModelKeys(keyText, 2013);
    EXPECT_EQ(keyText[160], "kept");
}

} // namespace
} // namespace vorn
