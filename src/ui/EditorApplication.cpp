// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EditorApplication.h"

#include "document/Files.h"
#include "document/ProgramLicence.h"
#include "document/SettingsStore.h"
#include "document/StreamMessages.h"
#include "editor/EditorOptions.h"
#include "editor/EditorSession.h"
#include "ui/ApplicationIcon.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxMessages.h"
#include "ui/WindowDialogs.h"

#include <QBuffer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace vorn {

namespace {

constexpr int exitUsage = 2;

// Set when fallBackToOffscreen chose the platforms.
bool offscreenFallback = false;
// Set while Qt starts its platform: a fatal message then means a platform that cannot be used
// (an unknown -platform), a usage error rather than a crash.
bool startingPlatform = false;

// Qt's own diagnostics are for developers: shown only with VORN_DEBUG set.
void quietMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("VORN_DEBUG"))
        std::cerr << message.toLocal8Bit().constData() << '\n';
    if (type == QtFatalMsg && startingPlatform)
        std::_Exit(exitUsage);
}

std::vector<std::string> argumentsOf(int argc, char** argv) {
    return {argv + std::min(argc, 1), argv + argc};
}

} // namespace

EditorApplication::EditorApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    startingPlatform = false;
    setApplicationName("Vorn");
    setOrganizationName("Vorn");
    setApplicationVersion(VORN_VERSION);
    setDesktopFileName("org.vorn.Vorn");
    setWindowIcon(applicationIcon());
}

// The user who set Qt's own logging rules wants to see what they let through.
void EditorApplication::quietQtMessages() {
    if (!qEnvironmentVariableIsSet("VORN_DEBUG") &&
        !qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
        qInstallMessageHandler(quietMessageHandler);
        startingPlatform = true;
    }
}

void EditorApplication::fallBackToOffscreen() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // X11 first: -display may still name a server.
    qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    offscreenFallback = true;
}

std::vector<std::string> EditorApplication::argumentsFromEnd(int argc, char** argv) {
    const auto end = std::find(argv + std::min(argc, 1), argv + argc, std::string_view("--"));
    return {end, argv + argc};
}

EditorOptions EditorApplication::parseCommandLine(int argc, char** argv,
                                                  const std::vector<std::string>& fromEnd) {
    std::vector<std::string> arguments = argumentsOf(argc, argv);
    arguments.insert(arguments.end(), fromEnd.begin(), fromEnd.end());
    return EditorOptions::parse(arguments, std::getenv("VORN_SIMULATE"));
}

std::optional<int> EditorApplication::answerWithoutWindow(const EditorOptions& options) {
    if (!options.error.empty()) {
        std::cerr << "vorn: " << options.error << "\nTry 'vorn --help'.\n";
        return exitUsage;
    }
    if (options.help) {
        std::cout << EditorOptions::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "vorn " << VORN_VERSION << '\n' << licenceNotice;
        return 0;
    }
    if (!options.screenshot && offscreenFallback && platformName() == "offscreen") {
        std::cerr << "vorn: no display to show the window on"
                     " (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
        return exitUsage;
    }
    return std::nullopt;
}

int EditorApplication::run(const EditorOptions& options) {

    const bool screenshot = options.screenshot.has_value();
    StreamMessages consoleMessages(std::cerr, "vorn", StreamMessages::Form::eachLineNamed);
    MessageBoxMessages boxMessages;
    UserMessages& messages = screenshot ? static_cast<UserMessages&>(consoleMessages) : boxMessages;
    WindowDialogs dialogs;
    // A screenshot reads the user's settings (model, zoom, labels shown) and changes nothing.
    SettingsStore settings(screenshot ? SettingsStore::Access::readOnly
                                      : SettingsStore::Access::readWrite);
    EditorSession session(settings, messages, dialogs);
    MainWindow frame(session, messages);
    boxMessages.setParent(&frame);
    dialogs.setParent(&frame);

    KeyboardView& view = *frame.view();
    std::string error;
    if (!view.connectKeyboard(options.keyboard, error)) {
        std::cerr << "vorn: " << error << '\n';
        return exitUsage;
    }
    const auto detect = [&view] { view.detectKeyboard(); };
    if (screenshot)
        session.setInitialUpdateHook(detect);
    session.start(options.file, options.modelId);

    if (screenshot) {
        // Replaced as a whole: on a full disk the old picture stays and no fragment is left.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!view.renderScreen(LayoutRenderer::screenSize, options.screenshotScale)
                 .save(&buffer, "PNG") ||
            writeFileAtomically(*options.screenshot,
                                std::string_view(png.constData(), png.size()))) {
            std::cerr << "vorn: the screenshot <" << *options.screenshot << "> can't be written\n";
            return exitUsage;
        }
        return 0;
    }
    // The start's keyboard detection waits for the keyboard: it begins once the window's first
    // frame is on the screen. Then the keyboard is watched live, so New and Load need not look
    // for it again.
    bool watching = false;
    const auto startWatching = [&view, &watching, detect] {
        if (std::exchange(watching, true))
            return;
        detect();
        view.watchKeyboard();
    };
    QObject::connect(&view, &KeyboardView::firstPainted, &frame, startWatching,
                     Qt::QueuedConnection);
    // A window that is not drawn (started minimized) finds its keyboard all the same.
    QTimer::singleShot(std::chrono::seconds(2), &frame, startWatching);
    frame.showInPlace(settings);
    return exec();
}

} // namespace vorn
