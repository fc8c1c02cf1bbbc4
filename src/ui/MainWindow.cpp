// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "document/KeyboardModels.h"
#include "document/SettingsStore.h"
#include "document/Translation.h"
#include "document/UserMessages.h"
#include "editor/CommandTable.h"
#include "editor/EditorSession.h"
#include "editor/PropertyCommands.h"
#include "ui/AboutDialog.h"
#include "ui/AllKeyboardsPanel.h"
#include "ui/ApplicationIcon.h"
#include "ui/CardReaderDialog.h"
#include "ui/ComparisonPanel.h"
#include "ui/KeyTableDock.h"
#include "ui/KeyWordTableDialog.h"
#include "ui/KeyboardPropertiesDialog.h"
#include "ui/KeyboardView.h"
#include "ui/LegendOptionsDialog.h"
#include "ui/LegendPrinting.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

namespace vorn {

namespace {

using namespace commandIds;

// Shortcuts besides the menus' own: Load answers Ctrl+O as well.
std::map<int, QList<QKeySequence>> boundShortcuts() {
    // setShortcuts makes the first sequence of each list the primary one; commands missing from
    // this map get no shortcut here.
    return {{newTemplate, {QKeySequence("Ctrl+N")}},
            {loadTemplate, {QKeySequence("Ctrl+L"), QKeySequence("Ctrl+O")}},
            {saveTemplate, {QKeySequence("Ctrl+S")}},
            {loadDefault, {QKeySequence("Ctrl+D")}},
            {importText, {QKeySequence("Ctrl+I")}},
            {exportText, {QKeySequence("Ctrl+E")}},
            {printLegends, {QKeySequence("Ctrl+P")}},
            {exitApp, {QKeySequence("Ctrl+Q"), QKeySequence("Ctrl+W")}},
            {undo, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
            {zoomIn, {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}},
            {zoomOut, {QKeySequence("Ctrl+-")}},
            {actualSize, {QKeySequence("Ctrl+0")}},
            {redo, {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}},
            {copyKey, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
            {cutKey, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
            {pasteKey, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}}};
}

// Translated where they are shown (MessageBoxMessages).
constexpr std::string_view stopReadQuestion = QT_TRANSLATE_NOOP(
    "vorn::Messages", "The keyboard is being read or written.\nStop the transfer and close Vorn?");
// Chosen in closeEvent when the running transfer is a write rather than a read.
constexpr std::string_view stopWriteQuestion = QT_TRANSLATE_NOOP(
    "vorn::Messages",
    "The keyboard is being written. If you stop now it keeps an incomplete template until it "
    "is written again.\nStop the transfer and close Vorn?");
constexpr std::string_view partlyWrittenMessage = QT_TRANSLATE_NOOP(
    "vorn::Messages",
    "The keyboard was only partly written. Write the template into it again before using it.");

// A text of the command table in the user's language.
QString commandText(std::string_view source) {
    return QString::fromStdString(translateText("vorn::CommandTable", source));
}

// Every key other than the three lock keys maps to other; it is still passed to keyPressed so the
// modifier state can be checked.
LockKeyState::Key lockKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_CapsLock: return LockKeyState::Key::capsLock;
    case Qt::Key_NumLock: return LockKeyState::Key::numLock;
    case Qt::Key_ScrollLock: return LockKeyState::Key::scrollLock;
    default: return LockKeyState::Key::other;
    }
}

// The minimum width fits "SCRL" in the label's font plus 8 px, so all three lock indicators get
// the same minimum width.
QLabel* indicator(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("SCRL") + 8);
    return label;
}

} // namespace

MainWindow::MainWindow(EditorSession& session, UserMessages& messages, QWidget* parent)
    : QMainWindow(parent)
    , session_(session)
    , messages_(messages)
    , view_(new KeyboardView(session, messages, this))
    , scroller_(new QScrollArea(this))
    , lockKeys_(LockKeyState::fromLeds()) {
    setWindowIcon(applicationIcon());
    scroller_->setWidget(view_);
    scroller_->setWidgetResizable(true);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(scroller_);
    setAcceptDrops(true);
    // Must come before the menus, the toolbar, the key table and connectCommands, because these
    // look actions up with at(), which throws for an id that has no action.
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    createKeyTable();
    consumeShortcuts();
    connectCommands();
    // The filter is installed on the whole application so key presses sent to the window's QWindow
    // reach eventFilter before the widgets get them.
    qApp->installEventFilter(this);
    session_.setChangedHook([this] { followSession(); });
    session_.setDocumentUpdateHook([this] { view_->hideOutputTest(); });
    // The first follow makes the title, the check marks and the enabled states match the session
    // before the window is shown.
    followSession();
}

// Unlike actions_.at(), an unknown id gives nullptr instead of throwing.
QAction* MainWindow::action(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void MainWindow::createActions() {
    const auto shortcuts = boundShortcuts();
    // One action per command table entry, keyed by id; a later entry with the same id would
    // replace the earlier action in the map.
    for (const CommandInfo& command : commandTable()) {
        auto* action = new QAction(commandText(command.text), this);
        action->setStatusTip(commandText(command.prompt));
        action->setToolTip(commandText(command.tooltip));
        if (!command.icon.empty())
            action->setIcon(
                toolbarIcon(QString::fromUtf8(command.icon.data(), command.icon.size())));
        if (const auto bound = shortcuts.find(command.id); bound != shortcuts.end())
            action->setShortcuts(bound->second);
        actions_[command.id] = action;
    }
    // The model commands act as a one-of-many choice: followSession checks only the model the
    // document uses.
    for (const KeyboardModel& model : keyboardModels())
        actions_[model.menuCommand]->setCheckable(true);
    actions_[viewToolbar]->setCheckable(true);
    actions_[viewStatusBar]->setCheckable(true);
    actions_[fitToWindow]->setCheckable(true);
    actions_[verifyAfterWrite]->setCheckable(true);
    actions_[showLabels]->setCheckable(true);
    actions_[commandIds::keyTable]->setCheckable(true);
    // Starts checked because the key table dock starts visible; the visibility connection keeps
    // the two in step afterwards.
    actions_[commandIds::keyTable]->setChecked(true);
    actions_[viewToolbar]->setChecked(true);
    actions_[viewStatusBar]->setChecked(true);
}

void MainWindow::createMenus() {
    for (const MenuInfo& menuInfo : menuTable()) {
        QMenu* menu = menuBar()->addMenu(commandText(menuInfo.title));
        // The ids separator, recentTemplates and zoomLevels are placeholders that expand into a
        // separator or a submenu; every other id must have an action.
        for (const int id : menuInfo.items) {
            if (id == separator)
                menu->addSeparator();
            else if (id == recentTemplates)
                createRecentMenu(*menu);
            else if (id == zoomLevels)
                createZoomMenu(*menu);
            else
                menu->addAction(actions_.at(id));
        }
    }
}

void MainWindow::createRecentMenu(QMenu& parent) {
    recentMenu_ = parent.addMenu(tr("Recent &Templates"));
    // The menu is refilled each time it is about to open, so it shows the session's current list;
    // the first fill sets its enabled state at once.
    connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    fillRecentMenu();
}

// Items "&1 name" with the full path as their prompt, most recent first.
void MainWindow::fillRecentMenu() {
    recentMenu_->clear();
    const auto& files = session_.recentTemplates().files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The path is copied into the lambda because clear() destroys these items on the next
        // fill.
        const std::string path = files[i];
        QAction* item =
            recentMenu_->addAction(QString::fromStdString(RecentTemplates::itemText(i, path)));
        item->setStatusTip(QFile::decodeName(QByteArray::fromStdString(path)));
        connect(item, &QAction::triggered, this, [this, path] {
            session_.openRecent(path);
            followState();
        });
    }
    // Disabled when the list is empty or a transfer is running, which followState also applies.
    recentMenu_->setEnabled(!files.empty() && !view_->transferActive());
}

void MainWindow::createZoomMenu(QMenu& parent) {
    QMenu* menu = parent.addMenu(tr("&Zoom"));
    zoomSteps_ = new QActionGroup(this);
    // At most one step is checked, and none at all when the zoom is not one of the steps, e.g.
    // when fit to window gives 83 %.
    zoomSteps_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const int percent : ViewZoom::steps) {
        QAction* item = menu->addAction(tr("%1 %").arg(percent));
        item->setCheckable(true);
        item->setData(percent);
        item->setStatusTip(tr("Draw the keyboard at %1 %").arg(percent));
        zoomSteps_->addAction(item);
        connect(item, &QAction::triggered, this, [this, percent] {
            view_->setZoomPercent(percent);
            followState();
        });
    }
}

void MainWindow::followZoom() {
    // Rounds the scale to whole percent, e.g. 1.5 gives 150, and only the step whose data is 150
    // is checked.
    const int percent = qRound(view_->scale() * 100);
    zoomIndicator_->setText(view_->zoomText());
    for (QAction* item : zoomSteps_->actions())
        item->setChecked(item->data().toInt() == percent);
    actions_[fitToWindow]->setChecked(view_->zoom().fitToWindow());
}

// The point under the pointer stays there once the scroll area has taken the new size.
void MainWindow::keepUnder(QPointF screenPoint, QPoint viewportPoint) {
    // Deferred to the next pass of the event loop so the scroll area has already resized the view;
    // e.g. a drawing rect at (10,10), screenPoint (100,50) and scale 2 give (210,110), and with
    // viewportPoint (60,40) the scroll bars go to 150 and 70.
    QTimer::singleShot(0, this, [this, screenPoint, viewportPoint] {
        const QPoint at = view_->drawingRect().topLeft() + (screenPoint * view_->scale()).toPoint();
        scroller_->horizontalScrollBar()->setValue(at.x() - viewportPoint.x());
        scroller_->verticalScrollBar()->setValue(at.y() - viewportPoint.y());
    });
}

void MainWindow::createToolBar() {
    toolBar_ = addToolBar(tr("Standard"));
    toolBar_->setObjectName("toolBar");
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    for (const int id : toolbarTable()) {
        if (id == separator)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(actions_.at(id));
    }
}

void MainWindow::createStatusBar() {
    // A stretch of 1 fills the free space, pushing the permanent widgets to the right edge.
    statusBar()->addWidget(new QLabel(tr("Ready"), this), 1);
    capsIndicator_ = indicator(tr("CAP"), this);
    numIndicator_ = indicator(tr("NUM"), this);
    scrollIndicator_ = indicator(tr("SCRL"), this);
    zoomIndicator_ = new QLabel(this);
    zoomIndicator_->setObjectName("zoom");
    zoomIndicator_->setAlignment(Qt::AlignCenter);
    // Wide enough for "400 %" plus 8 px, so the label does not change width as the zoom changes.
    zoomIndicator_->setMinimumWidth(zoomIndicator_->fontMetrics().horizontalAdvance("400 %") + 8);
    zoomIndicator_->setToolTip(tr("Zoom"));
    zoomIndicator_->setAccessibleName(tr("Zoom"));
    statusBar()->addPermanentWidget(zoomIndicator_);
    // The zoom label was added first, so it sits to the left of the lock indicators.
    for (QLabel* label : {capsIndicator_, numIndicator_, scrollIndicator_})
        statusBar()->addPermanentWidget(label);
    // Shows the LED state read in the constructor before any key has been pressed.
    showLockKeys();
}

void MainWindow::createKeyTable() {
    keyTable_ = new KeyTableDock(
        session_, [this](int slot, const QString& typed) { return editInKeyTable(slot, typed); },
        this);
    keyTable_->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::RightDockWidgetArea, keyTable_);
    // Its width at the first start; a kept window place brings the user's back.
    resizeDocks({keyTable_}, {keyTable_->naturalWidth()}, Qt::Horizontal);
    connect(keyTable_, &KeyTableDock::slotChosen, this, [this](int slot) {
        view_->selectKeyCap(slot);
        // The table is told the slot that the session's editing state holds after the view's
        // selection.
        keyTable_->follow(session_.editing().selectedSlot);
    });
    comparison_ = new ComparisonPanel(session_, this);
    addDockWidget(Qt::BottomDockWidgetArea, comparison_);
    allKeyboards_ = new AllKeyboardsPanel(view_->allKeyboards(), this);
    addDockWidget(Qt::BottomDockWidgetArea, allKeyboards_);
    connect(&view_->allKeyboards(), &AllKeyboardsWrite::rowsChanged, allKeyboards_,
            &AllKeyboardsPanel::follow);
    // Also while the window is destroyed: the dock and the action outlive the window's members.
    QAction* shown = actions_.at(commandIds::keyTable);
    // The action is the connection's context and the lambda captures the dock and the action, not
    // this, so the slot never touches the window's members.
    connect(keyTable_, &QDockWidget::visibilityChanged, shown,
            [dock = keyTable_, shown] { shown->setChecked(!dock->isHidden()); });
}

// An edit in the table is a step of the session, as typing is.
bool MainWindow::editInKeyTable(int slot, const QString& typed) {
    // A transfer owns the keys, so the edit is refused and the table gets false.
    if (view_->transferActive())
        return false;
    // Whether or not the text was replaced, the view repaints and the commands follow the session.
    const bool replaced = session_.replaceKeyText(slot, typed.toStdU32String());
    view_->update();
    followState();
    return replaced;
}

// These keys do nothing here and never reach the view.
void MainWindow::consumeShortcuts() {
    for (const std::string_view keys : consumedShortcuts()) {
        auto* action = new QAction(this);
        // Each sequence becomes a window-level action with no handler, so the shortcut is taken
        // there and does nothing.
        action->setShortcut(QKeySequence(QString::fromUtf8(keys.data(), keys.size())));
        action->setObjectName("consumed");
        addAction(action);
    }
}

void MainWindow::connectCommands() {
    // After every command the title and the commands follow what it changed.
    const auto on = [this](int id, auto handler) {
        connect(actions_.at(id), &QAction::triggered, this, handler);
        connect(actions_.at(id), &QAction::triggered, this, &MainWindow::followState);
    };
    on(newTemplate, [this] { session_.newDocument(); });
    on(loadTemplate, [this] { session_.loadDocument(); });
    on(saveTemplate, [this] { session_.save(); });
    on(saveTemplateAs, [this] { session_.saveAs(); });
    on(loadDefault, [this] { session_.loadDefault(); });
    on(importText, [this] { session_.importTextData(); });
    on(exportText, [this] { session_.exportTextData(); });
    // Both legend commands ask for the sheet's options first.
    on(printLegends, [this] {
        // Cancelling the options dialog ends the command; the LegendPrinting object lives only for
        // this one call.
        if (const auto options = LegendOptionsDialog::ask(session_.settings(), this))
            LegendPrinting(session_, messages_).print(this, *options);
    });
    on(exportLegendsPdf, [this] {
        if (const auto options = LegendOptionsDialog::ask(session_.settings(), this))
            LegendPrinting(session_, messages_).exportWithDialog(this, *options);
    });
    on(exitApp, [this] { close(); });
    for (const KeyboardModel& model : keyboardModels()) {
        const int id = model.id;
        // The model id is copied into each lambda so every menu item selects its own model.
        on(model.menuCommand, [this, id] {
            session_.selectModel(id);
            followSession();
        });
    }
    on(configKb, [this] {
        // The session calls ask with the properties it shows; the view repaints only when the edit
        // returns true.
        const auto ask = [this](const KeyboardProperties& shown) {
            return askKeyboardProperties(shown, this);
        };
        if (session_.editKeyboardProperties(view_->portKind(), ask))
            view_->update();
    });
    on(configMr, [this] {
        session_.editCardReaderProperties([this](const CardReaderProperties& shown) {
            return askCardReaderProperties(shown, messages_, this);
        });
    });
    // Reading replaces every key: unsaved work is offered for saving first.
    on(readFromKb, [this] {
        // If saving is declined or fails, saveModified returns false and no read starts.
        if (session_.saveModified())
            view_->readFromKeyboard();
    });
    on(writeIntoKb, [this] { view_->writeIntoKeyboard(); });
    on(writeIntoAllKb, [this] {
        view_->writeIntoAllKeyboards();
        // The panel is shown only when the write produced rows to report.
        if (!view_->allKeyboards().rows().empty())
            allKeyboards_->show();
    });
    on(compareWithKeyboard, [this] { view_->compareWithKeyboard(); });
    connect(view_, &KeyboardView::stateChanged, this, &MainWindow::followState);
    for (const int id : KeyEditCommands::allIds())
        on(id, [this, id] { view_->runEditCommand(id); });
    on(undo, [this] { view_->undo(); });
    on(redo, [this] { view_->redo(); });
    on(copyKey, [this] { view_->copyKey(); });
    on(cutKey, [this] { view_->cutKey(); });
    on(pasteKey, [this] { view_->pasteKey(); });
    connect(view_, &KeyboardView::keyMenuRequested, this, &MainWindow::showKeyMenu);
    connect(view_, &KeyboardView::zoomChanged, this, &MainWindow::followZoom);
    connect(view_, &KeyboardView::zoomedAround, this, &MainWindow::keepUnder);
    connect(view_, &KeyboardView::visibleAreaWanted, this, [this](QRect area) {
        // The margins are half the area plus 8 px, so the whole area and an 8 px border around it
        // scroll into view.
        const QPoint centre = area.center();
        scroller_->ensureVisible(centre.x(), centre.y(), area.width() / 2 + 8,
                                 area.height() / 2 + 8);
    });
    on(keyboardOutput, [this] { view_->showOutputTest(); });
    on(zoomIn, [this] { view_->zoomIn(); });
    on(zoomOut, [this] { view_->zoomOut(); });
    on(actualSize, [this] { view_->actualSize(); });
    // Checkable actions pass their new checked state to the handler.
    on(fitToWindow, [this](bool fit) { view_->setFitToWindow(fit); });
    on(showLabels, [this](bool show) { view_->setShowLabels(show); });
    on(keyLabel, [this] {
        if (session_.editKeyLabel())
            view_->update();
    });
    // Triggering the action, rather than calling the handler directly, also runs followState after
    // it.
    connect(view_, &KeyboardView::keyLabelRequested, actions_.at(keyLabel), &QAction::trigger);
    on(verifyAfterWrite, [this](bool verify) { view_->setVerifyAfterWrite(verify); });
    on(viewToolbar, [this](bool shown) { toolBar_->setVisible(shown); });
    on(viewStatusBar, [this](bool shown) { statusBar()->setVisible(shown); });
    on(compareWithFile, [this] {
        if (!session_.compareWithFile())
            return;
        // Room for the compared texts beside the template's.
        followState();
        resizeDocks({keyTable_}, {keyTable_->naturalWidth()}, Qt::Horizontal);
    });
    on(endComparison, [this] {
        session_.endComparison();
        view_->update();
    });
    on(commandIds::keyTable, [this](bool shown) { keyTable_->setVisible(shown); });
    on(about, [this] { AboutDialog(this).exec(); });
    on(keyWordList, [this] { KeyWordTableDialog(this).exec(); });
}

void MainWindow::followSession() {
    // Qt shows or hides the "[*]" placeholder according to setWindowModified, which followState
    // sets.
    setWindowTitle(QString::fromLocal8Bit(session_.windowTitle("[*]")));
    followState();
    for (const KeyboardModel& model : keyboardModels())
        actions_[model.menuCommand]->setChecked(model.id == session_.doc().modelId());
    view_->update();
}

void MainWindow::followState() {
    setWindowModified(session_.doc().isModified());
    const bool active = view_->transferActive();
    // The stop question has lost its reason.
    if (stopQuestionOpen_ && !active)
        messages_.withdrawQuestion();
    actions_[readFromKb]->setEnabled(!active);
    actions_[writeIntoKb]->setEnabled(!active);
    actions_[writeIntoAllKb]->setEnabled(!active);
    actions_[compareWithKeyboard]->setEnabled(!active);
    // Every command that changes the template is disabled for the whole transfer and enabled again
    // once it ends.
    for (const auto& [id, action] : actions_) {
        if (changesTemplate(id))
            action->setEnabled(!active);
    }
    if (recentMenu_)
        recentMenu_->setEnabled(!session_.recentTemplates().files().empty() && !active);
    actions_[configKb]->setEnabled(keyboardPropertiesEnabled(session_.doc(), active));
    actions_[configMr]->setEnabled(cardReaderPropertiesEnabled(session_.doc(), active));
    for (const int id : KeyEditCommands::allIds())
        actions_[id]->setEnabled(view_->editCommandEnabled(id));
    followHistory(active);
    followZoom();
    actions_[verifyAfterWrite]->setChecked(view_->verifyAfterWrite());
    actions_[showLabels]->setChecked(view_->showLabels());
    keyTable_->setEditable(!active);
    // The session updates its comparison first, so the panel, the table and the End Comparison
    // command all follow the updated state.
    session_.followComparison();
    actions_[endComparison]->setEnabled(session_.comparing());
    comparison_->follow();
    keyTable_->follow(session_.editing().selectedSlot, session_.comparing());
    // The frames of differing keys follow every change while comparing.
    if (session_.comparing())
        view_->update();
    // Runs last, so the note reflects the editing state after every other update.
    showEscapePending();
}

// The note stays while Esc waits for its function key.
void MainWindow::showEscapePending() {
    const QString note =
        QString::fromStdString(translateText("vorn::Messages", TypingEngine::escPendingNote));
    if (session_.editing().escPending)
        statusBar()->showMessage(note);
    else if (statusBar()->currentMessage() == note)
        statusBar()->clearMessage();
}

// Undo and Redo name the step they would apply.
void MainWindow::followHistory(bool transferActive) {
    const UndoStep* toUndo = session_.history().nextUndo();
    const UndoStep* toRedo = session_.history().nextRedo();
    // Undo and Redo need a step to apply and no running transfer.
    actions_[undo]->setEnabled(toUndo && !transferActive);
    actions_[redo]->setEnabled(toRedo && !transferActive);
    actions_[undo]->setStatusTip(
        toUndo ? tr("Undo the last change: %1").arg(QString::fromStdString(toUndo->name))
               : commandText(findCommand(undo)->prompt));
    actions_[redo]->setStatusTip(toRedo ? tr("Redo: %1").arg(QString::fromStdString(toRedo->name))
                                        : commandText(findCommand(redo)->prompt));
}

void MainWindow::showKeyMenu(QPoint globalPos) {
    auto* menu = new QMenu(this);
    // The menu deletes itself once closed; popup() returns at once, without waiting for a choice.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const int id : {copyKey, cutKey, pasteKey, clearKey, undo})
        menu->addAction(actions_.at(id));
    menu->addSeparator();
    menu->addAction(actions_.at(keyLabel));
    menu->popup(globalPos);
}

// A running transfer is ended cleanly first, when the user agrees; then the template's own
// question. A write stopped so while the window stays open leaves the user a warning.
void MainWindow::closeEvent(QCloseEvent* event) {
    // The event is ignored unless the template question at the end agrees, so every other path
    // leaves the window open.
    event->ignore();
    if (view_->transferActive()) {
        const bool writing = !view_->transferReading();
        stopQuestionOpen_ = true;
        // askYesNo blocks while a nested event loop runs, so the transfer can end while the
        // question is open.
        const bool stop = messages_.askYesNo(writing ? stopWriteQuestion : stopReadQuestion);
        stopQuestionOpen_ = false;
        if (!view_->transferActive()) {
            // It ended while the question was open: the window closes as after any end.
            QTimer::singleShot(0, this, [this] { close(); });
            return;
        }
        if (stop)
            view_->stopTransfer([this, writing] {
                const bool cutShort = writing && view_->transferStopped();
                QTimer::singleShot(0, this, [this, cutShort] {
                    // The warning is shown only if the window stays open, e.g. when the user
                    // cancels the save question.
                    if (!close() && cutShort)
                        messages_.showMessage(translatedMessage(partlyWrittenMessage));
                });
            });
        return;
    }
    if (session_.saveModified()) {
        // The window's place is saved only when closing goes ahead.
        keepPlace();
        event->accept();
    }
}

void MainWindow::showInPlace(SettingsStore& settings) {
    // Remembered for keepPlace, which does nothing until showInPlace has been called.
    placeStore_ = &settings;
    namespace place = windowPlacement;
    const std::string geometry = settings.readBytes(place::section, place::geometryEntry);
    const std::string state = settings.readBytes(place::section, place::stateEntry);
    // restoreGeometry returns false for empty or unreadable data, which falls through to the
    // first-start placement.
    if (!geometry.empty() && restoreGeometry(QByteArray::fromStdString(geometry))) {
        restoreState(QByteArray::fromStdString(state));
        show();
        return;
    }
    // First start: a geometry derived from the available screen area and the size hint, then shown
    // maximised.
    setGeometry(place::firstGeometry(screen()->availableGeometry(), sizeHint()));
    showMaximized();
}

void MainWindow::keepPlace() {
    if (!placeStore_)
        return;
    namespace place = windowPlacement;
    placeStore_->writeBytes(place::section, place::geometryEntry, saveGeometry().toStdString());
    placeStore_->writeBytes(place::section, place::stateEntry, saveState().toStdString());
}

// One local file dropped on the window is loaded or imported; never during a transfer.
std::optional<std::string> MainWindow::droppedFile(const QMimeData& data) const {
    const QList<QUrl> urls = data.urls();
    // Several URLs, a remote URL or a running transfer all refuse the drop.
    if (urls.size() != 1 || !urls.front().isLocalFile() || view_->transferActive())
        return std::nullopt;
    // encodeName converts the path to the platform's local 8-bit file name encoding for the
    // session.
    return QFile::encodeName(urls.front().toLocalFile()).toStdString();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // The drag must be accepted here, otherwise no drop event follows.
    if (droppedFile(*event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const auto path = droppedFile(*event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // The questions and messages come after the drop has ended.
    QTimer::singleShot(0, this, [this, file = *path] {
        session_.openDropped(file);
        followState();
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Esc ends a comparison (and only that) where no dialog is open.
    if (event->type() == QEvent::KeyPress && session_.comparing() &&
        watched == static_cast<QObject*>(windowHandle()) && !QApplication::activeModalWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a plain Esc ends the comparison; Esc with any modifier passes on unchanged.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            actions_[endComparison]->trigger();
            // Returning true stops the Esc key event here, so the view never receives it.
            return true;
        }
    }
    // Each key press reaches the window first, then the widgets: count it once.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        std::optional<std::uint32_t> modifiers;
        // Native modifiers are passed on only when the event has a native scan code; otherwise
        // they stay empty and keyPressed gets nullopt.
        if (key->nativeScanCode() != 0)
            modifiers = key->nativeModifiers();
        const LockKeyState before = lockKeys_;
        lockKeys_.keyPressed(lockKeyOf(key->key()), modifiers);
        // The indicators are redrawn only when one of the three lock states actually changed.
        if (before.caps != lockKeys_.caps || before.num != lockKeys_.num ||
            before.scroll != lockKeys_.scroll)
            showLockKeys();
    }
    // Every event, including the key presses counted above, still goes on to its normal handling.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showLockKeys() {
    capsIndicator_->setEnabled(lockKeys_.caps);
    numIndicator_->setEnabled(lockKeys_.num);
    scrollIndicator_->setEnabled(lockKeys_.scroll);
}

} // namespace vorn
