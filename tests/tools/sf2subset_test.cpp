// sf2subset on a small soundfont made here: which presets, zones and samples a subset keeps, how
// it points them at each other, and that the file written reads back the same.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "tools/sf2subset/subset.h"

namespace sf2subset {
namespace {

// Builds one zone. An optional key range packs low into the low byte and high into the high byte,
// so 60..127 gives 60 | 127 << 8 = 32572. A filler generator follows, then an optional pointer
// generator. A target of -1 leaves the pointer out, which makes a global zone.
Zone zone(std::uint16_t pointer, int target, int low = -1, int high = -1) {
    Zone z;
    if (low >= 0) {
        z.generators.push_back({kGenKeyRange, static_cast<std::uint16_t>(low | (high << 8))});
    }
    z.generators.push_back({8, 9000});  // any generator that points nowhere
    if (target >= 0) {
        z.generators.push_back({pointer, static_cast<std::uint16_t>(target)});
    }
    // Each zone carries one modulator, so the read-back test has modulators to compare.
    z.modulators.push_back(Modulator{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    return z;
}

Name name(const char* text) {
    // The name is zero-filled first, so the bytes after the text stay NUL and data() reads as a C
    // string.
    Name n{};
    std::memcpy(n.data(), text, std::strlen(text));
    return n;
}

// Presets: piano (bank 0, 0) with a low and a high instrument and a global zone; bass (0, 32);
// a kit (128, 0) whose instrument has one zone per drum key. Samples 2 and 3 are a stereo pair.
SoundFont fixture() {
    SoundFont font;
    font.info = std::string("ifil\4\0\0\0\2\0\1\0", 12);
    font.presets = {
        {name("Piano"),
         0,
         0,
         {},
         {zone(kGenInstrument, -1), zone(kGenInstrument, 0, 0, 59),
          zone(kGenInstrument, 1, 60, 127)}},
        {name("Bass"), 32, 0, {}, {zone(kGenInstrument, 2)}},
        {name("Kit"), 0, 128, {}, {zone(kGenInstrument, 3)}},
    };
    font.instruments = {
        {name("PianoLow"), {zone(kGenSampleId, 0)}},
        {name("PianoHigh"), {zone(kGenSampleId, 2)}},
        {name("Bass"), {zone(kGenSampleId, 1)}},
        {name("Kit"), {zone(kGenSampleId, 4, 37, 37), zone(kGenSampleId, 1, 81, 81)}},
    };
    // Five samples, each made of 10 points valued 100 * s + i followed by 46 zeros. Sample s
    // therefore starts at 56 * s, its loop runs from start + 2 to start + 8, and the data ends up
    // 280 points long.
    for (int s = 0; s < 5; ++s) {
        const auto start = static_cast<std::uint32_t>(font.data.size());
        for (int i = 0; i < 10; ++i) {
            font.data.push_back(static_cast<std::int16_t>(100 * s + i));
        }
        font.data.insert(font.data.end(), 46, 0);
        Sample sample{name(("s" + std::to_string(s)).c_str()),
                      start,
                      start + 10,
                      start + 2,
                      start + 8,
                      22050,
                      60,
                      0,
                      0,
                      1};
        font.samples.push_back(sample);
    }
    font.samples[2].type = 4, font.samples[2].link = 3;  // left, partner 3
    font.samples[3].type = 2, font.samples[3].link = 2;  // right, partner 2
    return font;
}

// Marks the given keys in a zero-initialised Keys. Every key must be a valid index into it.
Keys keys(std::initializer_list<int> played) {
    Keys k{};
    for (int key : played) {
        k[static_cast<std::size_t>(key)] = true;
    }
    return k;
}

// A space follows each name, so one kept Piano reads "Piano ".
std::string names(const std::vector<Preset>& presets) {
    std::string text;
    for (const Preset& p : presets) {
        text += std::string(p.name.data()) + " ";
    }
    return text;
}

TEST(Sf2SubsetTest, KeepsOnlyTheZonesThePlayedKeysReach) {
    struct Case {
        const char* what;
        PresetUse use;
        const char* presets;
        std::size_t pianoZones;  // of the first preset kept
        std::size_t samples;
    };
    // Low keys reach PianoLow and its sample 0 only. Key 72 reaches PianoHigh, whose sample 2 is
    // linked to 3, so two samples are kept. The global zone has no key range and is always kept
    // with Piano, giving 2 zones for one range and 3 for both.
    const Case cases[] = {
        {"low piano keys: global zone and low zone", {{{0, 0}, keys({40, 50})}}, "Piano ", 2, 1},
        {"high piano keys bring the stereo partner", {{{0, 0}, keys({72})}}, "Piano ", 2, 2},
        {"both ranges", {{{0, 0}, keys({40, 72})}}, "Piano ", 3, 3},
        {"a kit keeps the played drum only", {{{128, 0}, keys({81})}}, "Kit ", 1, 1},
        {"a missing kit falls back to kit 0", {{{128, 16}, keys({37})}}, "Kit ", 1, 1},
        {"a missing bank falls back to bank 0", {{{5, 32}, keys({40})}}, "Bass ", 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> missing;
        const SoundFont subset = makeSubset(fixture(), c.use, missing);
        EXPECT_EQ(names(subset.presets), c.presets) << c.what;
        ASSERT_FALSE(subset.presets.empty()) << c.what;
        EXPECT_EQ(subset.presets[0].zones.size(), c.pianoZones) << c.what;
        EXPECT_EQ(subset.samples.size(), c.samples) << c.what;
        EXPECT_TRUE(missing.empty()) << c.what;
    }
}

TEST(Sf2SubsetTest, PointsZonesAtTheKeptItemsAndMovesTheSampleData) {
    std::vector<std::string> missing;
    // Bank 0 has no program 99, so it is reported in missing rather than kept.
    const SoundFont subset =
        makeSubset(fixture(), {{{0, 0}, keys({72})}, {{0, 99}, keys({1})}}, missing);
    EXPECT_EQ(missing, std::vector<std::string>{"bank 0 program 99"});
    ASSERT_EQ(subset.instruments.size(), 1u);
    EXPECT_STREQ(subset.instruments[0].name.data(), "PianoHigh");
    // Zone 1 follows the global zone and now points at instrument 0, the new index of PianoHigh.
    EXPECT_EQ(subset.presets[0].zones[1].target(kGenInstrument), 0);
    EXPECT_EQ(subset.instruments[0].zones[0].target(kGenSampleId), 0);
    // Samples 2 and 3 of the fixture, now 0 and 1, each followed by 46 zero points.
    ASSERT_EQ(subset.samples.size(), 2u);
    // Each kept sample brings its 10 points and its 46 trailing zeros: 2 * 56 points.
    ASSERT_EQ(subset.data.size(), 2u * 56);
    for (std::size_t s = 0; s < 2; ++s) {
        const Sample& sample = subset.samples[s];
        EXPECT_EQ(sample.start, 56 * s);
        EXPECT_EQ(sample.end, sample.start + 10);
        EXPECT_EQ(sample.loopStart, sample.start + 2);
        EXPECT_EQ(sample.loopEnd, sample.start + 8);
        // The stereo pair is renumbered from 2 and 3 to 0 and 1, and each still links to the
        // other.
        EXPECT_EQ(sample.link, 1 - s);
        // Point 9 of the new sample s holds 100 * (s + 2) + 9, the value of the old sample s + 2.
        // This proves the data moved together with its sample.
        EXPECT_EQ(subset.data[sample.start + 9], static_cast<std::int16_t>(100 * (s + 2) + 9));
        EXPECT_EQ(subset.data[sample.end], 0);
    }
}

TEST(Sf2SubsetTest, WrittenFileReadsBackTheSame) {
    const SoundFont font = fixture();
    const SoundFont again = readSoundFont(writeSoundFont(font));
    EXPECT_EQ(again.info, font.info);
    EXPECT_EQ(again.data, font.data);
    ASSERT_EQ(again.presets.size(), font.presets.size());
    for (std::size_t p = 0; p < font.presets.size(); ++p) {
        EXPECT_EQ(again.presets[p].name, font.presets[p].name);
        EXPECT_EQ(again.presets[p].bank, font.presets[p].bank);
        EXPECT_EQ(again.presets[p].program, font.presets[p].program);
        ASSERT_EQ(again.presets[p].zones.size(), font.presets[p].zones.size());
        for (std::size_t z = 0; z < font.presets[p].zones.size(); ++z) {
            EXPECT_EQ(again.presets[p].zones[z].generators.size(),
                      font.presets[p].zones[z].generators.size());
            EXPECT_EQ(again.presets[p].zones[z].modulators, font.presets[p].zones[z].modulators);
        }
    }
    ASSERT_EQ(again.instruments.size(), font.instruments.size());
    // The kit's second zone, for key 81, still points at sample 1 after reading back.
    EXPECT_EQ(again.instruments[3].zones[1].target(kGenSampleId), 1);
    ASSERT_EQ(again.samples.size(), font.samples.size());
    EXPECT_EQ(again.samples[3].link, 2);
    EXPECT_EQ(again.samples[3].type, 2);
    EXPECT_EQ(again.samples[4].loopEnd, font.samples[4].loopEnd);
}

TEST(Sf2SubsetTest, DamagedFilesAreRefused) {
    const std::string good = writeSoundFont(fixture());
    const std::size_t pdta = good.find("pdta");
    std::string badBag = good;  // the first preset's bag index past the bag table
    // The 8 bytes skip the chunk's id and size. Offset 24 into the first preset header is its bag
    // index in the soundfont record layout.
    badBag[good.find("phdr") + 8 + 24] = 99;
    std::string badSample = good;  // the first sample's end past the sample data
    // The added 2 reaches the third little-endian byte of the end field. 0x7F there puts the end
    // at 0x7F0000 or more, far past the 280 points of data.
    badSample[good.find("shdr") + 8 + 24 + 2] = 0x7F;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no soundfont", "RIFF\4\0\0\0WAVE"},
        {"cut off in the record tables", good.substr(0, pdta + 40)},
        {"bag index out of range", badBag},
        {"sample outside the data", badSample},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_THROW(readSoundFont(bytes), std::runtime_error) << what;
    }
}

}  // namespace
}  // namespace sf2subset
