// Reads and writes the RIFF structure of an SF2 soundfont: INFO, sample data and the nine
// record tables of presets, instruments and samples.
#include "tools/sf2subset/soundfont.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

namespace sf2subset {

namespace {

// Reads size bytes little-endian, as RIFF and SF2 store numbers.
std::uint32_t get(const char* p, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(p[i]);
    }
    return value;
}

// Writes the low size bytes of value, little-endian.
void put(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void fail(const std::string& what) {
    throw std::runtime_error("not a usable SF2 file: " + what);
}

// The chunks of a list body by their four-letter id.
std::map<std::string, std::string> chunks(const std::string& body) {
    std::map<std::string, std::string> found;
    std::size_t at = 0;
    while (at + 8 <= body.size()) {
        const std::string id = body.substr(at, 4);
        const std::uint32_t size = get(body.data() + at + 4, 4);
        // Subtracts from the remaining length so a large size cannot overflow.
        if (size > body.size() - at - 8) {
            fail("chunk " + id + " runs past its list");
        }
        // A LIST is filed under its type, so "LIST" "pdta" is found as "pdta".
        if (id == "LIST" && size >= 4) {
            // A later chunk with the same id replaces an earlier one.
            found[body.substr(at + 8, 4)] = body.substr(at + 12, size - 4);
        } else {
            found[id] = body.substr(at + 8, size);
        }
        // A chunk of odd size is followed by one pad byte that its size does not count.
        at += 8 + size + (size & 1);
    }
    return found;
}

// A record table: count records of the given size, the terminal record included.
struct Table {
    const std::string& bytes;
    std::size_t size;
    // Counts whole records only; table() guarantees the bytes are a non-zero multiple of size.
    std::size_t count() const { return bytes.size() / size; }
    const char* at(std::size_t i) const { return bytes.data() + i * size; }
};

Table table(const std::map<std::string, std::string>& pdta, const char* id, std::size_t size) {
    const auto it = pdta.find(id);
    // At least one record is required, since the terminal record always comes last.
    if (it == pdta.end() || it->second.size() % size != 0 || it->second.size() < size) {
        fail(std::string("record table ") + id + " is missing or damaged");
    }
    return Table{it->second, size};
}

// The zones of the items whose first bags the first column of items gives (at offset bagAt).
std::vector<std::vector<Zone>> zonesOf(const Table& items, std::size_t bagAt, const Table& bags,
                                       const Table& mods, const Table& gens) {
    std::vector<std::vector<Zone>> result;
    // Item i's zones are the bags from its own bag index up to the next item's. The terminal
    // record supplies the end for the last real item, so the result has one entry fewer than the
    // table. Bag indices 0, 2, 5 give item 0 bags 0–1 and item 1 bags 2–4.
    for (std::size_t i = 0; i + 1 < items.count(); ++i) {
        const std::uint32_t first = get(items.at(i) + bagAt, 2);
        const std::uint32_t last = get(items.at(i + 1) + bagAt, 2);
        // last must be below the bag count, because bag b's records end where bag b+1's begin.
        if (first > last || last >= bags.count()) {
            fail("zone indices out of order");
        }
        std::vector<Zone> zones;
        for (std::uint32_t b = first; b < last; ++b) {
            Zone zone;
            const std::uint32_t g0 = get(bags.at(b), 2), g1 = get(bags.at(b + 1), 2);
            const std::uint32_t m0 = get(bags.at(b) + 2, 2), m1 = get(bags.at(b + 1) + 2, 2);
            if (g0 > g1 || g1 >= gens.count() || m0 > m1 || m1 >= mods.count()) {
                fail("generator or modulator indices out of order");
            }
            for (std::uint32_t g = g0; g < g1; ++g) {
                zone.generators.push_back({static_cast<std::uint16_t>(get(gens.at(g), 2)),
                                           static_cast<std::uint16_t>(get(gens.at(g) + 2, 2))});
            }
            for (std::uint32_t m = m0; m < m1; ++m) {
                Modulator mod;
                // Modulator records are kept as their raw 10 bytes.
                std::memcpy(mod.data(), mods.at(m), mod.size());
                zone.modulators.push_back(mod);
            }
            zones.push_back(std::move(zone));
        }
        result.push_back(std::move(zones));
    }
    return result;
}

// Appends the bag, modulator and generator records of the zones; the caller adds the terminals.
struct ZoneWriter {
    std::string bags, mods, gens;
    std::uint32_t bagCount = 0, modCount = 0, genCount = 0;
    void add(const std::vector<Zone>& zones) {
        for (const Zone& zone : zones) {
            // Each bag records how many generators and modulators came before it, which is where
            // its own records begin.
            put(bags, genCount, 2);
            put(bags, modCount, 2);
            ++bagCount;
            for (const Generator& g : zone.generators) {
                put(gens, g.oper, 2);
                put(gens, g.amount, 2);
                ++genCount;
            }
            for (const Modulator& m : zone.modulators) {
                mods.append(m.data(), m.size());
                ++modCount;
            }
        }
    }
    // The final bag holds the totals so that the last zone's records have an end. The zero bytes
    // are the terminal modulator (10) and generator (4).
    void terminate() {
        put(bags, genCount, 2);
        put(bags, modCount, 2);
        mods.append(10, '\0');
        gens.append(4, '\0');
    }
};

std::string chunk(const char* id, const std::string& body) {
    // Writes the id, the little-endian body size, the body, and a pad byte if the size is odd; the
    // size excludes the pad.
    std::string out(id, 4);
    put(out, static_cast<std::uint32_t>(body.size()), 4);
    out += body;
    if (body.size() & 1) {
        out.push_back('\0');
    }
    return out;
}

std::string list(const char* type, const std::string& body) {
    // type must be four characters; it goes at the start of the LIST body.
    return chunk("LIST", type + body);
}

// Copies all 20 bytes, trailing zeros included, so written names keep their fixed width.
std::string name(const Name& n) {
    return std::string(n.data(), n.size());
}

Name terminalName(const char* text) {
    Name n{};
    // Zero-filled beyond text; text must fit in Name.
    std::memcpy(n.data(), text, std::strlen(text));
    return n;
}

}  // namespace

int Zone::target(std::uint16_t pointer) const {
    // SF2 places the instrument or sample generator last in a zone. Returns that generator's
    // amount as an index, or -1 when the zone ends with anything else.
    return !generators.empty() && generators.back().oper == pointer ? generators.back().amount : -1;
}

bool Zone::covers(const std::array<bool, 128>& keys) const {
    for (const Generator& g : generators) {
        if (g.oper == kGenKeyRange) {
            // The low byte is the lowest key and the high byte the highest: 0x3C30 tests keys 48
            // to 60. max() turns an inverted range into an empty one.
            const int low = g.amount & 0xFF, high = std::min(g.amount >> 8, 127);
            return std::any_of(keys.begin() + low, keys.begin() + std::max(low, high + 1),
                               [](bool k) { return k; });
        }
    }
    // A zone with no key range plays on every key.
    return true;
}

SoundFont readSoundFont(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "sfbk") != 0) {
        fail("no RIFF sfbk header");
    }
    // The RIFF size at offset 4 counts from offset 8 and includes "sfbk". It is clipped to the
    // bytes present, then reduced by four for that form type.
    const auto top = chunks(
        bytes.substr(12, std::min<std::size_t>(get(bytes.data() + 4, 4), bytes.size() - 8) - 4));
    if (!top.count("INFO") || !top.count("sdta") || !top.count("pdta")) {
        fail("INFO, sdta or pdta list missing");
    }
    SoundFont font;
    font.info = top.at("INFO");
    const auto sdta = chunks(top.at("sdta"));
    if (sdta.count("sm24")) {
        fail("24-bit samples are not supported");
    }
    if (sdta.count("smpl")) {
        const std::string& smpl = sdta.at("smpl");
        // 16-bit little-endian sample points; an odd trailing byte is dropped.
        font.data.resize(smpl.size() / 2);
        for (std::size_t i = 0; i < font.data.size(); ++i) {
            font.data[i] = static_cast<std::int16_t>(get(smpl.data() + 2 * i, 2));
        }
    }
    const auto pdta = chunks(top.at("pdta"));
    // Record sizes: phdr 38 bytes, bags and generators 4, modulators 10, inst 22, shdr 46.
    const Table phdr = table(pdta, "phdr", 38), pbag = table(pdta, "pbag", 4),
                pmod = table(pdta, "pmod", 10), pgen = table(pdta, "pgen", 4),
                inst = table(pdta, "inst", 22), ibag = table(pdta, "ibag", 4),
                imod = table(pdta, "imod", 10), igen = table(pdta, "igen", 4),
                shdr = table(pdta, "shdr", 46);
    auto presetZones = zonesOf(phdr, 24, pbag, pmod, pgen);
    for (std::size_t i = 0; i < presetZones.size(); ++i) {
        Preset p;
        // A preset record is a 20-byte name, the program at 20, the bank at 22 and the bag index
        // at 24. The 12 bytes from 26 are kept raw as tail.
        std::memcpy(p.name.data(), phdr.at(i), p.name.size());
        p.program = static_cast<std::uint16_t>(get(phdr.at(i) + 20, 2));
        p.bank = static_cast<std::uint16_t>(get(phdr.at(i) + 22, 2));
        std::memcpy(p.tail.data(), phdr.at(i) + 26, p.tail.size());
        p.zones = std::move(presetZones[i]);
        font.presets.push_back(std::move(p));
    }
    auto instrumentZones = zonesOf(inst, 20, ibag, imod, igen);
    for (std::size_t i = 0; i < instrumentZones.size(); ++i) {
        Instrument in;
        std::memcpy(in.name.data(), inst.at(i), in.name.size());
        in.zones = std::move(instrumentZones[i]);
        font.instruments.push_back(std::move(in));
    }
    // Skips the terminal sample header. start and end count sample points, so they are checked
    // against font.data's size.
    for (std::size_t i = 0; i + 1 < shdr.count(); ++i) {
        const char* r = shdr.at(i);
        Sample s;
        std::memcpy(s.name.data(), r, s.name.size());
        s.start = get(r + 20, 4), s.end = get(r + 24, 4);
        s.loopStart = get(r + 28, 4), s.loopEnd = get(r + 32, 4), s.rate = get(r + 36, 4);
        s.pitch = static_cast<std::uint8_t>(r[40]);
        s.correction = static_cast<std::int8_t>(r[41]);
        s.link = static_cast<std::uint16_t>(get(r + 42, 2));
        s.type = static_cast<std::uint16_t>(get(r + 44, 2));
        if (s.start > s.end || s.end > font.data.size()) {
            fail("sample " + name(s.name) + " lies outside the sample data");
        }
        font.samples.push_back(s);
    }
    return font;
}

std::string writeSoundFont(const SoundFont& font) {
    std::string smpl;
    for (std::int16_t point : font.data) {
        put(smpl, static_cast<std::uint16_t>(point), 2);
    }
    std::string phdr, inst, shdr;
    ZoneWriter presetZones, instrumentZones;
    for (const Preset& p : font.presets) {
        phdr += name(p.name);
        put(phdr, p.program, 2);
        put(phdr, p.bank, 2);
        // The bag index is taken before add() appends this preset's zones, so it points at the
        // first of them.
        put(phdr, presetZones.bagCount, 2);
        phdr.append(p.tail.data(), p.tail.size());
        presetZones.add(p.zones);
    }
    phdr += name(terminalName("EOP"));
    // The terminal preset has program and bank zero, a bag index equal to the total and 12 zero
    // tail bytes: 38 bytes in all.
    phdr.append(4, '\0');
    put(phdr, presetZones.bagCount, 2);
    phdr.append(12, '\0');
    presetZones.terminate();
    for (const Instrument& in : font.instruments) {
        inst += name(in.name);
        put(inst, instrumentZones.bagCount, 2);
        instrumentZones.add(in.zones);
    }
    inst += name(terminalName("EOI"));
    // The terminal instrument's bag index is the total, so the last instrument's zones have an
    // end.
    put(inst, instrumentZones.bagCount, 2);
    instrumentZones.terminate();
    for (const Sample& s : font.samples) {
        shdr += name(s.name);
        for (std::uint32_t v : {s.start, s.end, s.loopStart, s.loopEnd, s.rate}) {
            put(shdr, v, 4);
        }
        shdr.push_back(static_cast<char>(s.pitch));
        shdr.push_back(static_cast<char>(s.correction));
        put(shdr, s.link, 2);
        put(shdr, s.type, 2);
    }
    shdr += name(terminalName("EOS"));
    // A 20-byte name plus 26 zeros makes one 46-byte record.
    shdr.append(26, '\0');
    // Generator amounts, including instrument and sample indices, are written as stored. They must
    // therefore already point into font.instruments and font.samples in the order written here.
    const std::string pdta = chunk("phdr", phdr) + chunk("pbag", presetZones.bags) +
                             chunk("pmod", presetZones.mods) + chunk("pgen", presetZones.gens) +
                             chunk("inst", inst) + chunk("ibag", instrumentZones.bags) +
                             chunk("imod", instrumentZones.mods) +
                             chunk("igen", instrumentZones.gens) + chunk("shdr", shdr);
    // smpl is written even when the sample data is empty.
    const std::string body =
        list("INFO", font.info) + list("sdta", chunk("smpl", smpl)) + list("pdta", pdta);
    return chunk("RIFF", "sfbk" + body);
}

}  // namespace sf2subset
