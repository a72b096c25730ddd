// The plain text of one high-score row: "score,name", and the strict integer conversion it needs.
#include "scores/highscorerow.h"

namespace plendor {

IntegerConversionError::IntegerConversionError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid integer value"), text_(text) {}

std::optional<int32_t> parseInt32(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Accumulate the magnitude in 64 bits and stop as soon as it leaves the int32 range, so long
    // runs of digits cannot overflow.
    const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : INT32_MAX;
    int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::string formatHighscoreRow(const HighscoreRow& row) {
    return std::to_string(row.score) + "," + row.name;
}

HighscoreRow parseHighscoreRow(std::string_view plain) {
    if (plain.empty())
        return kEmptyRow;
    const auto comma = plain.find(',');
    const std::string_view number = comma == std::string_view::npos ? "" : plain.substr(0, comma);
    const auto score = parseInt32(number);
    if (!score)
        throw IntegerConversionError(number);
    return {std::string(plain.substr(comma + 1)), *score};
}

}  // namespace plendor
