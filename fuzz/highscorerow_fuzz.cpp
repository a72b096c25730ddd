// Fuzzes the high-score row parser: any stored text either parses or names the bad score text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "scores/highscorerow.h"
#include "scores/tchiffre.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace plendor;
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const TChiffre scrambler;
    // Any bytes decode to a text of the same length that encodes back to them.
    const std::string decoded = scrambler.Decode(text);
    check(decoded.size() == text.size() && scrambler.Encode(decoded) == text);
    // The text as read from the store, and as it decodes.
    for (const std::string_view plain : {std::string_view(text), std::string_view(decoded)}) {
        try {
            const HighscoreRow row = parseHighscoreRow(plain);
            if (plain.empty()) {
                check(row == kEmptyRow);
                continue;
            }
            // The name is everything after the first comma, and a written row reads back the same.
            check(plain.substr(plain.size() - row.name.size()) == row.name);
            check(parseHighscoreRow(formatHighscoreRow(row)) == row);
        } catch (const IntegerConversionError& e) {
            const auto comma = plain.find(',');
            check(e.text() == (comma == std::string_view::npos ? "" : plain.substr(0, comma)));
            // what() is a C string: a zero byte in the text ends the message there.
            const std::string message = "'" + e.text() + "' is not a valid integer value";
            check(std::string(e.what()) == message.c_str());
        }
    }
    return 0;
}
