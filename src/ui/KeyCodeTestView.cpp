// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyCodeTestView.h"

#include "ui/KeyEventTranslator.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace vorn {

namespace {

constexpr QColor testGrey(220, 220, 220);
constexpr QColor captionColour(0, 0, 128);
// The untranslated text also serves as the object name; tr() translates it in this class's context
// where it is shown.
constexpr auto windowText = QT_TRANSLATE_NOOP("vorn::KeyCodeTestView", "KeyCodeTest");

// Height 16, bold, fixed pitch.
QFont testFont() {
    QFont font("DejaVu Sans Mono");
    // The style hint lets Qt pick another fixed-pitch font when the named family is absent.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

// Text whose top-left corner is at (x, y), as the platform's text output places it.
void drawTextAt(QPainter& painter, int x, int y, const QString& text) {
    const QFontMetrics metrics(painter.font());
    // drawText takes a baseline point, so the ascent is added to the top edge: with ascent 12 and
    // y 5, the baseline is 17.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

} // namespace

KeyCodeTestView::KeyCodeTestView(QWidget* mainView)
    : QWidget(mainView)
    , mainView_(mainView) {
    setObjectName(windowText);
    setWindowTitle(tr(windowText));
    // The rectangle spans 650 by 300 pixels at (50, 50) in the parent view.
    setGeometry(windowRect);
    setFont(testFont());
    // The widget never takes focus itself; its keys arrive through keyDown from the layout view or
    // through the transcript box's filter.
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole rectangle, so Qt may skip erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

// Made at the test's first use: the window's start does without it.
QPlainTextEdit* KeyCodeTestView::transcriptBox() {
    // The box is created once and returned on every later call.
    if (edit_)
        return edit_;
    edit_ = new QPlainTextEdit(this);
    edit_->setObjectName("KeyCodeOutEdit");
    // transcriptRect is in client coordinates; shifting by clientOrigin (2, 23) puts its corner at
    // (12, 53) in the widget.
    edit_->setGeometry(transcriptRect.translated(clientOrigin));
    edit_->setReadOnly(true);
    edit_->setFrameShape(QFrame::Box);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_->setFocusPolicy(Qt::ClickFocus);
    edit_->installEventFilter(this);
    edit_->show();
    return edit_;
}

void KeyCodeTestView::showTest() {
    // With the transcript emptied, its length falls below shownLength_, so showTranscript rebuilds
    // the box instead of appending.
    transcript_.clear();
    showTranscript();
    show();
    raise();
    outputActive_ = true;
}

void KeyCodeTestView::hideTest() {
    hide();
    outputActive_ = false;
}

void KeyCodeTestView::keyDown(const KeyEvent& key) {
    transcript_.keyDown(key);
    showTranscript();
}

void KeyCodeTestView::keyUp(const KeyEvent& key) {
    // A release does not refresh the box; whatever it adds is appended by the next press, because
    // showTranscript works from shownLength_.
    transcript_.keyUp(key);
}

bool KeyCodeTestView::insideQuitBox(QPoint client) {
    // The comparisons are strict, so the drawn border lies outside: (550, 10) misses, (551, 10)
    // hits.
    return client.x() > quitLeft && client.x() < quitRight && client.y() > quitTop &&
           client.y() < quitBottom;
}

void KeyCodeTestView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Frame and caption bar.
    painter.fillRect(rect(), captionColour);
    painter.setPen(Qt::white);
    drawTextAt(painter, frameWidth + 4, frameWidth + 3, tr(windowText));

    painter.translate(clientOrigin);
    // The client area is the widget less both side frames and the caption bar plus bottom frame:
    // 650 by 300 gives 646 by 275.
    const QRect client(QPoint(0, 0), size() - QSize(2 * frameWidth, clientOrigin.y() + frameWidth));
    painter.setPen(Qt::black);
    painter.setBrush(testGrey);
    // A pen-drawn rectangle reaches one pixel past its right and bottom edges, hence the -1
    // adjustment.
    painter.drawRect(client.adjusted(0, 0, -1, -1));
    // Opaque mode paints the text background grey behind the label.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(testGrey);
    drawTextAt(painter, 10, 5, tr("Key Code Test Output:"));
    // The Quit box as a raised button.
    painter.setPen(Qt::white);
    // White top and left edges with black right and bottom edges make the box look raised.
    painter.drawPolyline(QPolygon(
        {QPoint(quitLeft, quitBottom), QPoint(quitLeft, quitTop), QPoint(quitRight, quitTop)}));
    painter.setPen(Qt::black);
    painter.drawPolyline(QPolygon(
        {QPoint(quitRight, quitTop), QPoint(quitRight, quitBottom), QPoint(quitLeft, quitBottom)}));
    drawTextAt(painter, 580, 7, tr("Quit"));
}

void KeyCodeTestView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton ||
        !insideQuitBox(event->position().toPoint() - clientOrigin))
        return;
    hideTest();
    if (mainView_) {
        mainView_->setFocus();
        mainView_->update();
    }
    // The hook runs last, after the test is hidden and the main view has focus.
    if (quitHook_)
        quitHook_();
}

void KeyCodeTestView::keyPressEvent(QKeyEvent* event) {
    if (!handleKeyEvent(event))
        QWidget::keyPressEvent(event);
}

void KeyCodeTestView::keyReleaseEvent(QKeyEvent* event) {
    if (!handleKeyEvent(event))
        QWidget::keyReleaseEvent(event);
}

bool KeyCodeTestView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    // The window's shortcuts stay in force while the transcript box has the focus.
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    return handleKeyEvent(event) || QWidget::eventFilter(watched, event);
}

bool KeyCodeTestView::handleKeyEvent(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    // A key that translates to nothing is still consumed, because the function returns true for
    // every press and release.
    if (const std::optional<KeyEvent> key = KeyEventTranslator::translate(*keyEvent)) {
        if (event->type() == QEvent::KeyPress)
            keyDown(*key);
        else
            keyUp(*key);
    }
    return true;
}

void KeyCodeTestView::showTranscript() {
    const std::string& text = transcript_.text();
    const auto length = static_cast<qsizetype>(text.size());
    QPlainTextEdit* box = transcriptBox();
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    // Appending is done only when the text grew and the box still holds exactly shownLength_
    // characters; characterCount counts one extra paragraph separator, hence the -1. With 10
    // shown, a count of 11 and 14 bytes of text, four characters are inserted; anything else
    // replaces the whole text.
    if (length >= shownLength_ && shownLength_ == box->document()->characterCount() - 1) {
        // fromLatin1 yields one character per byte, so byte lengths and the document's character
        // count stay comparable.
        cursor.insertText(QString::fromLatin1(text.data() + shownLength_, length - shownLength_));
    } else {
        box->setPlainText(QString::fromLatin1(text.data(), length));
    }
    shownLength_ = length;
    box->moveCursor(QTextCursor::End);
    box->ensureCursorVisible();
    // The scroll bar is also forced to its maximum so the box ends at its last line.
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
}

} // namespace vorn
