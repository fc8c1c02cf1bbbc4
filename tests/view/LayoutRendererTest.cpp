// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LayoutRenderer.h"

#include "document/SettingsStore.h"
#include "document/TemplateDocument.h"
#include "support/RecordedMessages.h"
#include "support/TestFolder.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace vorn::test {
namespace {

// Renders a new template of one keyboard model into an image and checks colours at chosen pixels.
// The checks cover frames and caret, caption colour per key state, labels and their shared size,
// the Enter key's outline, control-byte glyphs, the content-line window and the sign of negative
// free space. Screen owns the document with its settings, messages and folder, plus the editing
// state and the renderer. Its constructor starts a new template and points the state at slot 0's
// key, so each test begins from the same screen. These colours are the exact pixel values the
// tests compare against.
const QColor grey(220, 220, 220);
const QColor blue(0, 0, 255);
const QColor green(30, 150, 0);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

// Members are constructed in declaration order, so folder, settings and messages exist before doc
// receives them.
struct Screen {
    TestFolder folder;
    SettingsStore settings;
    RecordedMessages messages;
    TemplateDocument doc;
    EditingState state;
    LayoutRenderer renderer;

    explicit Screen(int modelId)
        : doc(settings, messages, DocumentPlaces{folder.dir().string(), {}}, modelId) {
        // The state is reset only after the new template exists, because it needs the key in slot
        // 0 of that template's layout.
        doc.startNewTemplate();
        state.resetForInitialUpdate(doc.layout().slotKey()[0]);
    }
    // Each call renders the current document and state anew, so a test can change either and
    // render again.
    QImage render() { return renderer.render(doc, state, TransferStatus{}); }
    // Indexes the layout's position and size tables by slot, not by key number. The result is the
    // cap's rectangle in screen pixels.
    QRect slotRect(int slot) const {
        const auto [x, y] = doc.layout().slotPos()[slot];
        const auto [w, h] = doc.layout().slotSize()[slot];
        return {x, y, w, h};
    }
};

// Pixels of antialiased blue text: more blue than red or green.
int countBluish(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts a pixel only when blue beats both red and green by more than 60. For example
            // (40, 40, 200) counts, while background grey (220, 220, 220) does not.
            count += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
        }
    return count;
}

// Counts pixels exactly equal to colour, with QRect's right() and bottom() included. An
// antialiased pixel off by one channel value is not counted.
int countColour(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// The pixel coordinates below assume the screenSize asserted first.
TEST(LayoutRenderer, BackgroundFramesAndCaret) {
    Screen screen(2013);
    const QImage image = screen.render();
    EXPECT_EQ(image.size(), LayoutRenderer::screenSize);
    EXPECT_EQ(image.pixelColor(0, 200), black);   // outline of the client area
    EXPECT_EQ(image.pixelColor(5, 200), grey);    // background
    EXPECT_EQ(image.pixelColor(100, 20), black);  // keyboard frame, inner line
    EXPECT_EQ(image.pixelColor(100, 19), white);  // and its light outer line
    EXPECT_EQ(image.pixelColor(730, 150), black); // right side
    EXPECT_EQ(image.pixelColor(600, 349), black); // content box outline
    EXPECT_EQ(image.pixelColor(600, 340), white); // content box fill
    // The caret is a black bar six pixels wide, x 99 to 104 on row 347, with white again at x 107.
    for (int x = 99; x <= 104; ++x)               // caret in column 0
        EXPECT_EQ(image.pixelColor(x, 347), black) << x;
    EXPECT_EQ(image.pixelColor(107, 347), white);
}

TEST(LayoutRenderer, CaptionColourFollowsTheKeysState) {
    Screen screen(2013);
    const KeyLayout& layout = screen.doc.layout();
    const int blankSlot = 15, definedSlot = 29, modifiedSlot = 14; // "Tab", "CapsLk", "BS"
    for (const int slot : {definedSlot, modifiedSlot})
        screen.doc.setKeyText(layout.slotKey()[slot], "x");
    // Keeps the key's blank flag as it is and passes false as the second flag. With text set, this
    // is the state the renderer draws green.
    screen.doc.setKeyFlags(layout.slotKey()[modifiedSlot],
                           screen.doc.keyBlank()[layout.slotKey()[modifiedSlot]], false);
    const QImage image = screen.render();

    const struct {
        int slot;
        QColor colour;
    } expected[] = {{blankSlot, black}, {definedSlot, blue}, {modifiedSlot, green}};
    for (const auto& e : expected) {
        // Shrinks the cap by 3 px on the left and 2 px on the other sides, so its own black
        // outline is not counted as caption ink.
        const QRect caption = screen.slotRect(e.slot).adjusted(3, 2, -2, -2);
        EXPECT_GT(countColour(image, caption, e.colour), 5) << e.slot;
        // Each caption must show its own colour in more than 5 pixels and neither of the other two
        // colours at all.
        for (const QColor other : {black, blue, green})
            if (other != e.colour) {
                EXPECT_EQ(countColour(image, caption, other), 0) << e.slot;
            }
    }
}

// Emptying a key shows it blank on the next repaint, not changed; so does a key marked edited
// whose text stayed empty.
TEST(LayoutRenderer, EmptiedKeysShowBlank) {
    Screen screen(2013);
    const int key = screen.doc.layout().slotKey()[2];
    screen.doc.setKeyText(key, "x");
    // Clears the blank flag and keeps the defined flag; the next call then clears the defined
    // flag, leaving a changed key with text.
    screen.doc.setKeyFlags(key, false, screen.doc.keyDefined()[key]);
    screen.doc.setKeyFlags(key, screen.doc.keyBlank()[key], false);
    // Emptying the text must set the blank flag again, and the render below must then show no
    // green.
    screen.doc.setKeyText(key, {});
    const QImage image = screen.render();
    EXPECT_TRUE(screen.doc.keyBlank()[key]);
    EXPECT_EQ(countColour(image, screen.slotRect(2).adjusted(3, 2, -2, -2), green), 0);
    // Marking the key edited clears its blank flag, yet with empty text the cap still shows no
    // green.
    screen.doc.markKeyEdited(key);
    EXPECT_EQ(countColour(screen.render(), screen.slotRect(2).adjusted(3, 2, -2, -2), green), 0);
    EXPECT_FALSE(screen.doc.keyBlank()[key]);
}

// Show Labels: a labelled cap shows its label centred in the caption's colour, shrunk to fit;
// the other caps keep their captions.
TEST(LayoutRenderer, ShowLabelsDrawsLabelsInPlaceOfCaptions) {
    Screen screen(2013);
    const KeyLayout& layout = screen.doc.layout();
    const int labelled = 29, wide = 30, plain = 15;
    screen.doc.setKeyText(layout.slotKey()[labelled], "x"); // blue, as a defined key
    // Three lines cannot fit the cap at full size, so this label must be drawn shrunk.
    screen.doc.setLabel(layout.slotKey()[labelled], "Espresso doppio\nlarge cup\nto go");
    // One unbreakable line wider than the cap, so it must be elided rather than spill over its
    // neighbours.
    screen.doc.setLabel(layout.slotKey()[wide], "WWWWWWWWWWWWWWWWWWWWWWWW");
    const QImage captions = screen.render();
    screen.renderer.setShowLabels(true);
    const QImage labels = screen.render();

    // Leaves out the cap's outline: 2 px off the left and top, 1 px off the right and bottom.
    const QRect inside = screen.slotRect(labelled).adjusted(2, 2, -1, -1);
    EXPECT_NE(captions.copy(inside), labels.copy(inside));
    EXPECT_GT(countBluish(labels, inside), 10);
    // Centred: ink above and below the middle row, inside the cap only.
    const QRect top(inside.left(), inside.top(), inside.width(), inside.height() / 2);
    const QRect bottom = inside.adjusted(0, inside.height() / 2, 0, 0);
    EXPECT_GT(countBluish(labels, top), 0);
    EXPECT_GT(countBluish(labels, bottom), 0);
    const QRect outside = screen.slotRect(labelled).adjusted(-4, -4, 4, 4);
    // The bluish count is the same with a 4 px margin as inside, so no label ink lies outside the
    // cap.
    EXPECT_EQ(countBluish(labels, outside), countBluish(labels, inside));
    // The plain cap has no label, so its pixels must match with labels off and on.
    EXPECT_EQ(captions.copy(screen.slotRect(plain)), labels.copy(screen.slotRect(plain)));
    const QRect wideRect = screen.slotRect(wide);
    // Black pixels in the ring between 1 and 4 px around the wide cap must not change when labels
    // are shown.
    EXPECT_EQ(countColour(labels, wideRect.adjusted(-4, -4, 4, 4), black) -
                  countColour(labels, wideRect.adjusted(-1, -1, 1, 1), black),
              countColour(captions, wideRect.adjusted(-4, -4, 4, 4), black) -
                  countColour(captions, wideRect.adjusted(-1, -1, 1, 1), black))
        << "an elided label stays on its cap";
}

// One label size for all caps of a zoom step: the longest label sets it, down to 8 pixels,
// the smallest readable; larger at a larger zoom.
TEST(LayoutRenderer, LabelsShareOneReadableSize) {
    Screen screen(2013);
    const KeyLayout& layout = screen.doc.layout();
    // The painter's scale stands for the zoom step that labelPixels sizes for.
    QImage device(10, 10, QImage::Format_RGB32);
    const auto pixelsAt = [&](double zoom) {
        QPainter painter(&device);
        painter.scale(zoom, zoom);
        return screen.renderer.labelPixels(painter, screen.doc);
    };
    screen.doc.setLabel(layout.slotKey()[3], "Tea");
    // A short label leaves the full size, 12 pixels at zoom 1, and the size follows the zoom, 24
    // at zoom 2.
    EXPECT_EQ(pixelsAt(1.0), 12);
    EXPECT_EQ(pixelsAt(2.0), 24);
    screen.doc.setLabel(layout.slotKey()[7], "Cappuccino grande extra hot");
    // The longer label lowers the one size every cap shares, but not below 8.
    const int shared = pixelsAt(1.0);
    EXPECT_LT(shared, 12);
    EXPECT_GE(shared, 8);
    EXPECT_GT(pixelsAt(4.0), shared);
    screen.doc.setLabel(layout.slotKey()[9], "Cappuccino grande extra hot with cream and sugar");
    // A label too long even at 8 pixels stays at 8, and so does zoom 0.5, where 12 scaled would be
    // 6.
    EXPECT_EQ(pixelsAt(1.0), 8);
    EXPECT_EQ(pixelsAt(0.5), 8);
}

// The scan-code help line, 99 characters, stays inside the keyboard's frame.
TEST(LayoutRenderer, HelpLineStaysInsideItsFrame) {
    Screen screen(2013);
    // Marking the selected key as not ASCII is what brings up the scan-code help line.
    screen.state.keyIsAscii[screen.state.selectedKey] = false;
    const QImage image = screen.render();
    // An 8 by 18 strip, x 731 to 738 and y 21 to 38, must be all background grey, that is 144
    // pixels.
    const QRect frameInside(731, 21, 8, 18); // right of the frame, beside the help line
    EXPECT_EQ(countColour(image, frameInside, grey), frameInside.width() * frameInside.height());
    // The strip x 726 to 728 beside the help line must carry no black ink.
    EXPECT_EQ(countColour(image, QRect(726, 25, 3, 14), black), 0) << "no ink on the frame";
}

TEST(LayoutRenderer, SelectedEnterKeyIsFramedAsOneL) {
    for (const int modelId : {2013, 2014, 2015}) {
        Screen screen(modelId);
        // Highlights and selects slot 41, the Enter key's lower part; slot 28 is its upper part.
        screen.state.highlightOnly(41);
        screen.state.selectedSlot = 41;
        const QImage image = screen.render();
        const QRect upper = screen.slotRect(28);
        const QRect lower = screen.slotRect(41);
        SCOPED_TRACE(modelId);
        // The outline follows the upper part's top, left and right sides and the lower part's top,
        // right and bottom, one pixel past right() and bottom().
        EXPECT_EQ(image.pixelColor(upper.left() + 10, upper.top()), black);
        EXPECT_EQ(image.pixelColor(upper.left(), upper.top() + 10), black);
        EXPECT_EQ(image.pixelColor(upper.right() + 1, upper.top() + 10), black);
        EXPECT_EQ(image.pixelColor(lower.left() + 5, lower.top()), black);
        EXPECT_EQ(image.pixelColor(lower.right() + 1, lower.top() + 10), black);
        EXPECT_EQ(image.pixelColor(lower.left() + 10, lower.bottom() + 1), black);
        // Where the two parts meet there is no line.
        for (int x = upper.left() + 3; x < upper.right() - 2; ++x) {
            EXPECT_NE(image.pixelColor(x, lower.top()), black) << x;
            EXPECT_NE(image.pixelColor(x, upper.bottom() + 1), black) << x;
        }
    }
}

TEST(LayoutRenderer, UnselectedEnterKeyHasNoLineBetweenItsParts) {
    Screen screen(2013);
    const QImage image = screen.render();
    const QRect upper = screen.slotRect(28);
    const QRect lower = screen.slotRect(41);
    // Unselected, the lower part's top edge shows the white line of a plain cap. Across the upper
    // part's width, that row shows the grey background.
    EXPECT_EQ(image.pixelColor(lower.left() + 5, lower.top()), white);
    for (int x = upper.left() + 3; x < upper.right() - 2; ++x)
        EXPECT_EQ(image.pixelColor(x, lower.top()), grey) << x;
}

// A carriage return shows as the placeholder, byte 157's glyph.
TEST(LayoutRenderer, ControlBytesShowThePlaceholderGlyph) {
    Screen screen(2013);
    const int key = screen.state.selectedKey;
    // The content line's first character cell: one cell wide and two pixels shorter than a line.
    const QRect firstCell(98, 331, viewGeometry::cellWidth, viewGeometry::lineHeight - 2);
    screen.doc.setKeyText(key, "\r");
    const QImage carriageReturn = screen.render().copy(firstCell);
    screen.doc.setKeyText(key, "\x9d");
    const QImage placeholder = screen.render().copy(firstCell);
    screen.doc.setKeyText(key, " ");
    const QImage blank = screen.render().copy(firstCell);
    // Equal images show the carriage return drawn with the placeholder's glyph. Differing from a
    // space shows that a glyph is drawn at all.
    EXPECT_EQ(carriageReturn, placeholder);
    EXPECT_NE(carriageReturn, blank);
}

TEST(LayoutRenderer, ContentLineShowsTheWindowBeforeTheCaret) {
    Screen screen(2013);
    std::string text;
    // 100 digits, '0' to '9' repeated, so the character at each index is known.
    for (int i = 0; i < 100; ++i)
        text += static_cast<char>('0' + i % 10);
    screen.doc.setKeyText(screen.state.selectedKey, text);
    // Caret after the last character but at column 85: the window starts 85 characters before it,
    // at index 15.
    screen.state.caretIndex = 100;
    screen.state.caretColumn = 85;
    EXPECT_EQ(LayoutRenderer::contentLine(screen.doc, screen.state), text.substr(15));

    // In decimal display each byte shows as its code in brackets, four characters per digit.
    // caretDisplayIndex 4 at column 0 therefore starts at the second byte, '1', shown as [49].
    screen.state.decimalDisplay = true; // decimal display of the text: "[48][49]..."
    screen.state.caretDisplayIndex = 4;
    screen.state.caretColumn = 0;
    EXPECT_EQ(LayoutRenderer::contentLine(screen.doc, screen.state).substr(0, 8), "[49][50]");
}

// Free space below zero is printed with its sign: a minus is one flat bar.
TEST(LayoutRenderer, NegativeFreeSpaceShowsItsSign) {
    Screen screen(2018);
    // Twenty bytes on every key overflow the 2018 model's space, so the space left is negative.
    for (int key = 0; key < keyNumberCount; ++key)
        screen.doc.setKeyText(key, std::string(20, 'a'));
    ASSERT_LT(screen.doc.measureSpaceLeft(), 0);
    const QImage image = screen.render();
    // Finds the first and last rows with blue in the spot where free space is printed. A minus may
    // span at most 3 rows, while a digit would be taller.
    int top = 1000, bottom = -1;
    for (int y = 310; y < 326; ++y)
        for (int x = 670; x < 677; ++x)
            if (image.pixelColor(x, y) == blue) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, top);
    EXPECT_LE(bottom - top, 2);
}

} // namespace
} // namespace vorn::test
