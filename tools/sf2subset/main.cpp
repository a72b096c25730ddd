// sf2subset writes a soundfont holding only what the given MIDI pieces play, so the game's
// synthesiser loads a fraction of the General MIDI soundfont:
// `sf2subset out.sf2 font.sf2 piece.mid...`
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "tools/sf2subset/subset.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Written beside the target and renamed over it, so a build never leaves half a file.
void writeFile(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + temporary);
        }
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: sf2subset <out.sf2> <font.sf2> <piece.mid>...\n";
        return 2;
    }
    try {
        sf2subset::PresetUse use;
        for (int i = 3; i < argc; ++i) {
            try {
                sf2subset::addPieceUse(readFile(argv[i]), use);
            } catch (const std::runtime_error& e) {
                throw std::runtime_error(std::string(argv[i]) + ": " + e.what());
            }
        }
        const sf2subset::SoundFont font = sf2subset::readSoundFont(readFile(argv[2]));
        std::vector<std::string> missing;
        const sf2subset::SoundFont subset = sf2subset::makeSubset(font, use, missing);
        for (const std::string& preset : missing) {
            std::cerr << "sf2subset: " << argv[2] << " has no preset for " << preset << "\n";
        }
        const std::string bytes = sf2subset::writeSoundFont(subset);
        writeFile(argv[1], bytes);
        std::cout << argv[1] << ": " << subset.presets.size() << " presets, "
                  << subset.instruments.size() << " instruments, " << subset.samples.size()
                  << " samples, " << bytes.size() << " bytes\n";
    } catch (const std::exception& e) {
        std::cerr << "sf2subset: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
