// Tests of the settings file's text form: lines that cannot be read, value encoding, integer rule.
#include "platform/settingsfile.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace plendor {
namespace {

TEST(SettingsDocumentTest, RepeatedByteOrderMarksAreAllDropped) {
    // Written back without the marks, the text must read the same as before.
    const auto doc = SettingsDocument::parse(
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "c=1\n");
    ASSERT_TRUE(doc.has_value());
    const auto again = SettingsDocument::parse(doc->text());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->text(), doc->text());

    const auto marked = SettingsDocument::parse("\xEF\xBB\xBF\xEF\xBB\xBF[common]\nsound=0\n");
    ASSERT_TRUE(marked.has_value());
    EXPECT_EQ(marked->find("common", "sound"), "0");
}

TEST(SettingsDocumentTest, TellsLinesThatCannotBeReadAndFilesThatAreNoText) {
    const std::vector<int> kAllRead;
    struct Case {
        std::string text;
        std::optional<std::vector<int>> unreadable;  // nullopt: no text at all
    };
    const Case cases[] = {
        {"", kAllRead},
        {"\n\n", kAllRead},
        {"[common]\ntongue=1\n", kAllRead},
        {"[common]\r\ntongue=1\r\n", kAllRead},
        {"[common]\n\n   \n\ttongue = 1 \n", kAllRead},   // stray blank lines and blanks
        {"; note\n# note\n[common]\nsound=0", kAllRead},  // comments, no final line break
        {"\xEF\xBB\xBF[common]\nsound=0\n", kAllRead},    // byte order mark of some editors
        {"orphan=1\n[common]\n", kAllRead},               // a value before any section
        {"[ common ]\nkey=\n", kAllRead},
        {"[common]\nname=a=b\n", kAllRead},
        {"[common]\ntongue\n", std::vector{2}},  // neither section nor name=value
        {"[common]\n=1\n", std::vector{2}},      // no name
        {"[common\nx=1\n", std::vector{1}},
        {"[]\nx=1\n", std::vector{1}},
        {"[a]b]\nx=1\n", std::vector{1}},
        {"[common]\nx=\xFF\xFE\n", std::vector{2}},          // not UTF-8
        {"[common]\nx=\xC0\xAF\ny=1\n", std::vector{2}},     // overlong form
        {"[common]\nx=\xED\xA0\x80\n", std::vector{2}},      // surrogate
        {"[common]\nx=\xF4\x90\x80\x80\n", std::vector{2}},  // above U+10FFFF
        {"[common]\nx=1\ny=\xE2\x82", std::vector{3}},       // cut off at the end
        {"[common]\ntongue=1\nsou\n; x\n\xFF\n", std::vector{3, 5}},
        {std::string("[common]\nx=a\0b\n", 14), std::nullopt},  // NUL byte
        {"\x7F"
         "ELF\x02\x01\x01",
         std::nullopt},  // not one section or value
        {"\xFF\xFE", std::nullopt},
        {"; only a note\ngarbage\n", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto doc = SettingsDocument::parse(c.text);
        ASSERT_EQ(doc.has_value(), c.unreadable.has_value()) << c.text;
        if (doc) {
            EXPECT_EQ(doc->unreadableLines(), *c.unreadable) << c.text;
        }
    }
}

TEST(SettingsDocumentTest, LinesThatCannotBeReadAreSkippedAndKeptAsTheyStand) {
    const std::string text =
        "[common]\ntongue=1\nplayer=J\xF6rg\nsou\r\n[bro\xFFken]\nsound=0\n[common]\nmusic=0\n";
    auto doc = SettingsDocument::parse(text);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->find("common", "tongue"), "1");
    EXPECT_EQ(doc->find("common", "player"), std::nullopt);
    // A section header that cannot be read ends the section before it.
    EXPECT_EQ(doc->find("common", "sound"), std::nullopt);
    EXPECT_EQ(doc->find("common", "music"), "0");
    // Written back, those lines stand as they were (without their carriage returns); new values
    // go to the end of the readable part of the first section.
    doc->set("common", "player", "Ann");
    doc->set("common", "sound", "1");
    EXPECT_EQ(doc->text(),
              "[common]\ntongue=1\nplayer=Ann\nsound=1\nplayer=J\xF6rg\nsou\n[bro\xFFken]\n"
              "sound=0\n[common]\nmusic=0\n");
    const auto again = SettingsDocument::parse(doc->text());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text(), doc->text());
    EXPECT_EQ(again->find("common", "player"), "Ann");
    EXPECT_EQ(again->find("common", "sound"), "1");
}

TEST(SettingsDocumentTest, FindsValuesInTheirSectionOnly) {
    const auto doc = SettingsDocument::parse(
        "orphan=0\n[other]\ntongue=5\n[Common]\nTongue = 1\ntongue=2\n[common]\nsound=0\n");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->find("common", "tongue"), "1");  // names ignore case; the first one counts
    EXPECT_EQ(doc->find("common", "sound"), "0");   // a repeated section is searched too
    EXPECT_EQ(doc->find("other", "tongue"), "5");
    EXPECT_EQ(doc->find("common", "orphan"), std::nullopt);
    EXPECT_EQ(doc->find("missing", "tongue"), std::nullopt);
}

TEST(SettingsDocumentTest, RewrittenTextReadsTheSame) {
    // Extra carriage returns at line ends would otherwise turn into a line break of their own
    // and change the value in front of them once the file is rewritten.
    const auto doc = SettingsDocument::parse("; note\r\r\n[common]\r\nx=a\r\r\ny=b\rc\n");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->find("common", "x"), "a");
    EXPECT_EQ(doc->find("common", "y"), "b\rc");
    const auto again = SettingsDocument::parse(doc->text());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text(), doc->text());
    EXPECT_EQ(again->find("common", "x"), "a");
}

TEST(SettingsDocumentTest, ChangesKeepCommentsAndOtherSections) {
    auto doc = SettingsDocument::parse("; mine\n[common]\nsound=1\n\n[other]\nx=1\n");
    ASSERT_TRUE(doc);
    doc->set("common", "SOUND", "0");
    doc->set("common", "music", "1");
    doc->set("new", "a", "b");
    EXPECT_EQ(doc->text(), "; mine\n[common]\nsound=0\nmusic=1\n\n[other]\nx=1\n\n[new]\na=b\n");
    EXPECT_TRUE(doc->remove("common", "Sound"));
    EXPECT_FALSE(doc->remove("common", "sound"));
    EXPECT_FALSE(doc->remove("absent", "x"));
    EXPECT_EQ(doc->text(), "; mine\n[common]\nmusic=1\n\n[other]\nx=1\n\n[new]\na=b\n");
}

TEST(SettingsDocumentTest, RemoveTakesEveryDuplicateSoNoneComesBack) {
    auto doc = SettingsDocument::parse("[common]\nx=1\nx=2\n[common]\nx=3\n");
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->remove("common", "x"));
    EXPECT_EQ(doc->find("common", "x"), std::nullopt);
}

TEST(SettingsValueTest, AwkwardStringsRoundTripThroughAFileLine) {
    const std::string values[] = {
        "",
        "plain text",
        "512,A,B",
        "  leading and trailing  ",
        "\"quoted\"",
        "\"",
        "a \"b\" c",
        "; not a comment",
        "# nor this",
        "k=v=w",
        "back\\slash\\",
        "\\x41",
        "Größe Übel ß €",
        "𝄞 emoji 😀",
        "line\nbreak\r\nand\ttab",
        "\x01\x1F\x7F",
        std::string("nul\0inside", 10),
        "\xFF\xC3 not utf-8 \xE2\x82",
        "[common]",
    };
    for (const std::string& value : values) {
        const std::string stored = EncodeSettingsValue(value);
        const auto doc = SettingsDocument::parse("[s]\nname = " + stored + " \n");
        ASSERT_TRUE(doc) << stored;
        const auto found = doc->find("s", "name");
        ASSERT_TRUE(found);
        EXPECT_EQ(DecodeSettingsValue(*found), value) << stored;
    }
}

TEST(SettingsValueTest, PlainTextIsStoredAsItIs) {
    EXPECT_EQ(EncodeSettingsValue("512,Mr. Brain"), "512,Mr. Brain");
    EXPECT_EQ(EncodeSettingsValue("Größe"), "Größe");
    EXPECT_EQ(EncodeSettingsValue(" x"), "\" x\"");
    EXPECT_EQ(EncodeSettingsValue("a\nb"), "\"a\\nb\"");
}

TEST(SettingsValueTest, MalformedQuotedTextIsRejected) {
    for (const char* stored :
         {"\"", "\"abc", "\"a\"b\"", "\"\\q\"", "\"\\\"", "\"\\x4\"", "\"\\xG0\"", "\"ab\" tail",
          // A bare quote after an escaped one, and after an escaped backslash.
          "\"\\\"a\"b\"", "\"\\\\\"\""}) {
        EXPECT_EQ(DecodeSettingsValue(stored), std::nullopt) << stored;
    }
    EXPECT_EQ(DecodeSettingsValue("say \"hi\""), "say \"hi\"");  // a quote inside plain text
    EXPECT_EQ(DecodeSettingsValue("\"\\\"\\\"x\\\\\""), "\"\"x\\");
}

TEST(SettingsValueTest, DecimalIntegersAreStrict) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"-1", -1},
        {"2", 2},
        {"007", 7},
        {"-0", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"yes", std::nullopt},
        {"1x", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDecimalInt32(c.text), c.value) << c.text;
}

TEST(SettingsNameTest, NamesTheFileCannotHoldAreRefused) {
    for (const char* name : {"common", "hsa14", "MainFormColor", "Größe", "a b"}) {
        EXPECT_TRUE(IsValidValueName(name)) << name;
        EXPECT_TRUE(IsValidSectionName(name)) << name;
    }
    for (const char* name : {"", " x", "x ", "a\nb", "a=b", "[x", ";x", "#x", "\xFF"}) {
        EXPECT_FALSE(IsValidValueName(name)) << name;
    }
    for (const char* name : {"", " x", "a]b", "a\rb"})
        EXPECT_FALSE(IsValidSectionName(name));
}

}  // namespace
}  // namespace plendor
