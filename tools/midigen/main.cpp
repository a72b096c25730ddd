// midigen writes the game's background music as Standard MIDI Files.
// Run by hand after changing a piece: `midigen assets/music`; the output is committed.
#include <fstream>
#include <iostream>

#include "tools/midigen/pieces.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: midigen <output folder>\n";
        return 2;
    }
    for (const auto& piece : midigen::composePieces()) {
        const auto bytes = piece.score.file();
        const std::string path = std::string(argv[1]) + "/" + piece.fileName;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "midigen: cannot write " << path << "\n";
            return 1;
        }
        std::cout << path << ": " << bytes.size() << " bytes\n";
    }
    return 0;
}
