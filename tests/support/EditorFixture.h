// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/SettingsStore.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorSession.h"
#include "support/RecordedMessages.h"
#include "support/TestFolder.h"

#include <memory>
#include <optional>
#include <string>

namespace vorn::test {

// Answers the editor's dialogs as a test says.
class ScriptedDialogs : public EditorDialogs {
public:
    // Hands back loadPath exactly as the test set it, so an empty optional reaches the editor
    // unchanged.
    std::optional<std::string> chooseTemplateToLoad() override { return loadPath; }
    std::optional<std::string> chooseTemplateToSave(const std::string&) override {
        return savePath;
    }
    // Records whether the editor asked for a file to export to or to import from, so a test can
    // check the direction after the call.
    std::optional<std::string> chooseTextFile(bool exporting) override {
        lastTextExporting = exporting;
        return textPath;
    }
    // Counts every question so a test can tell whether the switch was asked at all; the answer is
    // always confirmModel.
    bool confirmModelSwitch() override {
        ++modelQuestions;
        return confirmModel;
    }
    // Only the caption and label of the latest question are kept, since each call overwrites
    // labelAsked.
    std::optional<std::string> askKeyLabel(const std::string& caption,
                                           const std::string& label) override {
        labelAsked = {caption, label};
        return labelAnswer;
    }

    std::optional<std::string> loadPath;
    std::optional<std::string> savePath;
    std::optional<std::string> textPath;
    bool lastTextExporting = false;
    bool confirmModel = false;
    int modelQuestions = 0;
    std::optional<std::string> labelAnswer;
    std::pair<std::string, std::string> labelAsked;
};

// A session on a test folder of its own (settings store included), with recorded messages.
struct SessionFixture {
    // Members are built in declaration order and destroyed in reverse, so the folder exists before
    // the settings and the session and outlives both.
    TestFolder folder;
    SettingsStore settings;
    RecordedMessages messages;
    ScriptedDialogs dialogs;
    std::unique_ptr<EditorSession> session;

    // Every fixture starts with a session already open, so a test can use it at once.
    SessionFixture() { reopen(); }
    // Builds a new session on the same settings, messages and dialogs, so a test can see what
    // carries over; the new session is built before the old one is released on assignment, so the
    // two exist together for a moment.
    void reopen() {
        session = std::make_unique<EditorSession>(settings, messages, dialogs,
                                                  DocumentPlaces{folder.dir().string(), {}});
    }
};

} // namespace vorn::test
