// Row text of a high-score entry: the strict score conversion, parsing and formatting.
#include "scores/highscorerow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plendor {
namespace {

// parseInt32 takes one optional sign and then ASCII decimal digits, nothing else; leading zeros
// are read past before the range check, so 24 digits ending in 12 still give 12, and nullopt marks
// each reject.
TEST(ParseInt32, AcceptsAndRejects) {
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},
        {"512", 512},
        {"-1", -1},
        {"-0", 0},
        {"+7", 7},  // a sign of either kind, as decimal numbers are written
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},  // out of range is an error, not a wrap or a clamp
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"000000000000000000000012", 12},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {" 5", std::nullopt},  // no blanks, on either side
        {"5 ", std::nullopt},
        {"--5", std::nullopt},
        {"+-5", std::nullopt},
        {"5-", std::nullopt},
        {"0x1A", std::nullopt},  // decimal only
        {"$1A", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"\xd9\xa3", std::nullopt},  // a non-ASCII digit
    };
    // The text is streamed in quotes so a failing blank or empty case is visible in the message.
    for (const auto& c : cases)
        EXPECT_EQ(parseInt32(c.text), c.value) << '"' << c.text << '"';
}

// Text before the first comma is the score and everything after it is the name, commas and blanks
// included; empty text is a missing row and gives the empty row.
TEST(HighscoreRow, ParsesTheFirstCommaOnly) {
    const struct {
        const char* plain;
        HighscoreRow row;
    } cases[] = {
        {"512,Mr. Brain", {"Mr. Brain", 512}},
        {"512,A,B", {"A,B", 512}},
        {"512,", {"", 512}},
        {"0,Mr. Brain", {"Mr. Brain", 0}},
        {"-40,,,", {",,", -40}},
        {"7, lead and trail ", {" lead and trail ", 7}},
        {"3,J\xc3\xbcrgen Gro\xc3\x9f", {"J\xc3\xbcrgen Gro\xc3\x9f", 3}},
        {"", {"Mr. Brain", 0}},  // a missing row
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseHighscoreRow(c.plain), c.row) << c.plain;
}

// The message quotes the score text as found; without a comma that text is empty, so 512 alone
// reports '' rather than '512'.
TEST(HighscoreRow, BadScoreNamesTheOffendingText) {
    const struct {
        const char* plain;
        const char* message;
    } cases[] = {
        {"abc", "'' is not a valid integer value"},  // no comma at all
        {"512", "'' is not a valid integer value"},
        {",Mr. Brain", "'' is not a valid integer value"},
        {"x12,Mr. Brain", "'x12' is not a valid integer value"},
        {" 12,Mr. Brain", "' 12' is not a valid integer value"},
        {"2147483648,big", "'2147483648' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            parseHighscoreRow(c.plain);
            ADD_FAILURE() << "no error for " << c.plain;
        } catch (const IntegerConversionError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// A row is formatted as score, comma, name; reading it back works for any name because the score
// text never holds a comma and parsing splits at the first one.
TEST(HighscoreRow, FormatsAndReadsBack) {
    const HighscoreRow rows[] = {
        {"Mr. Brain", 512}, {"A,B", 512},     {"", 512},
        {"Mr. Brain", 0},   {"x", INT32_MIN}, {",", INT32_MAX},
    };
    EXPECT_EQ(formatHighscoreRow({"A,B", 512}), "512,A,B");
    EXPECT_EQ(formatHighscoreRow({"", -3}), "-3,");
    for (const auto& row : rows)
        EXPECT_EQ(parseHighscoreRow(formatHighscoreRow(row)), row);
}

}  // namespace
}  // namespace plendor
