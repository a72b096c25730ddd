// SettingsStore: the per-user settings file with typed reads and writes of single values.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QSaveFile;

namespace plendor {

class SettingsDocument;

// The section that holds all of the game's values.
inline constexpr char kCommonSection[] = "common";

// A failed read or write of the store; what() is the message shown to the player.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every operation reads the file anew and writes it back at once; nothing is cached, so two
// running copies of the game see each other's values and the copy that writes last wins.
// Writes hold a lock file beside the settings file across read, change and write, and replace
// the file atomically. Strings are UTF-8 and come back byte for byte.
class SettingsStore {
public:
    explicit SettingsStore(QString filePath = defaultPath());
    virtual ~SettingsStore() = default;

    // $XDG_CONFIG_HOME/Morvane/Plendor/V1.ini, with ~/.config when the variable is unset, empty
    // or not an absolute path.
    static QString defaultPath();
    const QString& filePath() const { return path_; }

    // Where the player hears of what the store cannot read; standard error until one is set.
    using ErrorReporter = std::function<void(const std::string& message)>;
    void setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

    // Reads never throw, wherever they happen. A missing file, section or value gives the
    // default; so do a line that cannot be read and a file that is no text. A value whose text
    // is not an integer gives the default of readInteger and readBool. A malformed quoted value
    // gives the default and is reported as "Ungültiger Datentyp für '<name>'".
    bool readBool(std::string_view section, std::string_view name, bool fallback);
    int32_t readInteger(std::string_view section, std::string_view name, int32_t fallback);
    std::string readString(std::string_view section, std::string_view name,
                           std::string_view fallback);
    // Several strings of one section from one reading of the file; the values that cannot be
    // read are told together, in one message.
    std::vector<std::string> readStrings(std::string_view section,
                                         const std::vector<std::string>& names,
                                         std::string_view fallback);

    // Booleans are stored as "1" and "0", integers as decimal text. Throws SettingsError
    // "Erzeugung von Schlüssel <section> misslungen" for a section name the file cannot hold and
    // "Fehler beim Setzen der Daten für '<name>'" when the value cannot be written.
    void writeBool(std::string_view section, std::string_view name, bool value);
    void writeInteger(std::string_view section, std::string_view name, int32_t value);
    void writeString(std::string_view section, std::string_view name, std::string_view value);
    // Several strings of one section in one write: all of them reach the file, or none does.
    void writeStrings(std::string_view section,
                      const std::vector<std::pair<std::string, std::string>>& values);

    // Removes a value; a missing one is no error, and the section is not created.
    void deleteValue(std::string_view section, std::string_view name);

    // Stored values that cannot be read: their distinct messages go to the reporter together, one
    // a line, and the same message only once per run.
    void reportUnreadable(const std::vector<std::string>& messages);
    // Any other failure the player must hear of: the message goes to the reporter every time.
    void reportError(const std::string& message);

    // Once lines that cannot be read or a file that is no text have been met, this gives a
    // message for the player, once per store. Lines that cannot be read are kept as they stand
    // when the file is rewritten; a file that is no text is copied aside
    // (V1.ini.damaged-<date>-<time>) before it is written over.
    std::optional<std::string> takeDamageNotice(bool german);

protected:
    // The last step of a write: moves the finished temporary file over the settings file.
    virtual bool commit(QSaveFile& file);

private:
    // The decoded values, nullopt where missing or unreadable; a message for each value that
    // cannot be read goes to `unreadable`.
    std::vector<std::optional<std::string>> storedValues(std::string_view section,
                                                         const std::vector<std::string>& names,
                                                         std::vector<std::string>& unreadable);
    std::optional<std::string> storedValue(std::string_view section, std::string_view name);
    // Parses the file's bytes and notes any damage for the notice.
    std::optional<SettingsDocument> parseNoting(std::string_view bytes);
    // Reads, changes and rewrites the file under the lock; change returns false to write nothing.
    template <class Change>
    void update(std::string_view name, bool createFile, Change change);
    void keepDamagedFile(std::string_view name);

    enum class Damage { None, UnreadableLines, NoText };

    QString path_;
    ErrorReporter reporter_;
    std::set<std::string> toldUnreadable_;
    Damage damage_ = Damage::None;
    std::vector<int> unreadableLines_;  // of the first reading that met them
    bool noticeGiven_ = false;
};

}  // namespace plendor
