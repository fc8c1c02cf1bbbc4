// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorSession.h"
#include "editor/KeyEditCommands.h"
#include "editor/TypingEngine.h"
#include "editor/ViewZoom.h"
#include "transfer/KeyboardSession.h"
#include "ui/AllKeyboardsWrite.h"
#include "ui/WindowKeyEditDialogs.h"
#include "ui/WindowTransferHost.h"
#include "view/LayoutRenderer.h"

#include <QWidget>

class QProgressBar;
#include <functional>
#include <memory>
#include <optional>

namespace vorn {

class KeyCodeTestView;
class KeyboardWatcher;
class UserMessages;

// The layout view: draws the editor screen, passes mouse clicks on keys on, and keeps the
// keyboard session for as long as it lives.
class KeyboardView : public QWidget {
    Q_OBJECT
public:
    KeyboardView(EditorSession& session, UserMessages& messages, QWidget* parent = nullptr);
    ~KeyboardView() override;

    // Connects the keyboard; false, with the reason, when the simulator cannot be used.
    bool connectKeyboard(const KeyboardChoice& choice, std::string& error);

    // The keyboard detection of every initial update.
    void detectKeyboard();
    // From now on a keyboard plugged in or pulled out shows within two probes, asked every
    // `interval` off the window's thread and never during a transfer.
    void watchKeyboard(std::chrono::milliseconds interval = std::chrono::seconds(1));
    // A probe's answer: the port is found again when it changed.
    void followKeyboard(bool present);

    TransferStatus transferStatus() const;
    // The screen as it is drawn now, in an image of at least LayoutRenderer::screenSize.
    QImage renderScreen(QSize size = {}, double scale = 1.0) const;

    KeyboardSession* keyboard() { return keyboard_.get(); }
    // Where the last detection found the keyboard.
    PortKind portKind() const { return keyboard_ ? keyboard_->portKind() : noPort; }
    // The commands "Read From KB" and "Write Into KB".
    void readFromKeyboard();
    void writeIntoKeyboard();
    // "Write Into All Keyboards": the writes run beside each other; the status bar sums up.
    void writeIntoAllKeyboards();
    const AllKeyboardsWrite& allKeyboards() const { return allKeyboards_; }
    // "Compare With Keyboard...": a read whose template is compared, never taken.
    void compareWithKeyboard();
    // A transfer runs: a read, a write (into one keyboard or all) or the read that checks one.
    bool transferActive() const;
    bool transferReading() const;
    // The last transfer was stopped before its end (by the user, or by a failure).
    bool transferStopped() const;
    // Verify After Write: a write that ends well is read back and compared (remembered).
    bool verifyAfterWrite() const { return verifyAfterWrite_; }
    void setVerifyAfterWrite(bool verify);
    // The Key Edit commands (ids of the Key Edit menu) and whether one is available now.
    void runEditCommand(int commandId);
    bool editCommandEnabled(int commandId) const;
    // Undo and redo, and the clipboard commands on the selected key's content.
    void undo();
    void redo();
    void copyKey();
    void cutKey();
    void pasteKey();
    // "Keyboard Output": the output test over the layout; it takes the keys while shown.
    void showOutputTest();
    void hideOutputTest();
    // Every transfer timer ticks at `interval` instead of its own (tests); zero for their own.
    void setTickInterval(std::chrono::milliseconds interval) {
        host_.setTickInterval(interval);
        allKeyboards_.setTickInterval(interval);
    }
    // Ends a running transfer cleanly, between two of its steps, then calls `then`.
    void stopTransfer(std::function<void()> then);

    // Zoom: the whole screen drawn scaled; clicks and repaints follow the scale.
    double scale() const { return zoom_.factor(width(), height()); }
    // The zoom as the status bar shows it, e.g. "100 %".
    QString zoomText() const;
    // Where the screen is drawn in the view: centred when the view is larger.
    QRect drawingRect() const;
    // A rectangle of the screen as the widget shows it now.
    QRect shown(const QRect& screenRect) const;
    // For the screen reader: the editor's state and the selected key's place.
    const EditorSession& session() const { return session_; }
    // Selects a key cap as a click on it does (the screen reader's press).
    void selectKeyCap(int slot);
    const ViewZoom& zoom() const { return zoom_; }
    void zoomIn();
    void zoomOut();
    void actualSize();
    void setFitToWindow(bool fit);
    void setZoomPercent(int percent);
    // Show Labels: key caps show their labels in place of their captions (remembered).
    bool showLabels() const { return renderer_.showLabels(); }
    void setShowLabels(bool show);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A key, a click, a command or a transfer changed what the commands may do.
    void stateChanged();
    // A right click selected a key: the window shows the key's menu at `globalPos`.
    void keyMenuRequested(QPoint globalPos);
    // A double click on a key cap selected it: the window asks for its label.
    void keyLabelRequested();
    // The view's first frame is painted (once): what the first frame does not need starts then.
    void firstPainted();
    // The zoom factor changed: a zoom command, or the window's size under Fit to Window.
    void zoomChanged();
    // The selection moved or the caret did: this part of the view is to be scrolled into view.
    void visibleAreaWanted(QRect area);
    // Ctrl+wheel zoomed: the screen point `screenPoint` is to stay under `parentPoint`, a point
    // of the view's parent (the scroll area's viewport).
    void zoomedAround(QPointF screenPoint, QPoint parentPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A key cap's tooltip: its caption, its label and its key text.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Ctrl+wheel zooms around the pointer; the plain wheel scrolls (the scroll area's).
    void wheelEvent(QWheelEvent* event) override;
    // Tab is a key of the template, not a move to the next widget.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void repaintAfter(Repaint repaint);
    // A key pressed while a transfer runs: a beep and why.
    void refuseKeyDuringTransfer();
    // The key cap slot under a point of the widget, -1 for none.
    int slotUnder(QPointF position) const;
    // A point of the widget on the screen's drawing.
    QPointF onScreen(QPointF position) const;
    void followZoom();
    // After every change: what is selected or typed into is brought into view, and the screen
    // reader hears what changed.
    void followEditing();
    void followAccessibility();
    // Looks for the keyboard before a transfer; the model is applied again when it is found.
    void findKeyboard();
    // The editor session takes the transfer's end; a write that ended well is read back when
    // Verify After Write is on.
    void transferEnded(const TransferResult& result);
    void startReadBack();

    EditorSession& session_;
    UserMessages& messages_;
    LayoutRenderer renderer_;
    WindowTransferHost host_;
    std::unique_ptr<KeyboardSession> keyboard_;
    // Over keyboard_'s transports, which it leaves alone meanwhile.
    AllKeyboardsWrite allKeyboards_;
    bool allKeyboardsLast_ = false;   // the last write went to every keyboard
    std::function<void()> afterStop_; // a stop asked for during a step
    bool verifyPending_ = false;      // the running write is to be read back
    bool comparePending_ = false;     // the running read is to be compared
    WindowKeyEditDialogs keyEditDialogs_;
    KeyEditCommands keyEdit_;
    KeyCodeTestView* outputTest_;
    QProgressBar* progressBar_;
    ViewZoom zoom_;
    bool verifyAfterWrite_ = false;
    std::optional<bool> keyboardPresent_;
    bool painted_ = false;
    int followedSlot_ = -1; // the selection and caret followEditing last saw
    int followedCaret_ = -1;
    // Last: it stops before the transports it asks go.
    std::unique_ptr<KeyboardWatcher> watcher_;
};

} // namespace vorn
