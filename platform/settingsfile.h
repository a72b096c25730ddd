// SettingsDocument: the settings file's text (sections, entries, comments) and its value encoding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plendor {

// The file is kept line by line, so that rewriting one value leaves comments, blank lines and
// unknown sections of a hand-edited file as they were.
class SettingsDocument {
public:
    // Parses the file's bytes. A line that is not UTF-8, or neither blank, a comment (";" or "#"),
    // a section "[name]" nor "name=value", cannot be read: it is skipped when looking values up
    // and kept as it stands in text(). nullopt when the bytes are no text at all: a NUL byte, or
    // lines that cannot be read and not one section or value that can.
    // Blanks around names, values and section names are allowed; UTF-8 byte order marks at the
    // start are skipped; lines may end in LF or CR LF (carriage returns at a line's end are
    // dropped).
    static std::optional<SettingsDocument> parse(std::string_view bytes);

    // The numbers (from 1) of the lines that could not be read when the text was parsed.
    const std::vector<int>& unreadableLines() const { return unreadableLines_; }

    // The file's text: one line per entry, LF line ends, UTF-8.
    std::string text() const;

    // The stored (encoded) text of a value, or nullopt when the section or value is missing.
    // Section and value names compare without regard to ASCII case, like registry names.
    std::optional<std::string> find(std::string_view section, std::string_view name) const;

    // Sets the stored text of a value, adding the value and the section when missing.
    void set(std::string_view section, std::string_view name, std::string_view stored);

    // Removes every entry of that name in that section; true when there was one.
    bool remove(std::string_view section, std::string_view name);

private:
    // A line of the file, as places in text_: the line without its line break, and for a section
    // or a value its name, and for a value its stored text. Places, not copies, so that reading a
    // file costs one string and not one per line.
    struct Line {
        // A line that cannot be read and starts like a section header ends the section before
        // it, so that the values after it are not taken for values of that section. The kinds
        // that start a section come last, so that one comparison tells them.
        enum class Kind : uint8_t { Other, Entry, Unreadable, Section, UnreadableSection };
        Kind kind = Kind::Other;
        size_t at = 0;
        size_t size = 0;
        size_t keyAt = 0;
        size_t keySize = 0;
        size_t storedAt = 0;
        size_t storedSize = 0;

        bool startsSection() const { return kind >= Kind::Section; }
    };
    std::string_view part(size_t at, size_t size) const {
        return std::string_view(text_.data() + at, size);
    }
    std::string_view key(const Line& line) const { return part(line.keyAt, line.keySize); }
    // Reads the line at text_[at], size bytes long; utf8 tells whether those bytes are UTF-8.
    Line readLine(size_t at, size_t size, bool utf8) const;
    // Appends the line "key=stored" to text_. Neither may lie in text_, which may move.
    Line appendEntry(std::string_view key, std::string_view stored);
    // Calls visit(line index) for every entry line named name in a section named section.
    template <class Visit>
    void forEachEntry(std::string_view section, std::string_view name, Visit visit) const;

    // Every line's text is followed by its line break here, so that text() copies whole runs of
    // lines. A changed or added line has its text appended.
    std::string text_;
    std::vector<Line> lines_;
    std::vector<int> unreadableLines_;
};

// The stored text of a string value. Plain text is stored as it is; text that would not come
// back unchanged from a plain line (blanks at either end, a leading quote, control characters,
// bytes that are not UTF-8) is stored in double quotes with backslash escapes.
std::string EncodeSettingsValue(std::string_view value);

// The string a stored text stands for; nullopt for a malformed quoted text.
std::optional<std::string> DecodeSettingsValue(std::string_view stored);

// Strict decimal conversion: an optional minus sign and at least one digit, nothing else (no
// blanks, no plus sign), within 32 bits.
std::optional<int32_t> ParseDecimalInt32(std::string_view text);

// Names the file can hold: not empty, UTF-8 without control characters, no blanks at either end;
// a value name has no "=" and does not start like a section or comment, a section name has no "]".
bool IsValidSectionName(std::string_view name);
bool IsValidValueName(std::string_view name);

}  // namespace plendor
