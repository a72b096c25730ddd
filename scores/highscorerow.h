// The plain text of one high-score row: "score,name", and the strict integer conversion it needs.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plendor {

// A text that should have been a whole number; the message names the text.
class IntegerConversionError : public std::runtime_error {
public:
    explicit IntegerConversionError(std::string_view text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A signed decimal 32-bit integer: an optional '-' or '+', then one or more digits 0-9, nothing
// else (no blanks); values outside the int32 range do not convert.
std::optional<int32_t> parseInt32(std::string_view text);

struct HighscoreRow {
    std::string name;
    int32_t score = 0;
    bool operator==(const HighscoreRow&) const = default;
};

// The row an empty or missing stored value stands for.
inline const HighscoreRow kEmptyRow{"Mr. Brain", 0};

// The score in decimal, a comma, then the name as it is (it may hold commas itself).
std::string formatHighscoreRow(const HighscoreRow& row);

// An empty text is the empty row; otherwise the name is everything after the first comma and the
// score the text before it. Throws IntegerConversionError when that text does not convert (an
// empty text when there is no comma at all).
HighscoreRow parseHighscoreRow(std::string_view plain);

}  // namespace plendor
