// SPDX-License-Identifier: GPL-3.0-or-later
// From a key event delivered to the view to the repainted view, on the largest model (176
// keys, all filled): the typing rules, then the whole screen drawn again.
#include "document/SettingsStore.h"
#include "document/UserMessages.h"
#include "editor/CommandTable.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorSession.h"
#include "support/PaintCounter.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Shows nothing and answers no to every question, so no prompt can stop a benchmark run.
class NoMessages : public vorn::UserMessages {
public:
    void showMessage(std::string_view) override {}
    bool askYesNo(std::string_view) override { return false; }
};

// Every dialog counts as cancelled: no file or label is returned, and a model switch is declined.
class NoDialogs : public vorn::EditorDialogs {
public:
    std::optional<std::string> chooseTemplateToLoad() override { return {}; }
    std::optional<std::string> chooseTemplateToSave(const std::string&) override { return {}; }
    std::optional<std::string> chooseTextFile(bool) override { return {}; }
    bool confirmModelSwitch() override { return false; }
    std::optional<std::string> askKeyLabel(const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

// The window on the largest model (176 keys, all filled), shown by `show`.
struct FilledWindow {
    // Members are built in the order they are declared. The temporary folder therefore exists
    // before the session takes its path as the document place, and the session exists before the
    // window that refers to it.
    QTemporaryDir folder;
    vorn::SettingsStore settings;
    NoMessages messages;
    NoDialogs dialogs;
    vorn::EditorSession session{settings, messages, dialogs,
                                vorn::DocumentPlaces{folder.path().toStdString(), {}}};
    vorn::MainWindow frame{session, messages};

    FilledWindow() {
        // The session is started before any key text is set, so the texts land in the document it
        // opened.
        session.start(std::nullopt, 2018);
        // Every key number from 0 to keyNumberCount - 1 gets the same text, so every key on the
        // screen has something to draw.
        for (int key = 0; key < vorn::keyNumberCount; ++key)
            session.doc().setKeyText(key, "abc");
    }
    void show() {
        frame.show();
        // Ten rounds of event processing handle the events queued by showing the window before any
        // iteration is timed.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
};

// Letter and Backspace alternate, so every second event follows the letter typed just before it.
void keyToRepaint(benchmark::State& state) {
    FilledWindow window;
    vorn::MainWindow& frame = window.frame;
    std::string error;
    // The view is connected to a simulated keyboard whose memory file is in the temporary folder,
    // with its waits turned off.
    frame.view()->connectKeyboard(
        vorn::KeyboardChoice{
            .simulatorMemoryFiles = {window.folder.filePath("kb.mem").toStdString()},
            .simulatedWaits = false},
        error);
    window.show();
    int paints = 0;
    // The counter is installed as an event filter on the view and adds up the view's paints in
    // `paints`.
    vorn::test::PaintCounter counter(paints);
    frame.view()->installEventFilter(&counter);
    // "a" and Backspace as X11 delivers them (Linux codes 30 and 14, plus 8).
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0x61, 0, "a");
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, 22, 0, 0, "\b");
    bool typeLetter = true;
    for (auto _ : state) {
        // sendEvent delivers the key at once, so the typing rules have run before repaint().
        // repaint() paints immediately rather than scheduling a paint.
        QApplication::sendEvent(frame.view(), typeLetter ? &letter : &backspace);
        frame.view()->repaint();
        typeLetter = !typeLetter;
    }
    // Fewer counted paints than timed iterations means at least one repaint never reached the
    // view, and the run is reported as an error.
    if (paints < static_cast<int>(state.iterations()))
        state.SkipWithError("the view was not repainted for every key");
}
BENCHMARK(keyToRepaint)->Unit(benchmark::kMicrosecond);

// Ctrl+Z and Ctrl+Y of a typing step, through the window's commands, to the repainted view.
void undoRedoToRepaint(benchmark::State& state) {
    FilledWindow window;
    vorn::MainWindow& frame = window.frame;
    window.show();
    // One letter is typed before timing, so there is a typing step for undo to take back.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0x61, 0, "a");
    QApplication::sendEvent(frame.view(), &letter);
    // The actions are looked up by command id and dereferenced directly.
    QAction& undo = *frame.action(vorn::commandIds::undo);
    QAction& redo = *frame.action(vorn::commandIds::redo);
    for (auto _ : state) {
        // Each iteration undoes and then redoes the same step, so the document is back in its
        // typed state at the end of every iteration. There is a repaint after each of the two
        // commands.
        undo.trigger();
        frame.view()->repaint();
        redo.trigger();
        frame.view()->repaint();
    }
    // Two commands are counted per iteration.
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(undoRedoToRepaint)->Unit(benchmark::kMicrosecond);

// The whole view repainted at Fit to Window in a 1600x1000 window.
void fitToWindowRepaint(benchmark::State& state) {
    FilledWindow window;
    vorn::MainWindow& frame = window.frame;
    // Fit to Window is set before the resize and the show, so the scale follows the 1600x1000
    // window.
    frame.view()->setFitToWindow(true);
    frame.resize(1600, 1000);
    window.show();
    // The scale is reported with the results, so the timing can be read against the scale it was
    // drawn at.
    state.counters["scale"] = frame.view()->scale();
    for (auto _ : state)
        frame.view()->repaint();
}
BENCHMARK(fitToWindowRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The platform has to be chosen before the QApplication is constructed. Test mode keeps
    // QStandardPaths away from the user's real locations.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Qt takes its own arguments out when the QApplication is built, and the benchmark library
    // then reads its flags from what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
