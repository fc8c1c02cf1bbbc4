// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyCodeTestView.h"

#include "KeptPictures.h"
#include "editor/VirtualKeys.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace vorn {
namespace {

// Builds a key press from a scan code and extended flag, taking its virtual key from the US
// mapping, as a physical PC key would arrive.
KeyEvent pcKey(int scanCode, bool extended = false) {
    KeyEvent key;
    key.scanCode = scanCode;
    key.extended = extended;
    key.virtualKey = usVirtualKey(scanCode, extended, true);
    return key;
}

// The layout view's stand-in with the test window on it.
struct OutputTest {
    // A 750x420 parent is shown first; the test view is created as its child and stays hidden
    // until showTest.
    OutputTest() {
        view.resize(750, 420);
        view.setAutoFillBackground(true);
        view.show();
        // The parent widget owns the view through Qt's parent link and deletes it.
        test = new KeyCodeTestView(&view);
    }
    void press(std::initializer_list<int> scanCodes) {
        for (int code : scanCodes)
            test->keyDown(pcKey(code));
    }
    void clickClient(QPoint at) {
        // Points are given in client-area coordinates; adding clientOrigin turns them into the
        // view's own coordinates.
        QTest::mouseClick(test, Qt::LeftButton, {}, at + KeyCodeTestView::clientOrigin);
    }
    QString shown() const { return test->transcriptBox()->toPlainText(); }

    QWidget view;
    KeyCodeTestView* test;
};

TEST(KeyCodeTestView, ShownOverTheLayoutWithAnEmptyTranscript) {
    OutputTest t;
    EXPECT_FALSE(t.test->isVisible());
    EXPECT_FALSE(t.test->active());
    // The view sits at 50,50 with size 650x300, leaving 50 pixels of the 750x420 parent on every
    // side.
    EXPECT_EQ(t.test->geometry(), QRect(50, 50, 650, 300));
    EXPECT_EQ(t.test->windowTitle(), "KeyCodeTest");
    EXPECT_TRUE(t.test->transcriptBox()->isReadOnly());
    EXPECT_EQ(t.test->transcriptBox()->geometry().topLeft(),
              QPoint(10, 30) + KeyCodeTestView::clientOrigin);

    t.test->showTest();
    EXPECT_TRUE(t.test->isVisible());
    EXPECT_TRUE(t.test->active());
    // Printable keys are written as their characters and Enter as ", [Enter]", giving "ab,
    // [Enter]1".
    t.press({0x1E, 0x30, 0x1C, 0x02}); // a b Enter 1
    EXPECT_EQ(t.shown(), "ab, [Enter]1");

    // 600,15 lies inside the quit box, so the view closes; showing it again starts with an empty
    // transcript, both in the box and in the transcript object.
    t.clickClient({600, 15});
    EXPECT_FALSE(t.test->active());
    t.test->showTest();
    EXPECT_EQ(t.shown(), "");
    EXPECT_EQ(t.test->transcript().text(), "");
}

TEST(KeyCodeTestView, OnlyAClickStrictlyInsideTheQuitBoxQuits) {
    struct Row {
        QPoint at;
        bool quits;
    };
    // The quit box's border is at x 550 and 630, y 5 and 25: a click on the border does nothing,
    // one pixel inside quits, and a click far away does nothing.
    for (const Row& row : {Row{{550, 15}, false}, Row{{551, 15}, true}, Row{{630, 15}, false},
                           Row{{629, 15}, true}, Row{{600, 5}, false}, Row{{600, 6}, true},
                           Row{{600, 25}, false}, Row{{600, 24}, true}, Row{{100, 100}, false}}) {
        OutputTest t;
        int quitHooks = 0;
        // The hook counts quits, and must run exactly once for a quitting click and never
        // otherwise.
        t.test->setQuitHook([&] { ++quitHooks; });
        t.test->showTest();
        t.clickClient(row.at);
        EXPECT_EQ(!t.test->isVisible(), row.quits) << row.at.x() << ',' << row.at.y();
        EXPECT_EQ(!t.test->active(), row.quits);
        EXPECT_EQ(quitHooks, row.quits ? 1 : 0);
    }
}

TEST(KeyCodeTestView, KeysAtTheTranscriptBoxGoToTheTranscript) {
    OutputTest t;
    t.test->showTest();
    QPlainTextEdit* box = t.test->transcriptBox();
    // Keys sent straight to the transcript box reach the transcript as well; F1 appears as "[F1]"
    // after a comma.
    QTest::keyClick(box, Qt::Key_Q);
    QTest::keyClick(box, Qt::Key_F1);
    QTest::keyPress(box, Qt::Key_Shift);
    QTest::keyClick(box, Qt::Key_W); // the shift comes from the Shift key seen
    QTest::keyRelease(box, Qt::Key_Shift);
    QTest::keyClick(box, Qt::Key_W);
    // "[Shift]" is written for the Shift press, W is upper case while Shift is held and lower case
    // after its release.
    EXPECT_EQ(t.shown(), "q, [F1], [Shift]Ww");
}

TEST(KeyCodeTestView, TranscriptScrollsToItsEnd) {
    OutputTest t;
    t.test->showTest();
    for (int i = 0; i < 200; ++i)
        t.press({0x1C}); // Enter
    // Lets queued layout and scrolling run before the scroll bar is read.
    QCoreApplication::processEvents();
    const QScrollBar* bar = t.test->transcriptBox()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // ", [Enter]" is 9 characters, so 200 Enters give 1800.
    EXPECT_EQ(t.shown().size(), 200 * 9);
}

TEST(KeyCodeTestView, Drawing) {
    OutputTest t;
    t.test->showTest();
    t.press({0x1E, 0x30, 0x1C, 0x02, 0x3B, 0x2A, 0x10});
    QCoreApplication::processEvents();
    // The parent is grabbed so the view is pictured as drawn over it.
    const QImage picture = t.view.grab().toImage();
    picture.save(test::keptPicturePath("keycodeout"));
    const QPoint client = QPoint(50, 50) + KeyCodeTestView::clientOrigin;
    // The title bar is light grey at 300,15; the quit box has white left and top edges (550,15 and
    // 590,5) and black right and bottom edges (630,15 and 590,25).
    EXPECT_EQ(picture.pixelColor(client + QPoint(300, 15)), QColor(220, 220, 220));
    EXPECT_EQ(picture.pixelColor(client + QPoint(550, 15)), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(client + QPoint(590, 5)), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(client + QPoint(630, 15)), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(client + QPoint(590, 25)), QColor(Qt::black));
}

} // namespace
} // namespace vorn
