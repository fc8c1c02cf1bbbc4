// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SettingsStore.h"

#include "document/Files.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vorn {

namespace {

constexpr auto organization = "Vorn";
constexpr auto application = "Vorn";

QString key(std::string_view section, std::string_view entry) {
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + '/' +
           QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
}

// The settings file's path, found without reading it: QSettings reads its file as it is made,
// so the folder comes from a store that no file stands behind.
std::string settingsFilePath() {
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, ".vorn-no-such-store",
                          "none");
    const std::filesystem::path folder =
        std::filesystem::path(QFile::encodeName(probe.fileName()).toStdString())
            .parent_path()
            .parent_path();
    return (folder / organization / (std::string(application) + ".conf")).string();
}

// More than a store of a few settings ever holds: a larger file is no settings file of ours.
constexpr off_t largestSettingsFile = 1 << 20;

// The settings file may be used when it is missing or a readable regular file of at most 1 MiB.
// Anything else (a FIFO would hang the reader) is ignored, with one warning per run.
bool usable() {
    const std::string path = settingsFilePath();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return true; // missing: every value falls back
    std::string problem;
    if (!S_ISREG(status.st_mode))
        problem = fileErrorText(notRegularFile);
    else if (status.st_size > largestSettingsFile)
        problem = "larger than 1 MiB";
    else if (::access(path.c_str(), R_OK) != 0)
        problem = fileErrorText(errno);
    if (problem.empty())
        return true;
    static bool warned = false;
    if (!std::exchange(warned, true))
        std::cerr << "warning: the settings file " << path << " is ignored: " << problem << '\n';
    return false;
}

} // namespace

int SettingsStore::readInt(std::string_view section, std::string_view entry, int fallback) const {
    if (!usable())
        return fallback;
    const QSettings settings(organization, application);
    bool ok = false;
    const int value = settings.value(key(section, entry)).toInt(&ok);
    return ok ? value : fallback;
}

bool SettingsStore::writable() const {
    return access_ == Access::readWrite && usable();
}

bool SettingsStore::writeInt(std::string_view section, std::string_view entry, int value) {
    if (!writable())
        return access_ == Access::readOnly;
    QSettings settings(organization, application);
    settings.setValue(key(section, entry), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::string SettingsStore::readBytes(std::string_view section, std::string_view entry) const {
    if (!usable())
        return {};
    const QSettings settings(organization, application);
    return settings.value(key(section, entry)).toByteArray().toStdString();
}

bool SettingsStore::writeBytes(std::string_view section, std::string_view entry,
                               std::string_view bytes) {
    if (!writable())
        return access_ == Access::readOnly;
    QSettings settings(organization, application);
    settings.setValue(key(section, entry),
                      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace vorn
