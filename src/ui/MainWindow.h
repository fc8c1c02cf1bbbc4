// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/LockKeyState.h"

#include <QMainWindow>
#include <map>
#include <optional>
#include <string>

class QAction;
class QActionGroup;
class QMenu;
class QScrollArea;
class QMimeData;
class QLabel;
class QToolBar;

namespace vorn {

class AllKeyboardsPanel;
class KeyboardView;
class ComparisonPanel;
class KeyTableDock;
class EditorSession;
class SettingsStore;
class UserMessages;

// The main window: menus, toolbar, status bar and the layout view. Menu commands go to the
// editor session; the window only follows what it says (title, checks, enabling).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(EditorSession& session, UserMessages& messages, QWidget* parent = nullptr);

    KeyboardView* view() const { return view_; }
    KeyTableDock* keyTable() const { return keyTable_; }
    ComparisonPanel* comparisonPanel() const { return comparison_; }
    AllKeyboardsPanel* allKeyboardsPanel() const { return allKeyboards_; }
    QToolBar* toolBar() const { return toolBar_; }
    // The action of a command id; nullptr for none.
    QAction* action(int id) const;
    // Shows the window where it was when last closed; the first time maximized, over an
    // un-maximized place that fits the screen. Its place is kept in `settings` on closing.
    void showInPlace(SettingsStore& settings);
    // Title, Keyboard menu check marks and the view, after the session changed.
    void followSession();
    // The title's modified mark and the commands' enabling follow the template and the
    // transfer; while a transfer runs, no command changes the template.
    void followState();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createRecentMenu(QMenu& parent);
    // "50 %" to "400 %", the current step checked.
    void createZoomMenu(QMenu& parent);
    // The status bar's zoom and the zoom menu's check follow the view's factor.
    void followZoom();
    // Scrolls so that `screenPoint` of the drawing is under `viewportPoint` again.
    void keepUnder(QPointF screenPoint, QPoint viewportPoint);
    void fillRecentMenu();
    std::optional<std::string> droppedFile(const QMimeData& data) const;
    void createStatusBar();
    // The key table beside the drawn keyboard; its rows are read only once it is shown.
    void createKeyTable();
    bool editInKeyTable(int slot, const QString& typed);
    void consumeShortcuts();
    void connectCommands();
    void showLockKeys();
    void followHistory(bool transferActive);
    void showEscapePending();
    void showKeyMenu(QPoint globalPos);
    void keepPlace();

    EditorSession& session_;
    UserMessages& messages_;
    KeyboardView* view_;
    QScrollArea* scroller_;
    KeyTableDock* keyTable_ = nullptr;
    ComparisonPanel* comparison_ = nullptr;
    AllKeyboardsPanel* allKeyboards_ = nullptr;
    QLabel* zoomIndicator_ = nullptr;
    QActionGroup* zoomSteps_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    std::map<int, QAction*> actions_;
    QLabel* capsIndicator_ = nullptr;
    QLabel* numIndicator_ = nullptr;
    QLabel* scrollIndicator_ = nullptr;
    LockKeyState lockKeys_;
    SettingsStore* placeStore_ = nullptr;
    bool stopQuestionOpen_ = false; // closing asks whether to stop the transfer
};

} // namespace vorn
