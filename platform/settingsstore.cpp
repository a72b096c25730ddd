// SettingsStore: file access, locking and the value encodings of the settings file.
#include "platform/settingsstore.h"

#include "platform/settingsfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace plendor {

namespace {

// How long a write waits for another copy of the game to finish its own. A write takes
// milliseconds, so a lock older than a few seconds was left by a copy that died while writing,
// possibly before it could note its process id in the lock file.
constexpr int kLockTimeoutMs = 15000;
// The stale time is shorter than the wait, so a write blocked by a lock left by a copy that died
// can take that lock over within one wait.
constexpr int kStaleLockMs = 5000;

// Every failure of a write ends here with the same message, whatever step failed. Being noreturn,
// it can stand as an if's only branch.
[[noreturn]] void ThrowSetError(std::string_view name) {
    throw SettingsError("Fehler beim Setzen der Daten für '" + std::string(name) + "'");
}

// Missing and Unreadable must differ: update writes over a missing file but refuses one it could
// not read.
enum class FileState { Missing, Unreadable, Read };

FileState ReadWholeFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.exists())
        return FileState::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileState::Unreadable;
    bytes = file.readAll();
    // The error is checked after readAll, so a file that opens but fails partway counts as
    // Unreadable rather than as a shorter text.
    return file.error() == QFileDevice::NoError ? FileState::Read : FileState::Unreadable;
}

// No copy is made. parse copies the bytes into the document's own text, so the document does not
// depend on this array.
std::string_view View(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

SettingsStore::SettingsStore(QString filePath) : path_(std::move(filePath)) {}

QString SettingsStore::defaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Example: XDG_CONFIG_HOME set to "cfg" is relative, so the path becomes the home directory's
    // .config/Morvane/Plendor/V1.ini.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + "/.config";
    return base + "/Morvane/Plendor/V1.ini";
}

std::optional<SettingsDocument> SettingsStore::parseNoting(std::string_view bytes) {
    std::optional<SettingsDocument> doc = SettingsDocument::parse(bytes);
    if (!doc) {
        damage_ = Damage::NoText;
    } else if (!doc->unreadableLines().empty() && damage_ == Damage::None) {
        damage_ = Damage::UnreadableLines;
        unreadableLines_ = doc->unreadableLines();
    }
    return doc;
}

std::vector<std::optional<std::string>> SettingsStore::storedValues(
    std::string_view section, const std::vector<std::string>& names,
    std::vector<std::string>& unreadable) {
    // There is always one slot per name. A missing or unreadable file, or one that is no text,
    // leaves every slot nullopt and adds no message.
    std::vector<std::optional<std::string>> values(names.size());
    QByteArray bytes;
    if (ReadWholeFile(path_, bytes) != FileState::Read)
        return values;
    const std::optional<SettingsDocument> doc = parseNoting(View(bytes));
    if (!doc)
        return values;
    for (size_t k = 0; k < names.size(); ++k) {
        if (const std::optional<std::string> stored = doc->find(section, names[k])) {
            // A value that fails to decode stays nullopt, so callers give its fallback, and its
            // message is collected.
            values[k] = DecodeSettingsValue(*stored);
            if (!values[k])
                unreadable.push_back("Ungültiger Datentyp für '" + names[k] + "'");
        }
    }
    return values;
}

std::optional<std::string> SettingsStore::storedValue(std::string_view section,
                                                      std::string_view name) {
    std::vector<std::string> unreadable;
    // storedValues returns one slot per name, so front() exists for this single name.
    std::optional<std::string> value =
        std::move(storedValues(section, {std::string(name)}, unreadable).front());
    reportUnreadable(unreadable);
    return value;
}

std::vector<std::string> SettingsStore::readStrings(std::string_view section,
                                                    const std::vector<std::string>& names,
                                                    std::string_view fallback) {
    std::vector<std::string> unreadable;
    std::vector<std::string> values;
    for (std::optional<std::string>& value : storedValues(section, names, unreadable))
        values.push_back(std::move(value).value_or(std::string(fallback)));
    reportUnreadable(unreadable);
    return values;
}

void SettingsStore::reportUnreadable(const std::vector<std::string>& messages) {
    std::string joined;
    for (size_t k = 0; k < messages.size(); ++k) {
        // Keeps the first of equal messages and their order: ["a", "b", "a"] joins to "a\nb".
        if (std::find(messages.begin(), messages.begin() + k, messages[k]) ==
            messages.begin() + k) {
            joined += (joined.empty() ? "" : "\n") + messages[k];
        }
    }
    // The joined text is the key, so an unchanged set of messages is told once. A different
    // combination is told again, even if it repeats a message already told.
    if (!joined.empty() && toldUnreadable_.insert(joined).second)
        reportError(joined);
}

void SettingsStore::reportError(const std::string& message) {
    // An empty reporter sends the message to standard error.
    if (reporter_) {
        reporter_(message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

// Any nonzero integer reads true ("2" too). Text that is no integer, such as "yes", gives the
// fallback.
bool SettingsStore::readBool(std::string_view section, std::string_view name, bool fallback) {
    return readInteger(section, name, fallback ? 1 : 0) != 0;
}

int32_t SettingsStore::readInteger(std::string_view section, std::string_view name,
                                   int32_t fallback) {
    const std::optional<std::string> value = storedValue(section, name);
    if (!value)
        return fallback;
    // "+5", " 5" and numbers beyond 32 bits are rejected and give the fallback.
    return ParseDecimalInt32(*value).value_or(fallback);
}

std::string SettingsStore::readString(std::string_view section, std::string_view name,
                                      std::string_view fallback) {
    return storedValue(section, name).value_or(std::string(fallback));
}

void SettingsStore::writeBool(std::string_view section, std::string_view name, bool value) {
    // Routed through writeString, so names are checked and the value encoded the same way for
    // every type.
    writeString(section, name, value ? "1" : "0");
}

void SettingsStore::writeInteger(std::string_view section, std::string_view name, int32_t value) {
    writeString(section, name, std::to_string(value));
}

void SettingsStore::writeString(std::string_view section, std::string_view name,
                                std::string_view value) {
    // The section is checked before the name, so for two bad names the section's error is the one
    // thrown.
    if (!IsValidSectionName(section)) {
        throw SettingsError("Erzeugung von Schlüssel " + std::string(section) + " misslungen");
    }
    if (!IsValidValueName(name))
        ThrowSetError(name);
    const std::string stored = EncodeSettingsValue(value);
    update(name, true, [&](SettingsDocument& doc) {
        doc.set(section, name, stored);
        return true;
    });
}

void SettingsStore::writeStrings(std::string_view section,
                                 const std::vector<std::pair<std::string, std::string>>& values) {
    // An empty list returns before the section is checked: nothing is thrown and the file is left
    // untouched.
    if (values.empty()) {
        return;
    }
    if (!IsValidSectionName(section)) {
        throw SettingsError("Erzeugung von Schlüssel " + std::string(section) + " misslungen");
    }
    // Every name is checked, and every value encoded, before update runs, so one bad name throws
    // with nothing written. The views point into values, which outlives the update.
    std::vector<std::pair<std::string_view, std::string>> stored;
    for (const auto& [name, value] : values) {
        if (!IsValidValueName(name))
            ThrowSetError(name);
        stored.emplace_back(name, EncodeSettingsValue(value));
    }
    // The first name serves only for the error message of a failed write.
    update(values.front().first, true, [&](SettingsDocument& doc) {
        for (const auto& [name, value] : stored) {
            doc.set(section, name, value);
        }
        return true;
    });
}

void SettingsStore::deleteValue(std::string_view section, std::string_view name) {
    // Deleting never throws for a bad name: such a value cannot be in the file.
    if (!IsValidSectionName(section) || !IsValidValueName(name))
        return;  // cannot be stored
    // remove returns false when nothing matched, so update writes nothing.
    update(name, false, [&](SettingsDocument& doc) { return doc.remove(section, name); });
}

template <class Change>
void SettingsStore::update(std::string_view name, bool createFile, Change change) {
    // Deleting from a missing file creates neither the directory nor the lock.
    if (!createFile && !QFileInfo::exists(path_))
        return;
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        ThrowSetError(name);
    // The lock is held from here to the end of the function, across the read, the change and the
    // write, and is released on a throw as well.
    QLockFile lock(path_ + ".lock");
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockTimeoutMs))
        ThrowSetError(name);

    QByteArray bytes;
    const FileState state = ReadWholeFile(path_, bytes);
    // Writing over a file that could not be read would lose everything in it.
    if (state == FileState::Unreadable)
        ThrowSetError(name);
    // A missing file leaves bytes empty, and parsing empty bytes gives an empty document, not
    // nullopt, so a first write starts from nothing.
    std::optional<SettingsDocument> doc = parseNoting(View(bytes));
    if (!doc) {
        if (!createFile)
            return;  // nothing of a damaged file can be deleted
        // The backup is made before the empty document replaces the damaged text; if the copy
        // fails, the throw comes before anything is written.
        keepDamagedFile(name);
        doc.emplace();
    }
    if (!change(*doc))
        return;

    const std::string text = doc->text();
    // QSaveFile writes to a temporary file, and commit moves it over the settings file. Cancelling
    // on any failure discards the temporary file and leaves the old file as it was.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !commit(file)) {
        file.cancelWriting();
        ThrowSetError(name);
    }
}

// Virtual, so a derived store can replace the last step; update treats false like any failed
// write.
bool SettingsStore::commit(QSaveFile& file) {
    return file.commit();
}

void SettingsStore::keepDamagedFile(std::string_view name) {
    const QString base =
        path_ + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString target = base;
    // Timestamps have one-second steps, so a second backup within the same second becomes base-1,
    // then base-2.
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = base + "-" + QString::number(n);
    if (!QFile::copy(path_, target))
        ThrowSetError(name);
}

std::optional<std::string> SettingsStore::takeDamageNotice(bool german) {
    // The notice is given once per store: damage met after the notice was taken is not told again.
    if (damage_ == Damage::None || noticeGiven_)
        return std::nullopt;
    noticeGiven_ = true;
    const std::string path = path_.toStdString();
    if (damage_ == Damage::NoText) {
        if (german) {
            return "Die Einstellungsdatei " + path +
                   " ist beschädigt. Es gelten die Standardwerte; die Datei wird beim nächsten "
                   "Speichern als Sicherung daneben aufbewahrt.";
        }
        return "The settings file " + path +
               " is damaged. Default settings are used; the file is kept beside the new one as "
               "a backup when settings are next saved.";
    }
    // The first few line numbers are enough to find them in an editor.
    constexpr size_t kLinesNamed = 10;
    std::string lines;
    // Example: with twelve unreadable lines, the first ten numbers are listed, followed by ", …".
    for (size_t k = 0; k < std::min(unreadableLines_.size(), kLinesNamed); ++k)
        lines += (k == 0 ? "" : ", ") + std::to_string(unreadableLines_[k]);
    if (unreadableLines_.size() > kLinesNamed)
        lines += ", …";
    if (german) {
        return "In der Einstellungsdatei " + path + " sind Zeilen nicht lesbar (Zeile " + lines +
               "). Sie werden übergangen und beim Speichern unverändert behalten.";
    }
    return "The settings file " + path + " has lines that cannot be read (line " + lines +
           "). They are skipped, and kept as they stand when settings are saved.";
}

}  // namespace plendor
