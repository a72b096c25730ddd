// SettingsDocument: parsing and writing the settings file's text and encoding its values.
#include "platform/settingsfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace plendor {

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when none starts there
// (overlong forms, surrogates and code points above U+10FFFF are not well-formed).
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

// True when the eight bytes at s[i] are all ASCII; most text is, and is checked a word at a time.
bool EightAsciiAt(std::string_view s, size_t i) {
    uint64_t word;
    std::memcpy(&word, s.data() + i, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

bool IsUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        if (s.size() - i >= 8 && EightAsciiAt(s, i)) {
            i += 8;
            continue;
        }
        const size_t length = Utf8SequenceLength(s, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

bool IsControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// Printable ASCII other than the backslash and the quote: bytes a quoted value holds as they are.
constexpr std::array<bool, 256> kQuotedAsIs = [] {
    std::array<bool, 256> asIs{};
    for (int c = 0x20; c < 0x7F; ++c)
        asIs[c] = c != '\\' && c != '"';
    return asIs;
}();

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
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
    size_t lineCount = 1;
    for (size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1))
        ++lineCount;
    doc.lines_.reserve(lineCount);
    bool anyReadable = false;  // a section or a value
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Every carriage return at a line's end goes, so that a rewritten line reads the same.
        while (text.ends_with('\r'))
            text.remove_suffix(1);

        Line line = readLine(text);
        if (line.kind == Line::Kind::Section || line.kind == Line::Kind::Entry) {
            anyReadable = true;
        } else if (line.kind != Line::Kind::Other) {
            doc.unreadableLines_.push_back(static_cast<int>(doc.lines_.size()) + 1);
        }
        doc.lines_.push_back(std::move(line));
    }
    if (!anyReadable && !doc.unreadableLines_.empty())
        return std::nullopt;
    return doc;
}

SettingsDocument::Line SettingsDocument::readLine(std::string_view text) {
    Line line;
    line.text = std::string(text);
    // The parts found below are views into text, whose places are those in line.text.
    const auto placeOf = [&](std::string_view part) {
        return static_cast<size_t>(part.data() - text.data());
    };
    const std::string_view content = Trimmed(text);
    const auto unreadable = [&] {
        line.kind =
            content.starts_with('[') ? Line::Kind::UnreadableSection : Line::Kind::Unreadable;
        return line;
    };
    if (!IsUtf8(text))
        return unreadable();
    if (content.empty() || content[0] == ';' || content[0] == '#') {
        line.kind = Line::Kind::Other;
    } else if (content[0] == '[') {
        if (content.size() < 2 || !content.ends_with(']'))
            return unreadable();
        const std::string_view name = Trimmed(content.substr(1, content.size() - 2));
        if (name.empty() || name.find(']') != std::string_view::npos)
            return unreadable();
        line.kind = Line::Kind::Section;
        line.keyAt = placeOf(name);
        line.keySize = name.size();
    } else {
        const size_t equals = content.find('=');
        if (equals == std::string_view::npos || equals == 0)
            return unreadable();
        const std::string_view key = Trimmed(content.substr(0, equals));
        const std::string_view stored = Trimmed(content.substr(equals + 1));
        line.kind = Line::Kind::Entry;
        line.keyAt = placeOf(key);
        line.keySize = key.size();
        line.storedAt = placeOf(stored);
        line.storedSize = stored.size();
    }
    return line;
}

SettingsDocument::Line SettingsDocument::entryLine(std::string_view key, std::string_view stored) {
    Line line{Line::Kind::Entry, {}, 0, key.size(), key.size() + 1, stored.size()};
    line.text.reserve(key.size() + 1 + stored.size());
    line.text.append(key).append("=").append(stored);
    return line;
}

std::string SettingsDocument::text() const {
    size_t size = 0;
    for (const Line& line : lines_)
        size += line.text.size() + 1;
    std::string out;
    out.reserve(size);
    for (const Line& line : lines_) {
        out += line.text;
        out += '\n';
    }
    return out;
}

template <class Visit>
void SettingsDocument::forEachEntry(std::string_view section, std::string_view name,
                                    Visit visit) const {
    bool inSection = false;  // lines before the first section belong to none
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Line::Kind::Section) {
            inSection = SameName(line.key(), section);
        } else if (line.kind == Line::Kind::UnreadableSection) {
            inSection = false;
        } else if (inSection && line.kind == Line::Kind::Entry && SameName(line.key(), name)) {
            visit(i);
        }
    }
}

std::optional<std::string> SettingsDocument::find(std::string_view section,
                                                  std::string_view name) const {
    std::optional<std::string> found;
    forEachEntry(section, name, [&](size_t i) {
        if (!found)
            found = std::string(lines_[i].stored());  // a duplicate further down is shadowed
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
        // Keeps the spelling the file already has.
        lines_[*existing] = entryLine(lines_[*existing].key(), stored);
        return;
    }
    Line entry = entryLine(name, stored);
    // A new value goes after the last entry of the first section of that name.
    std::optional<size_t> insertAt;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Line::Kind::Section || line.kind == Line::Kind::UnreadableSection) {
            if (insertAt)
                break;
            if (line.kind == Line::Kind::Section && SameName(line.key(), section))
                insertAt = i + 1;
        } else if (insertAt && line.kind == Line::Kind::Entry) {
            insertAt = i + 1;
        }
    }
    if (insertAt) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(entry));
        return;
    }
    if (!lines_.empty() && !Trimmed(lines_.back().text).empty())
        lines_.push_back(Line{});
    // Appended piece by piece: GCC 12 warns falsely about "[" + std::string at -O3.
    std::string header = "[";
    header.append(section).append("]");
    lines_.push_back(Line{Line::Kind::Section, std::move(header), 1, section.size()});
    lines_.push_back(std::move(entry));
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

// UTF-8 without control characters.
bool IsPrintableUtf8(std::string_view value) {
    for (size_t i = 0; i < value.size();) {
        const auto u = static_cast<unsigned char>(value[i]);
        if (u < 0x80 && IsControl(value[i]))
            return false;
        const size_t length = u < 0x80 ? 1 : Utf8SequenceLength(value, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

}  // namespace

std::string EncodeSettingsValue(std::string_view value) {
    if (IsPrintableUtf8(value) && Trimmed(value).size() == value.size() && !value.starts_with('"'))
        return std::string(value);

    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() + 2);  // a text that needs few escapes grows only once
    out += '"';
    for (size_t i = 0; i < value.size();) {
        // A stretch of bytes that need no escape goes over in one piece.
        const size_t from = i;
        while (i < value.size() && kQuotedAsIs[static_cast<unsigned char>(value[i])])
            ++i;
        if (i > from)
            out.append(value.substr(from, i - from));
        if (i == value.size())
            break;
        const char c = value[i];
        const size_t length = Utf8SequenceLength(value, i);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (length == 0 || IsControl(c)) {
            const auto u = static_cast<unsigned char>(c);
            const char escape[] = {'\\', 'x', kHex[u >> 4], kHex[u & 15]};
            out.append(escape, sizeof escape);
        } else {
            out.append(value.substr(i, length));
            i += length;
            continue;
        }
        ++i;
    }
    out += '"';
    return out;
}

std::optional<std::string> DecodeSettingsValue(std::string_view stored) {
    if (!stored.starts_with('"'))
        return std::string(stored);
    if (stored.size() < 2 || !stored.ends_with('"'))
        return std::nullopt;
    const std::string_view body = stored.substr(1, stored.size() - 2);
    std::string out;
    out.reserve(body.size());  // escapes only shorten the text
    // Every quote in the body must be escaped: the first one not yet passed must come right after
    // a backslash.
    size_t quote = body.find('"');
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\') {
            // Plain characters up to the next backslash go over in one piece.
            const size_t slash = std::min(body.find('\\', i), body.size());
            if (quote < slash)
                return std::nullopt;  // a quote that is neither escaped nor the last
            out.append(body.substr(i, slash - i));
            i = slash;
            if (i == body.size())
                break;
        }
        if (++i == body.size())
            return std::nullopt;
        if (quote == i)
            quote = body.find('"', i + 1);
        switch (body[i]) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                if (i + 2 >= body.size())
                    return std::nullopt;
                const int high = HexDigit(body[i + 1]);
                const int low = HexDigit(body[i + 2]);
                if (high < 0 || low < 0)
                    return std::nullopt;
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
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
