// SPDX-License-Identifier: GPL-3.0-or-later
// One full repaint of the editor screen for the largest model (176 keys, all filled).
#include "document/SettingsStore.h"
#include "document/TemplateDocument.h"
#include "document/UserMessages.h"
#include "view/LayoutRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {

class NoMessages : public vorn::UserMessages {
public:
    void showMessage(std::string_view) override {}
    bool askYesNo(std::string_view) override { return false; }
};

void fullRepaint(benchmark::State& state) {
    vorn::SettingsStore settings;
    NoMessages messages;
    // The document place is a folder that does not exist.
    vorn::TemplateDocument doc(settings, messages, vorn::DocumentPlaces{"/nonexistent", {}}, 2018);
    doc.startNewTemplate();
    for (int key = 0; key < vorn::keyNumberCount; ++key)
        doc.setKeyText(key, key % 2 ? "[F1][Enter]" : "abc");
    // Key 0 gets 100 characters, and the caret is put at index 100, the end of that text, with its
    // column set to 85.
    doc.setKeyText(0, std::string(100, 'x'));
    vorn::EditingState editing;
    editing.caretIndex = 100;
    editing.caretColumn = 85;
    const vorn::LayoutRenderer renderer;
    // The image has the renderer's own screen size, so the paint covers the whole screen.
    QImage image(vorn::LayoutRenderer::screenSize, QImage::Format_RGB32);
    for (auto _ : state) {
        // The painter is made inside the loop, so each iteration begins and ends a paint on the
        // image.
        QPainter painter(&image);
        renderer.paint(painter, doc, editing, vorn::TransferStatus{"USB", false, false, ""},
                       image.rect());
    }
}
BENCHMARK(fullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
