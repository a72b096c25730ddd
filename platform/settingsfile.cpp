// SettingsDocument: parsing and writing the settings file's text and encoding its values.
#include "platform/settingsfile.h"

#include "platform/textscan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <utility>

namespace plendor {

using textscan::ByteIs;
using textscan::Find;
using textscan::IsUtf8;
using textscan::NotPrintableAscii;
using textscan::ScanTo;
using textscan::SkipUtf8;
using textscan::Utf8SequenceLength;

namespace {

// Lines a set() may add: a blank line, a section header and the value.
constexpr size_t kLinesASetAdds = 3;

bool IsControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// Spaces and tabs. Most bytes are above the space, and pass with one comparison.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t');
}

std::string_view Between(const char* from, const char* to) {
    return std::string_view(from, static_cast<size_t>(to - from));
}

std::string_view TrimmedFront(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view TrimmedBack(std::string_view s) {
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view Trimmed(std::string_view s) {
    return TrimmedBack(TrimmedFront(s));
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || !IsUtf8(name) || Trimmed(name).size() != name.size())
        return false;
    for (char c : name) {
        if (IsControl(c))
            return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

bool IsValidSectionName(std::string_view name) {
    return IsPlainName(name) && name.find(']') == std::string_view::npos;
}

bool IsValidValueName(std::string_view name) {
    return IsPlainName(name) && name.find('=') == std::string_view::npos && name[0] != '[' &&
           name[0] != ';' && name[0] != '#';
}

std::optional<SettingsDocument> SettingsDocument::parse(std::string_view bytes) {
    // Byte order marks of some editors, also repeated: the file is written back without them, so
    // a mark that survived here would become the first and vanish at the next reading, renaming
    // the value of the first line.
    while (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (bytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    SettingsDocument doc;
    // The last line's break, when the file ends without one.
    doc.text_.reserve(bytes.size() + 1);
    doc.text_.append(bytes).push_back('\n');
    doc.lines_.reserve(textscan::Count(bytes.data(), bytes.data() + bytes.size(), '\n') + 1 +
                       kLinesASetAdds);
    char* const begin = doc.text_.data();
    const char* const end = begin + bytes.size();
    // UTF-8 is checked over the whole text at once: no sequence goes over a line break, so the
    // first byte that is not UTF-8 tells the next line that is not.
    const char* notUtf8 = SkipUtf8(begin, end);
    bool anyReadable = false;  // a section or a value
    for (char* from = begin; from < end;) {
        char* const lineBreak = const_cast<char*>(Find(from, end, '\n'));
        // Every carriage return at a line's end goes, so that a rewritten line reads the same.
        char* to = lineBreak;
        while (to != from && to[-1] == '\r')
            --to;
        *to = '\n';
        const bool utf8 = notUtf8 >= to;
        const Line line =
            doc.readLine(static_cast<size_t>(from - begin), static_cast<size_t>(to - from), utf8);
        from = lineBreak + 1;
        if (!utf8)
            notUtf8 = SkipUtf8(std::min<const char*>(from, end), end);
        if (line.kind == Line::Kind::Section || line.kind == Line::Kind::Entry) {
            anyReadable = true;
        } else if (line.kind != Line::Kind::Other) {
            doc.unreadableLines_.push_back(static_cast<int>(doc.lines_.size()) + 1);
        }
        doc.lines_.push_back(line);
    }
    if (!anyReadable && !doc.unreadableLines_.empty())
        return std::nullopt;
    return doc;
}

SettingsDocument::Line SettingsDocument::readLine(size_t at, size_t size, bool utf8) const {
    Line line{Line::Kind::Other, at, size};
    const auto placeOf = [&](std::string_view part) {
        return static_cast<size_t>(part.data() - text_.data());
    };
    const std::string_view content = Trimmed(part(at, size));
    const auto unreadable = [&] {
        line.kind =
            content.starts_with('[') ? Line::Kind::UnreadableSection : Line::Kind::Unreadable;
        return line;
    };
    if (!utf8)
        return unreadable();
    const char* const from = content.data();
    const char* const to = from + content.size();
    if (content.empty() || content[0] == ';' || content[0] == '#') {
        line.kind = Line::Kind::Other;
    } else if (content[0] == '[') {
        // The closing bracket must be another byte than the opening one.
        if (content.size() < 2 || to[-1] != ']')
            return unreadable();
        const std::string_view name = Trimmed(Between(from + 1, to - 1));
        const char* const nameEnd = name.data() + name.size();
        if (name.empty() || Find(name.data(), nameEnd, ']') != nameEnd)
            return unreadable();
        line.kind = Line::Kind::Section;
        line.keyAt = placeOf(name);
        line.keySize = name.size();
    } else {
        const char* const equals = Find(from, to, '=');
        if (equals == to || equals == from)
            return unreadable();
        // The content is trimmed already: the name starts and the stored text ends with it.
        const std::string_view key = TrimmedBack(Between(from, equals));
        const std::string_view stored = TrimmedFront(Between(equals + 1, to));
        line.kind = Line::Kind::Entry;
        line.keyAt = placeOf(key);
        line.keySize = key.size();
        line.storedAt = placeOf(stored);
        line.storedSize = stored.size();
    }
    return line;
}

SettingsDocument::Line SettingsDocument::appendEntry(std::string_view key,
                                                     std::string_view stored) {
    const size_t at = text_.size();
    text_.append(key).append(1, '=').append(stored).append(1, '\n');
    return Line{Line::Kind::Entry,   at,           key.size() + 1 + stored.size(), at, key.size(),
                at + key.size() + 1, stored.size()};
}

std::string SettingsDocument::text() const {
    size_t size = 0;
    for (const Line& line : lines_)
        size += line.size + 1;
    std::string out;
    out.reserve(size);
    // Lines that follow each other in text_ are copied in one piece, with their line breaks.
    const char* run = text_.data();
    size_t runSize = 0;
    for (const Line& line : lines_) {
        const char* const from = text_.data() + line.at;
        if (from != run + runSize) {
            out.append(run, runSize);
            run = from;
            runSize = 0;
        }
        runSize += line.size + 1;
    }
    out.append(run, runSize);
    return out;
}

template <class Visit>
void SettingsDocument::forEachEntry(std::string_view section, std::string_view name,
                                    Visit visit) const {
    bool inSection = false;  // lines before the first section belong to none
    for (const Line& line : lines_) {
        if (line.startsSection()) {
            inSection = line.kind == Line::Kind::Section && SameName(key(line), section);
        } else if (inSection && line.kind == Line::Kind::Entry && SameName(key(line), name)) {
            visit(static_cast<size_t>(&line - lines_.data()));
        }
    }
}

std::optional<std::string> SettingsDocument::find(std::string_view section,
                                                  std::string_view name) const {
    std::optional<std::string> found;
    forEachEntry(section, name, [&](size_t i) {
        if (!found)  // a duplicate further down is shadowed
            found = std::string(part(lines_[i].storedAt, lines_[i].storedSize));
    });
    return found;
}

void SettingsDocument::set(std::string_view section, std::string_view name,
                           std::string_view stored) {
    std::optional<size_t> existing;
    forEachEntry(section, name, [&](size_t i) {
        if (!existing)
            existing = i;
    });
    if (existing) {
        // Keeps the spelling the file already has; copied first, as text_ grows.
        const std::string spelling(key(lines_[*existing]));
        lines_[*existing] = appendEntry(spelling, stored);
        return;
    }
    const Line entry = appendEntry(name, stored);
    // A new value goes after the last entry of the first section of that name.
    std::optional<size_t> insertAt;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.startsSection()) {
            if (insertAt)
                break;
            if (line.kind == Line::Kind::Section && SameName(key(line), section))
                insertAt = i + 1;
        } else if (insertAt && line.kind == Line::Kind::Entry) {
            insertAt = i + 1;
        }
    }
    if (insertAt) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), entry);
        return;
    }
    if (!lines_.empty() && !Trimmed(part(lines_.back().at, lines_.back().size)).empty()) {
        lines_.push_back(Line{Line::Kind::Other, text_.size(), 0});
        text_.push_back('\n');
    }
    const size_t headerAt = text_.size();
    text_.append(1, '[').append(section).append("]\n");
    lines_.push_back(
        Line{Line::Kind::Section, headerAt, section.size() + 2, headerAt + 1, section.size()});
    lines_.push_back(entry);
}

bool SettingsDocument::remove(std::string_view section, std::string_view name) {
    std::vector<size_t> found;
    forEachEntry(section, name, [&](size_t i) { found.push_back(i); });
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    return !found.empty();
}

namespace {

// Bytes a quoted value holds as they are: printable ASCII other than the backslash and the quote.
uint64_t NotQuotedAsIs(uint64_t word) {
    return NotPrintableAscii(word) | ByteIs(word, '\\') | ByteIs(word, '"');
}

// The escapes by a letter, as the byte and its letter; other bytes are escaped in hex.
constexpr std::pair<char, char> kLetterEscapes[] = {
    {'\\', '\\'}, {'"', '"'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};

// For every byte, the letter that escapes it, or 0 when none does.
constexpr std::array<char, 256> kEscapeLetter = [] {
    std::array<char, 256> letters{};
    for (const auto& [byte, letter] : kLetterEscapes)
        letters[static_cast<unsigned char>(byte)] = letter;
    return letters;
}();

// For every letter, the byte it stands for after a backslash, or 0 when it is no escape.
constexpr std::array<char, 256> kEscapedByte = [] {
    std::array<char, 256> bytes{};
    for (const auto& [byte, letter] : kLetterEscapes)
        bytes[static_cast<unsigned char>(letter)] = byte;
    return bytes;
}();

// UTF-8 without control characters.
bool IsPrintableUtf8(std::string_view value) {
    const char* p = value.data();
    const char* const end = p + value.size();
    for (;;) {
        p = ScanTo(p, end, NotPrintableAscii);
        if (p == end)
            return true;
        const size_t length = Utf8SequenceLength(p, end);
        if (length < 2)  // a control character, or no UTF-8
            return false;
        p += length;
    }
}

// Copies [from, to) to out and returns the place after the copy.
char* CopyTo(char* out, const char* from, const char* to) {
    const auto size = static_cast<size_t>(to - from);
    std::memcpy(out, from, size);
    return out + size;
}

}  // namespace

std::string EncodeSettingsValue(std::string_view value) {
    if (IsPrintableUtf8(value) && Trimmed(value).size() == value.size() && !value.starts_with('"'))
        return std::string(value);

    static constexpr char kHex[] = "0123456789ABCDEF";
    // Written in place into room for the longest outcome, every byte in hex, and cut to size.
    std::string encoded(2 + 4 * value.size(), '\0');
    char* out = encoded.data();
    *out++ = '"';
    const char* p = value.data();
    const char* const end = p + value.size();
    for (;;) {
        // A stretch of bytes that need no escape goes over in one piece.
        const char* const stop = ScanTo(p, end, NotQuotedAsIs);
        out = CopyTo(out, p, stop);
        p = stop;
        if (p == end)
            break;
        const auto u = static_cast<unsigned char>(*p);
        if (const char letter = kEscapeLetter[u]) {
            *out++ = '\\';
            *out++ = letter;
            ++p;
        } else if (const size_t length = Utf8SequenceLength(p, end); length >= 2) {
            out = CopyTo(out, p, p + length);
            p += length;
        } else {  // a control character, or a byte that is no UTF-8
            *out++ = '\\';
            *out++ = 'x';
            *out++ = kHex[u >> 4];
            *out++ = kHex[u & 15];
            ++p;
        }
    }
    *out++ = '"';
    encoded.resize(static_cast<size_t>(out - encoded.data()));
    return encoded;
}

std::optional<std::string> DecodeSettingsValue(std::string_view stored) {
    if (!stored.starts_with('"'))
        return std::string(stored);
    if (stored.size() < 2 || !stored.ends_with('"'))
        return std::nullopt;
    const char* p = stored.data() + 1;
    const char* const end = stored.data() + stored.size() - 1;
    // Written in place and cut to size: escapes only shorten the text.
    std::string decoded(static_cast<size_t>(end - p), '\0');
    char* out = decoded.data();
    for (;;) {
        // Plain characters up to the next backslash or quote go over in one piece.
        const char* const stop =
            ScanTo(p, end, [](uint64_t word) { return ByteIs(word, '\\') | ByteIs(word, '"'); });
        out = CopyTo(out, p, stop);
        p = stop;
        if (p == end)
            break;
        // Every quote inside must be escaped.
        if (*p == '"' || ++p == end)
            return std::nullopt;
        const char letter = *p++;
        if (letter == 'x') {
            if (end - p < 2)
                return std::nullopt;
            const int high = HexDigit(p[0]);
            const int low = HexDigit(p[1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            *out++ = static_cast<char>(high * 16 + low);
            p += 2;
        } else if (const char byte = kEscapedByte[static_cast<unsigned char>(letter)]) {
            *out++ = byte;
        } else {
            return std::nullopt;
        }
    }
    decoded.resize(static_cast<size_t>(out - decoded.data()));
    return decoded;
}

std::optional<int32_t> ParseDecimalInt32(std::string_view text) {
    if (text.empty() || text[0] == '+')
        return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace plendor
