// SPDX-License-Identifier: GPL-3.0-or-later
#include "image/TemplateImage.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vorn::test {
namespace {

struct VornRun {
    int exitCode;
    QString err;
};

// Runs the editor with its settings store in `folder`, on Qt's offscreen platform unless
// `display` names one (empty: none at all).
VornRun runVorn(const TestFolder& folder, const QStringList& arguments,
                std::optional<QString> display = std::nullopt) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (display) {
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.remove("DISPLAY");
        if (!display->isEmpty())
            env.insert("DISPLAY", *display);
    }
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(folder.path("config")));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(folder.dir().string()));
    env.remove("VORN_SIMULATE");
    env.remove("VORN_DEBUG");
    process.setProcessEnvironment(env);
    process.start(VORN_VORN_BINARY, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(Screenshot, DrawsTheViewAsItShowsAfterStart) {
    TestFolder folder;
    const QString simulated = QString::fromStdString(folder.path("simulated.png"));
    const QString unplugged = QString::fromStdString(folder.path("unplugged.png"));
    const QString memory = QString::fromStdString(folder.path("kb.mem"));

    // The user's settings are read, never written, whatever the screenshot loads or chooses.
    const std::string conf = folder.path("config/Vorn/Vorn.conf");
    std::filesystem::create_directories(folder.path("config/Vorn"));
    const std::string settings = "[QenKeyboard]\nZemlat=2016\n";
    TestFolder::write(conf, settings);
    std::filesystem::permissions(conf, std::filesystem::perms::owner_read);
    const QString shop = QString::fromStdString(folder.path("shop.tpl"));
    TestFolder::write(shop.toStdString(), std::string(2048, '\0')); // loaded after a warning
    ASSERT_EQ(
        runVorn(folder, {"--simulate", memory, "--model", "2014", "--screenshot", simulated, shop})
            .exitCode,
        0);

    const VornRun withKeyboard = runVorn(folder, {"--simulate", memory, "--screenshot", simulated});
    EXPECT_EQ(withKeyboard.exitCode, 0);
    EXPECT_EQ(withKeyboard.err, ""); // no noise from Qt, no message
    const QImage image(simulated);
    EXPECT_EQ(image.size(), QSize(750, 420));
    EXPECT_EQ(image.pixelColor(100, 20), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 200), QColor(220, 220, 220));
    EXPECT_EQ(TestFolder::read(conf), settings);
    EXPECT_EQ(std::filesystem::status(conf).permissions(), std::filesystem::perms::owner_read);

    const VornRun without = runVorn(folder, {"--screenshot", unplugged});
    EXPECT_EQ(without.exitCode, 0);
    EXPECT_EQ(without.err, "vorn: There is no VQ series keyboard connected!\n");
    const QRect portName(620, 2, 120, 16);
    EXPECT_NE(QImage(unplugged).copy(portName), image.copy(portName)); // "USB" against "No"
    // The stored model is used: the keys drawn are the same.
    EXPECT_EQ(QImage(unplugged).copy(0, 20, 750, 280), image.copy(0, 20, 750, 280));
}

// A settings file larger than any of ours is not read: one warning, and the defaults.
TEST(Screenshot, IgnoresAHugeSettingsFile) {
    TestFolder folder;
    std::filesystem::create_directories(folder.path("config/Vorn"));
    TestFolder::write(folder.path("config/Vorn/Vorn.conf"),
                      "[QenKeyboard]\nZemlat=2016\n" + std::string(2 << 20, '#'));
    const QString png = QString::fromStdString(folder.path("view.png"));
    const VornRun run = runVorn(folder, {"--screenshot", png});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.count("is ignored: larger than 1 MiB"), 1) << run.err.toStdString();
}

// --scale draws the screen larger as vectors: no enlarged pixels; 1 gives the same file.
TEST(Screenshot, DrawsAtAScale) {
    TestFolder folder;
    const auto png = [&](const char* name) { return QString::fromStdString(folder.path(name)); };
    ASSERT_EQ(runVorn(folder, {"--screenshot", png("plain.png")}).exitCode, 0);
    ASSERT_EQ(runVorn(folder, {"--screenshot", png("one.png"), "--scale", "1"}).exitCode, 0);
    ASSERT_EQ(runVorn(folder, {"--screenshot", png("two.png"), "--scale=2"}).exitCode, 0);
    EXPECT_EQ(TestFolder::read(folder.path("plain.png")), TestFolder::read(folder.path("one.png")));
    const QImage plain(png("plain.png"));
    const QImage twice(png("two.png"));
    ASSERT_EQ(twice.size(), QSize(1500, 840));
    const QImage enlarged =
        plain.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_NE(twice.convertToFormat(enlarged.format()), enlarged);
    EXPECT_EQ(twice.pixelColor(10, 400), plain.pixelColor(5, 200));
}

TEST(Screenshot, UsageErrors) {
    TestFolder folder;
    for (const QStringList& arguments :
         {QStringList{"--model", "2020"}, QStringList{"--bogus"}, QStringList{"a", "b"},
          QStringList{"--simulate-port", "driver"}}) {
        const VornRun run = runVorn(folder, arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("vorn: ")) << run.err.toStdString();
    }
}

// A platform Qt cannot start is a usage error with Qt's list of platforms, not an abort.
TEST(Screenshot, AnUnknownPlatformIsAUsageError) {
    TestFolder folder;
    const QString png = QString::fromStdString(folder.path("view.png"));
    const VornRun run = runVorn(folder, {"-platform", "nosuch", "--screenshot", png});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("offscreen")) << run.err.toStdString(); // the platforms there are
    EXPECT_FALSE(QFile::exists(png));
}

// Qt's standard options are Qt's; ours still work beside them, and after "--" nothing is Qt's.
TEST(Screenshot, TakesQtsStandardOptions) {
    TestFolder folder;
    const QString png = QString::fromStdString(folder.path("view.png"));
    const VornRun styled =
        runVorn(folder, {"-style", "Fusion", "--model=2014", "--screenshot", png});
    EXPECT_EQ(styled.exitCode, 0) << styled.err.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(750, 420));

    // A display that is not there is never tried.
    const VornRun offscreen =
        runVorn(folder, {"-platform", "offscreen", "--screenshot", png}, ":9999");
    EXPECT_EQ(offscreen.exitCode, 0) << offscreen.err.toStdString();

    const VornRun ended = runVorn(folder, {"--screenshot", png, "--", "-style"});
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_TRUE(ended.err.startsWith("vorn: The template file: <-style> can't be read"))
        << ended.err.toStdString();
}

TEST(Screenshot, NeedsNoDisplay) {
    TestFolder folder;
    const QString png = QString::fromStdString(folder.path("view.png"));
    EXPECT_EQ(runVorn(folder, {"--help"}, "").exitCode, 0);
    EXPECT_EQ(runVorn(folder, {"--screenshot", png}, "").exitCode, 0);
    EXPECT_TRUE(QFile::exists(png));
    const VornRun bogus = runVorn(folder, {"-style", "Fusion", "--bogus"}, "");
    EXPECT_EQ(bogus.exitCode, 2);
    EXPECT_TRUE(bogus.err.startsWith("vorn: unknown option --bogus")) << bogus.err.toStdString();
    // The window itself needs one: a message, not Qt's abort.
    const VornRun window = runVorn(folder, {}, "");
    EXPECT_EQ(window.exitCode, 2);
    EXPECT_EQ(window.err.toStdString(), "vorn: no display to show the window on"
                                        " (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
}

// A file manager's thumbnail: the template drawn as the screenshot draws it, scaled to SIZE on
// the longer side; always offscreen, and no keyboard is looked for.
TEST(Thumbnail, DrawsTheTemplatesKeyboardScaled) {
    TestFolder folder;
    const auto path = [&](const char* name) { return QString::fromStdString(folder.path(name)); };
    const TemplateImage image = newTemplateImage(2016);
    TestFolder::write(folder.path("till.tpl"), std::string(image.begin(), image.end()));
    ASSERT_EQ(runVorn(folder, {"--screenshot", path("screen.png"), path("till.tpl")}).exitCode, 0);
    const QImage screen(path("screen.png"));

    struct SizeCase {
        int size;
        QSize image;
    };
    for (const SizeCase& c :
         {SizeCase{750, {750, 420}}, SizeCase{128, {128, 71}}, SizeCase{1500, {1500, 840}}}) {
        SCOPED_TRACE(c.size);
        // A display that is not there is never tried.
        const VornRun run = runVorn(
            folder, {"--thumbnail", path("till.tpl"), path("thumb.png"), QString::number(c.size)},
            ":9999");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        const QImage thumbnail(path("thumb.png"));
        EXPECT_EQ(thumbnail.size(), c.image);
        // The keys as the screenshot draws them (the port name at the top right is not looked
        // for), smoothed down when smaller.
        if (c.size == 750) {
            EXPECT_EQ(thumbnail.copy(0, 20, 750, 280), screen.copy(0, 20, 750, 280));
        } else if (c.size == 128) {
            const QImage smaller =
                screen.scaled(c.image, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_EQ(thumbnail.copy(0, 5, 128, 45), smaller.copy(0, 5, 128, 45));
        }
    }
}

TEST(Thumbnail, NoTemplateNoPicture) {
    TestFolder folder;
    const auto path = [&](const char* name) { return QString::fromStdString(folder.path(name)); };
    TestFolder::write(folder.path("short.tpl"), std::string(100, 'x'));
    TestFolder::write(folder.path("zeros.tpl"), std::string(2048, '\0'));
    TestFolder::write(folder.path("long.tpl"), std::string(4096, '\0'));
    const TemplateImage image = newTemplateImage(2013);
    TestFolder::write(folder.path("good.tpl"), std::string(image.begin(), image.end()));
    struct Case {
        QString in, out;
        QString error;
    };
    const Case cases[] = {
        {path("missing.tpl"), path("a.png"), "missing.tpl: No such file or directory"},
        {path("short.tpl"), path("a.png"),
         "short.tpl is no template: it holds 100, not 2048 bytes"},
        {path("long.tpl"), path("a.png"), "long.tpl is no template: it holds more than 2048 bytes"},
        {path("zeros.tpl"), path("a.png"), "zeros.tpl: The template data file is corrupted !"},
        {path("good.tpl"), path("no/such/folder.png"), "the thumbnail <"},
    };
    for (const Case& c : cases) {
        const VornRun run = runVorn(folder, {"--thumbnail", c.in, c.out, "128"});
        EXPECT_EQ(run.exitCode, 2) << c.in.toStdString();
        EXPECT_TRUE(run.err.startsWith("vorn: ") && run.err.contains(c.error))
            << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(c.out));
    }
}

} // namespace
} // namespace vorn::test
