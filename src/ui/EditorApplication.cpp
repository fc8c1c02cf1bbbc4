// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EditorApplication.h"

#include "document/Files.h"
#include "document/ProgramLicence.h"
#include "document/SettingsStore.h"
#include "document/StreamMessages.h"
#include "editor/EditorOptions.h"
#include "editor/EditorSession.h"
#include "image/TemplateImage.h"
#include "ui/ApplicationIcon.h"
#include "ui/KeyboardView.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxMessages.h"
#include "ui/WindowDialogs.h"

#include <QBuffer>
#include <QImage>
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

// A thumbnail is drawn only of a whole, sound template: anything else is no template for the
// file manager.
bool isSoundTemplate(const std::string& path) {
    TemplateImage image{};
    const TemplateFileRead read = readTemplateFile(path, image);
    if (read.error) {
        std::cerr << "vorn: " << fileErrorMessage(path, read.error) << '\n';
        return false;
    }
    if (!read.whole() || read.longer) {
        std::cerr << "vorn: " << path << " is no template: it holds "
                  << (read.longer
                          ? "more than " + std::to_string(imageSize)
                          : std::to_string(read.bytes) + ", not " + std::to_string(imageSize))
                  << " bytes\n";
        return false;
    }
    if (const ImageCheck check = validateImage(image); check != ImageCheck::valid) {
        const std::string_view message = imageCheckMessage(check);
        std::cerr << "vorn: " << path << ": " << message.substr(0, message.find('\n')) << '\n';
        return false;
    }
    return true;
}

// The screen scaled to `size` pixels on its longer side: drawn as vectors at that scale when
// it is larger than the screen, smoothed down when smaller.
QImage thumbnailOf(const KeyboardView& view, int size) {
    const QSize screen = LayoutRenderer::screenSize;
    const double scale = std::max(1.0, double(size) / std::max(screen.width(), screen.height()));
    return view.renderScreen(screen, scale)
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Replaced as a whole: on a full disk the old picture stays and no fragment is left.
bool writePng(const QImage& image, const std::string& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") &&
           !writeFileAtomically(path, std::string_view(png.constData(), png.size()));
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

void EditorApplication::drawThumbnailsOffscreen(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--")
            return;
        if (argument == "--thumbnail" || argument.starts_with("--thumbnail=")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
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
    if (!options.screenshot && !options.thumbnail && offscreenFallback &&
        platformName() == "offscreen") {
        std::cerr << "vorn: no display to show the window on"
                     " (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
        return exitUsage;
    }
    return std::nullopt;
}

int EditorApplication::run(const EditorOptions& options) {
    const auto& thumbnail = options.thumbnail;
    if (thumbnail && !isSoundTemplate(thumbnail->in))
        return exitUsage;
    // A screenshot or a thumbnail: drawn into a PNG without a window.
    const bool picture = options.screenshot.has_value() || thumbnail;
    StreamMessages consoleMessages(std::cerr, "vorn", StreamMessages::Form::eachLineNamed);
    MessageBoxMessages boxMessages;
    UserMessages& messages = picture ? static_cast<UserMessages&>(consoleMessages) : boxMessages;
    WindowDialogs dialogs;
    // A picture reads the user's settings (model, zoom, labels shown) and changes nothing.
    SettingsStore settings(picture ? SettingsStore::Access::readOnly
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
    // A thumbnail shows the template alone: no keyboard is looked for.
    if (options.screenshot)
        session.setInitialUpdateHook(detect);
    session.start(thumbnail ? std::optional(thumbnail->in) : options.file, options.modelId);

    if (thumbnail) {
        if (!writePng(thumbnailOf(view, thumbnail->size), thumbnail->out)) {
            std::cerr << "vorn: the thumbnail <" << thumbnail->out << "> can't be written\n";
            return exitUsage;
        }
        return 0;
    }
    if (picture) {
        if (!writePng(view.renderScreen(LayoutRenderer::screenSize, options.screenshotScale),
                      *options.screenshot)) {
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
