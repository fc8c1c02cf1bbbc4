// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Files.h"
#include "ui/EditorApplication.h"

int main(int argc, char** argv) {
    // A closed standard stream is never mistaken for a file opened later (a screenshot's).
    vorn::holdClosedStandardStreams();
    vorn::EditorApplication::quietQtMessages();
    vorn::EditorApplication::drawThumbnailsOffscreen(argc, argv);
    vorn::EditorApplication::fallBackToOffscreen();
    // Qt takes its standard options (-style, -platform, ...) out of the arguments before "--";
    // the rest of them and everything from "--" on are ours.
    const std::vector<std::string> fromEnd = vorn::EditorApplication::argumentsFromEnd(argc, argv);
    int qtArgc = argc - static_cast<int>(fromEnd.size());
    vorn::EditorApplication app(qtArgc, argv);
    const vorn::EditorOptions options =
        vorn::EditorApplication::parseCommandLine(qtArgc, argv, fromEnd);
    if (const auto status = vorn::EditorApplication::answerWithoutWindow(options))
        return *status;
    return app.run(options);
}
