// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyboardView.h"

#include "document/SettingsStore.h"
#include "document/Translation.h"
#include "document/UserMessages.h"
#include "editor/CommandTable.h"
#include "editor/EditorSession.h"
#include "image/KeyTextChecks.h"
#include "ui/KeyCodeTestView.h"
#include "ui/KeyEventTranslator.h"
#include "ui/KeyboardViewAccessible.h"
#include "ui/KeyboardWatcher.h"
#include "ui/ResponsiveClock.h"
#include "view/KeyCapTexts.h"
#include "view/OemCharset.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QtMath>
#include <utility>

namespace vorn {

namespace {

// Draws the template screen scaled and centred in the widget. It turns mouse, wheel, key and
// input-method events into calls on the editor session, repaints what the session's Repaint answer
// names and emits stateChanged after each edit. Transfers run through keyboard_ (made by
// connectKeyboard) or allKeyboards_, driven through the host_ callbacks; while one is active,
// edits, clicks and keys are refused. A read can end in a comparison and a write in a read-back,
// through the comparePending_ and verifyPending_ flags that transferEnded consumes. The verify and
// label choices are kept in the session's settings as 0 or 1.
constexpr std::string_view verifySection = "Transfer";
constexpr std::string_view verifyEntry = "VerifyAfterWrite";
constexpr std::string_view labelsSection = "View";
constexpr std::string_view showLabelsEntry = "ShowLabels";
// Translated where they are shown (MessageBoxMessages).
constexpr std::string_view leftOutNote = QT_TRANSLATE_NOOP(
    "vorn::Messages", "Characters the keyboard cannot send were left out of the pasted text");
constexpr std::string_view keysIgnoredWriting = QT_TRANSLATE_NOOP(
    "vorn::Messages", "The keyboard is being written; keys are ignored until it is done");
constexpr std::string_view keysIgnoredReading = QT_TRANSLATE_NOOP(
    "vorn::Messages", "The keyboard is being read; keys are ignored until it is done");

} // namespace

KeyboardView::KeyboardView(EditorSession& session, UserMessages& messages, QWidget* parent)
    : QWidget(parent)
    , session_(session)
    , messages_(messages)
    , host_(this)
    , keyEditDialogs_(messages, this)
    , keyEdit_(session.doc(), session.editing(), messages, keyEditDialogs_)
    , outputTest_(new KeyCodeTestView(this))
    , progressBar_(new QProgressBar(this))
    , zoom_(session.settings())
    , verifyAfterWrite_(session.settings().readInt(verifySection, verifyEntry, 0) != 0) {
    // The static local runs its initializer once, so the accessibility factory is installed once
    // however many views are made.
    static const bool accessible = [] {
        QAccessible::installFactory(&KeyboardViewAccessible::create);
        return true;
    }();
    Q_UNUSED(accessible);
    setAccessibleName(tr("Keyboard"));
    // paintEvent fills every pixel, painting the area around the drawing in the window colour, so
    // Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Needed for inputMethodEvent to receive committed text; inputMethodQuery decides when input
    // methods are active.
    setAttribute(Qt::WA_InputMethodEnabled);
    progressBar_->setTextVisible(false);
    progressBar_->hide();
    host_.setProgressBar(progressBar_);
    renderer_.setShowLabels(session.settings().readInt(labelsSection, showLabelsEntry, 0) != 0);
    followZoom();
    // Input methods learn when the selected key starts or stops taking typed text.
    connect(this, &KeyboardView::stateChanged, this, [this] {
        if (hasFocus())
            QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        followEditing();
    });
    // Transfer steps ask for a redraw and a state change through the host.
    host_.setRedraw([this] {
        update();
        emit stateChanged();
    });
    host_.setEnded([this](const TransferResult& result) { transferEnded(result); });
    host_.setPercentShown([this] {
        using namespace viewGeometry;
        // repaint rather than update draws the percent text's rectangle at once, before control
        // returns to the event loop.
        repaint(shown(QRect(percentX, percentY, percentCharacters * cellWidth, lineHeight)));
    });
    // Each tick goes to the single keyboard's session with its id; without a connected keyboard it
    // is dropped.
    host_.setTick([this](int id) {
        if (keyboard_)
            keyboard_->step(id);
    });
    connect(&allKeyboards_, &AllKeyboardsWrite::finished, this, [this] {
        messages_.showStatus(allKeyboards_.summary(), StatusKind::note);
        update();
        emit stateChanged();
    });
    // A stop asked for during a tick waits until the tick has returned. Then the keyboard is
    // cancelled and the stored continuation runs; std::exchange clears it first, so a stop asked
    // for inside it can store a new one.
    host_.setAfterTick([this] {
        if (!afterStop_)
            return;
        keyboard_->cancel();
        std::exchange(afterStop_, nullptr)();
    });
}

void KeyboardView::findKeyboard() {
    // Marks a single-keyboard transfer as the last one, so transferStopped reads this keyboard's
    // result rather than the all-keyboards write's.
    allKeyboardsLast_ = false;
    if (keyboard_->detect())
        session_.keyboardFound();
    update();
    emit stateChanged();
}

// The template only changes when the read ends, many steps later: one undoable step then.
void KeyboardView::readFromKeyboard() {
    if (!keyboard_ || keyboard_->active())
        return;
    findKeyboard();
    keyboard_->startRead();
    update();
    emit stateChanged();
}

void KeyboardView::compareWithKeyboard() {
    if (!keyboard_ || keyboard_->active())
        return;
    findKeyboard();
    keyboard_->startRead();
    // The read's end becomes a comparison only when the read really started; transferEnded clears
    // the flag.
    comparePending_ = transferActive();
    update();
    emit stateChanged();
}

void KeyboardView::writeIntoKeyboard() {
    if (!keyboard_ || keyboard_->active())
        return;
    findKeyboard();
    const bool valid = session_.selectedKeyIsValid();
    // With an invalid selected key, an empty image is passed with valid set to false.
    keyboard_->startWrite(valid ? session_.bytesToWrite() : TemplateImage{}, valid);
    // A read-back is scheduled only when verifying is on and the write actually started.
    verifyPending_ = verifyAfterWrite_ && transferActive();
    update();
    emit stateChanged();
}

// The keyboards are looked for afresh; the drawn port stays that of the single keyboard.
void KeyboardView::writeIntoAllKeyboards() {
    if (!keyboard_ || transferActive())
        return;
    if (!session_.selectedKeyIsValid()) {
        messages_.showMessage(translatedMessage(wrongKeyTextMessage));
        return;
    }
    allKeyboardsLast_ = true;
    // start fills this with the reason when no write began, and that reason is shown as a message.
    std::string none;
    if (!allKeyboards_.start(keyboard_->transports(), session_.bytesToWrite(), verifyAfterWrite_,
                             none))
        messages_.showMessage(none);
    update();
    emit stateChanged();
}

void KeyboardView::stopTransfer(std::function<void()> then) {
    // then is handed to the all-keyboards write while it runs. When the call comes from inside a
    // tick, then is kept for setAfterTick. Otherwise the keyboard is cancelled and then runs at
    // once.
    if (allKeyboards_.active()) {
        allKeyboards_.stop(std::move(then));
        return;
    }
    if (host_.inTick()) {
        afterStop_ = std::move(then);
        return;
    }
    if (keyboard_)
        keyboard_->cancel();
    then();
}

KeyboardView::~KeyboardView() = default;

bool KeyboardView::transferActive() const {
    return (keyboard_ && keyboard_->active()) || allKeyboards_.active();
}

// A read-back that was stopped leaves the keyboard with the whole template.
bool KeyboardView::transferStopped() const {
    if (allKeyboardsLast_)
        return allKeyboards_.anyCutShort();
    // A single keyboard's transfer counts as stopped when it failed and was not a read-back.
    return keyboard_ && keyboard_->result().end == TransferResult::End::failed &&
           !keyboard_->result().readBack;
}

bool KeyboardView::transferReading() const {
    return keyboard_ && keyboard_->active() && keyboard_->reading();
}

void KeyboardView::setVerifyAfterWrite(bool verify) {
    verifyAfterWrite_ = verify;
    session_.settings().writeInt(verifySection, verifyEntry, verify ? 1 : 0);
}

void KeyboardView::transferEnded(const TransferResult& result) {
    // A comparing read never reaches the session's transferEnded. Only a completed read becomes a
    // comparison; any other end is dropped.
    if (std::exchange(comparePending_, false)) {
        if (result.end == TransferResult::End::read)
            session_.compareWithImage(result.image, tr("the keyboard").toStdString());
        return;
    }
    session_.transferEnded(result);
    // Begun after the write's last step has returned.
    if (std::exchange(verifyPending_, false) && result.end == TransferResult::End::written)
        QTimer::singleShot(0, this, [this] { startReadBack(); });
}

void KeyboardView::startReadBack() {
    keyboard_->startReadBack();
    update();
    emit stateChanged();
}

bool KeyboardView::connectKeyboard(const KeyboardChoice& choice, std::string& error) {
    // Waits keep the window drawing.
    auto ports = std::make_unique<KeyboardTransports>();
    if (!ports->setUp(
            choice, [] { return std::make_unique<ResponsiveClock>(); }, error))
        return false;
    // Replaces any earlier keyboard session; the transports move into the new one.
    keyboard_ = std::make_unique<KeyboardSession>(std::move(ports), host_, messages_);
    return true;
}

void KeyboardView::watchKeyboard(std::chrono::milliseconds interval) {
    if (!keyboard_)
        return;
    // The watcher probes presence every interval. It is paused while a transfer runs, which it
    // learns from each stateChanged.
    watcher_ = std::make_unique<KeyboardWatcher>(keyboard_->transports().presenceProbe(), interval);
    connect(watcher_.get(), &KeyboardWatcher::answered, this, &KeyboardView::followKeyboard);
    connect(this, &KeyboardView::stateChanged, watcher_.get(),
            [this] { watcher_->setPaused(transferActive()); });
}

void KeyboardView::followKeyboard(bool present) {
    // Only a change of presence outside a transfer is followed; a second "present" answer in a row
    // does nothing.
    if (!keyboard_ || transferActive() || keyboardPresent_ == present)
        return;
    keyboardPresent_ = present;
    keyboard_->transports().followSimulatedPlugs();
    keyboard_->refreshPort();
    update();
    emit stateChanged();
}

// A transfer that began first (the user was quicker than the first frame) has found its
// keyboard itself; a detection now would take the keyboard from under it.
void KeyboardView::detectKeyboard() {
    if (!keyboard_ || transferActive())
        return;
    if (keyboard_->detect())
        session_.keyboardFound();
    update();
}

TransferStatus KeyboardView::transferStatus() const {
    if (!keyboard_)
        return {};
    return {keyboard_->portName(), transferActive(), keyboard_->reading(), host_.percent()};
}

QImage KeyboardView::renderScreen(QSize size, double scale) const {
    // An invalid size means the widget's own size.
    return renderer_.render(std::as_const(session_).doc(), session_.editing(), transferStatus(),
                            size.isValid() ? size : this->size(), scale);
}

QRect KeyboardView::drawingRect() const {
    // The scaled screen is centred, with its top-left clamped at 0, so a drawing larger than the
    // widget starts at the corner. For a widget 1000 pixels wide and a drawing 800 wide, the left
    // edge is 100.
    const QSize size = (QSizeF(LayoutRenderer::screenSize) * scale()).toSize();
    return {QPoint(std::max(0, (width() - size.width()) / 2),
                   std::max(0, (height() - size.height()) / 2)),
            size};
}

// Every repaint draws the whole screen through the clip: a partial one leaves the same pixels
// as a full one.
void KeyboardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect drawing = drawingRect();
    // Only the area outside the drawing is filled here, because the renderer paints the drawing
    // itself.
    const QRegion around = QRegion(rect()).subtracted(drawing);
    for (const QRect& part : around)
        painter.fillRect(part, palette().window());
    // IntersectClip keeps the paint event's own region, so a partial update still draws only
    // inside it.
    painter.setClipRect(drawing, Qt::IntersectClip);
    painter.translate(drawing.topLeft());
    const double factor = scale();
    painter.scale(factor, factor);
    renderer_.paint(painter, std::as_const(session_).doc(), session_.editing(), transferStatus(),
                    QRect(QPoint(0, 0), LayoutRenderer::screenSize));
    // firstPainted is emitted on the first paint only.
    if (!std::exchange(painted_, true))
        emit firstPainted();
}

QRect KeyboardView::shown(const QRect& screenRect) const {
    const double factor = scale();
    // The screen rectangle is scaled, moved to the drawing's corner, rounded outward and grown by
    // a pixel on each side. At 150 %, (10,10,20,8) becomes (15,15,30,12) plus the drawing's
    // corner, then one pixel larger all round.
    return QRectF(QPointF(screenRect.topLeft()) * factor, QSizeF(screenRect.size()) * factor)
        .translated(drawingRect().topLeft())
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

QPointF KeyboardView::onScreen(QPointF position) const {
    // The inverse of shown, without its rounding.
    return (position - QPointF(drawingRect().topLeft())) / scale();
}

QString KeyboardView::zoomText() const {
    // A scale of 1.25 reads "125 %".
    return tr("%1 %").arg(qRound(scale() * 100));
}

QSize KeyboardView::sizeHint() const {
    return zoom_.fitToWindow() ? LayoutRenderer::screenSize : minimumSizeHint();
}

// Fit to Window draws down to half size; a factor of its own needs the whole screen.
QSize KeyboardView::minimumSizeHint() const {
    const double factor =
        zoom_.fitToWindow() ? ViewZoom::minPercent / 100.0 : zoom_.factor(width(), height());
    return (QSizeF(LayoutRenderer::screenSize) * factor).toSize();
}

void KeyboardView::resizeEvent(QResizeEvent*) {
    progressBar_->setGeometry(shown(LayoutRenderer::rectOf(viewGeometry::progressBar)));
    emit zoomChanged();
}

void KeyboardView::wheelEvent(QWheelEvent* event) {
    // Without Ctrl, or for a purely horizontal wheel, the ignored event goes on to the parent.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // The screen point under the cursor is taken before zooming, so the parent can keep it under
    // the cursor afterwards.
    const QPointF screenPoint = onScreen(event->position());
    if (event->angleDelta().y() > 0)
        zoomIn();
    else
        zoomOut();
    emit zoomedAround(screenPoint, mapToParent(event->position().toPoint()));
}

void KeyboardView::followEditing() {
    const EditingState& editing = session_.editing();
    // In decimal display the caret is counted in displayed cells.
    const int caret = editing.decimalDisplay ? editing.caretDisplayIndex : editing.caretIndex;
    // A new key asks for its whole cap to be visible. A caret move within the same key asks for
    // three cells around the caret, so column 5 asks for cells 4 to 6.
    if (editing.selectedSlot != followedSlot_)
        emit visibleAreaWanted(
            shown(LayoutRenderer::rectOf(session_.doc().layout(), editing.selectedSlot)));
    else if (caret != followedCaret_) {
        using namespace viewGeometry;
        const int left = firstCellX + cellWidth * editing.caretColumn;
        emit visibleAreaWanted(
            shown(QRect(left - cellWidth, contentBox.top, 3 * cellWidth, contentBox.height())));
    }
    followedSlot_ = editing.selectedSlot;
    followedCaret_ = caret;
    followAccessibility();
}

void KeyboardView::followAccessibility() {
    if (!QAccessible::isActive())
        return;
    if (auto* accessible =
            dynamic_cast<KeyboardViewAccessible*>(QAccessible::queryAccessibleInterface(this)))
        accessible->followView();
}

void KeyboardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!QAccessible::isActive())
        return;
    // The interface's children are indexed by slot.
    if (QAccessibleInterface* key =
            QAccessible::queryAccessibleInterface(this)->child(session_.editing().selectedSlot)) {
        QAccessibleEvent focus(key, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void KeyboardView::selectKeyCap(int slot) {
    // Out-of-range slots, and any slot during a transfer, are ignored.
    if (transferActive() || slot < 0 || slot >= session_.doc().layout().keyCount())
        return;
    repaintAfter(session_.clickSlot(slot));
    emit stateChanged();
}

void KeyboardView::followZoom() {
    // The minimum size follows the zoom, so the widget cannot shrink below the drawing at a fixed
    // factor.
    setMinimumSize(minimumSizeHint());
    updateGeometry();
    progressBar_->setGeometry(shown(LayoutRenderer::rectOf(viewGeometry::progressBar)));
    update();
    emit zoomChanged();
}

void KeyboardView::zoomIn() {
    zoom_.zoomIn(scale());
    followZoom();
}

void KeyboardView::zoomOut() {
    zoom_.zoomOut(scale());
    followZoom();
}

void KeyboardView::actualSize() {
    zoom_.actualSize();
    followZoom();
}

void KeyboardView::setZoomPercent(int percent) {
    zoom_.setPercent(percent);
    followZoom();
}

void KeyboardView::setShowLabels(bool show) {
    renderer_.setShowLabels(show);
    session_.settings().writeInt(labelsSection, showLabelsEntry, show ? 1 : 0);
    update();
}

void KeyboardView::setFitToWindow(bool fit) {
    zoom_.setFitToWindow(fit);
    followZoom();
}

// While a transfer runs the template cannot change: its end would overwrite or send it.
// A right click selects as a left click does, then asks for the key's menu.
void KeyboardView::mousePressEvent(QMouseEvent* event) {
    const bool right = event->button() == Qt::RightButton;
    if ((event->button() != Qt::LeftButton && !right) || transferActive())
        return;
    const QPointF at = onScreen(event->position());
    // qFloor keeps a point just left of or above the drawing negative rather than rounding it to
    // 0.
    repaintAfter(session_.mouseDown(qFloor(at.x()), qFloor(at.y())));
    emit stateChanged();
    if (right)
        emit keyMenuRequested(event->globalPosition().toPoint());
}

void KeyboardView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || transferActive())
        return;
    const int slot = slotUnder(event->position());
    // Only a double click on the already selected key asks for its label; the first click of the
    // pair selected it in mousePressEvent.
    if (slot >= 0 && slot == session_.editing().selectedSlot)
        emit keyLabelRequested();
}

int KeyboardView::slotUnder(QPointF position) const {
    const QPointF at = onScreen(position);
    return session_.selection().keySlotAt(qFloor(at.x()), qFloor(at.y()));
}

bool KeyboardView::event(QEvent* event) {
    // Every key press is offered to the shortcuts first; one that runs never reaches the view.
    if (event->type() == QEvent::ShortcutOverride && !outputTest_->active()) {
        // The event still goes on to QWidget::event, so shortcut handling continues.
        if (const auto key = KeyEventTranslator::translate(*static_cast<QKeyEvent*>(event)))
            session_.selection().shortcutKeyPressed(*key);
        return QWidget::event(event);
    }
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int slot = slotUnder(help->pos());
    // With no key under the cursor, or while the output test shows, any tip is hidden and the
    // event counts as handled.
    if (slot < 0 || outputTest_->active()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), KeyCapTexts(session_.doc(), slot).tip(), this);
    return true;
}

void KeyboardView::keyPressEvent(QKeyEvent* event) {
    const auto key = KeyEventTranslator::translate(*event);
    // Keys that are no key of a PC keyboard are dropped.
    if (!key)
        return;
    if (outputTest_->active()) {
        outputTest_->keyDown(*key);
        return;
    }
    if (transferActive()) {
        // Auto-repeats and lone modifiers are ignored silently, so holding a key does not repeat
        // the refusal.
        if (!key->repeat && !isModifierKey(*key))
            refuseKeyDuringTransfer();
        return;
    }
    if (session_.selection().opensKeyMenu(*key)) {
        emit keyMenuRequested(mapToGlobal(
            shown(LayoutRenderer::rectOf(session_.doc().layout(), session_.editing().selectedSlot))
                .center()));
        return;
    }
    repaintAfter(session_.keyDown(*key));
    // After Esc, Alt's word comes at its release, which the menu bar would take for its own
    // (Alt alone opens the menus): the view sees that release first.
    if (session_.editing().heldAfterEscape)
        qApp->installEventFilter(this);
    emit stateChanged();
}

bool KeyboardView::eventFilter(QObject* watched, QEvent* event) {
    // For any event but a key release, or once the hold is over, the event passes. The filter
    // removes itself when the hold has ended.
    if (event->type() != QEvent::KeyRelease || !session_.editing().heldAfterEscape) {
        if (!session_.editing().heldAfterEscape)
            qApp->removeEventFilter(this);
        return QWidget::eventFilter(watched, event);
    }
    const auto key = KeyEventTranslator::translate(*static_cast<QKeyEvent*>(event));
    // Returning false lets the release reach its target.
    if (!key || transferActive() || outputTest_->active())
        return false;
    const Repaint repaint = session_.keyUp(*key);
    // A release the session does not use passes on, and the filter stays.
    if (repaint == Repaint::nothing)
        return false;
    qApp->removeEventFilter(this);
    repaintAfter(repaint);
    emit stateChanged();
    // The release is consumed, so the menu bar never sees it.
    return true;
}

void KeyboardView::keyReleaseEvent(QKeyEvent* event) {
    const auto key = KeyEventTranslator::translate(*event);
    if (!key)
        return;
    if (outputTest_->active()) {
        outputTest_->keyUp(*key);
        return;
    }
    if (transferActive())
        return;
    repaintAfter(session_.keyUp(*key));
    emit stateChanged();
}

// A dead key's or a compose sequence's character, typed into a key in ASCII mode.
void KeyboardView::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    // The event is accepted either way. An empty commit, or any commit while the output test runs,
    // changes nothing.
    if (event->commitString().isEmpty() || outputTest_->active())
        return;
    if (transferActive()) {
        refuseKeyDuringTransfer();
        return;
    }
    repaintAfter(session_.keyDown(KeyEventTranslator::committed(event->commitString())));
    emit stateChanged();
}

// Input methods compose characters only for a key that takes typed text: in scan-code mode
// every key, a dead key too, gives its own key word.
QVariant KeyboardView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled: return session_.selection().takesTypedText() && !outputTest_->active();
    // No prediction and no automatic capitals, so each character arrives as typed.
    case Qt::ImHints: return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // Input method popups are placed at the content box.
    case Qt::ImCursorRectangle: return shown(LayoutRenderer::rectOf(viewGeometry::contentBox));
    default: return QWidget::inputMethodQuery(query);
    }
}

// A transfer's end would overwrite or send the template: keys change nothing meanwhile.
void KeyboardView::refuseKeyDuringTransfer() {
    messages_.showStatus(
        translatedMessage(transferReading() ? keysIgnoredReading : keysIgnoredWriting),
        StatusKind::refusal);
}

void KeyboardView::runEditCommand(int commandId) {
    if (transferActive())
        return;
    switch (session_.runKeyEdit(keyEdit_, commandId)) {
    case EditRepaint::view: update(); break;
    case EditRepaint::keyTextLine:
        update(shown(LayoutRenderer::rectOf(viewGeometry::keyTextLines)));
        break;
    case EditRepaint::nothing: break;
    }
    emit stateChanged();
}

bool KeyboardView::editCommandEnabled(int commandId) const {
    // Besides the transfer, the keyboard's port kind decides whether a command is enabled.
    return !transferActive() && keyEdit_.isEnabled(commandId, portKind());
}

void KeyboardView::undo() {
    // stateChanged is emitted whether or not anything was undone.
    if (!transferActive() && session_.undo())
        update();
    emit stateChanged();
}

void KeyboardView::redo() {
    if (!transferActive() && session_.redo())
        update();
    emit stateChanged();
}

void KeyboardView::copyKey() {
    // Not refused during a transfer, because the template is only read.
    QGuiApplication::clipboard()->setText(oemToClipboard(session_.selectedKeyText()));
}

void KeyboardView::cutKey() {
    if (transferActive())
        return;
    // Copied before cutting, so the clipboard holds the text the cut removes.
    copyKey();
    session_.cutSelectedKey(keyEdit_);
    update();
    emit stateChanged();
}

void KeyboardView::pasteKey() {
    if (transferActive())
        return;
    int leftOut = 0;
    // Characters with no code in the keyboard's code page are dropped and counted in leftOut,
    // which decides the note below.
    const std::string text = unicodeToOem(QGuiApplication::clipboard()->text(), leftOut);
    session_.paste(text);
    if (leftOut > 0)
        messages_.showStatus(translatedMessage(leftOutNote), StatusKind::refusal);
    update();
    emit stateChanged();
}

void KeyboardView::showOutputTest() {
    outputTest_->showTest();
}

void KeyboardView::hideOutputTest() {
    outputTest_->hideTest();
}

void KeyboardView::repaintAfter(Repaint repaint) {
    // Maps the session's answer to a whole-view update, a content-box update or none.
    switch (repaint) {
    case Repaint::view: update(); break;
    case Repaint::contentBox:
        update(shown(LayoutRenderer::rectOf(viewGeometry::contentBox)));
        break;
    case Repaint::nothing: break;
    }
}

} // namespace vorn
