// Fuzz harness for the settings file reader: arbitrary bytes as a file and as a value.
#include "platform/settingsfile.h"

#include "fuzz/fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace plendor;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Whatever the bytes are, as a string value they come back unchanged from a file line.
    const std::string stored = EncodeSettingsValue(bytes);
    std::string file;
    file.reserve(stored.size() + 8);
    file.append("[s]\nv=").append(stored).append("\n");
    const auto line = SettingsDocument::parse(file);
    FuzzCheck(line.has_value());
    const auto found = line->find("s", "v");
    FuzzCheck(found && DecodeSettingsValue(*found) == bytes);
    (void)DecodeSettingsValue(bytes);
    (void)ParseDecimalInt32(bytes);

    // As a file: a text file is written back as text that reads the same, with the same lines
    // that cannot be read, and a value set in it comes back.
    auto doc = SettingsDocument::parse(bytes);
    if (!doc)
        return 0;
    const std::string text = doc->text();
    const auto again = SettingsDocument::parse(text);
    FuzzCheck(again.has_value() && again->text() == text);
    FuzzCheck(again->unreadableLines() == doc->unreadableLines());
    for (std::string_view name : {"tongue", "sound", "MainForm", "hsa0", "player"}) {
        const auto value = doc->find("common", name);
        FuzzCheck(again->find("common", name) == value);
        if (value)
            (void)DecodeSettingsValue(*value);
    }
    // The value's own text went through a file line above; here only where it goes counts.
    doc->set("common", "fuzz", "1");
    const auto changed = SettingsDocument::parse(doc->text());
    FuzzCheck(changed.has_value() && changed->find("common", "fuzz") == "1");
    // Lines that cannot be read outlive every change.
    FuzzCheck(changed->unreadableLines().size() == doc->unreadableLines().size());
    FuzzCheck(doc->remove("common", "fuzz") && !doc->find("common", "fuzz"));
    return 0;
}
