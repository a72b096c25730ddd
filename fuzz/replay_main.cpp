// Replays every file of a seed corpus through a fuzz harness, so the normal test run covers them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

// The harness linked into this program defines this function, and main calls it once per corpus
// file in place of a fuzzer's own driver.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    // Without any argument there is nothing to replay, so the program exits with 2, a status that
    // a failed read or an empty run (1) never produces.
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS_DIR_OR_FILE...\n";
        return 2;
    }
    int replayed = 0;
    for (int a = 1; a < argc; ++a) {
        std::vector<std::filesystem::path> files;
        // A directory gives only its own regular files, because directory_iterator does not
        // descend into subfolders, and they come in no set order; any other argument is taken as
        // one file.
        if (std::filesystem::is_directory(argv[a])) {
            for (const auto& entry : std::filesystem::directory_iterator(argv[a])) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
        } else {
            files.emplace_back(argv[a]);
        }
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            // A file that cannot be opened stops the whole run with status 1 rather than being
            // skipped.
            if (!in) {
                std::cerr << "cannot read " << file << "\n";
                return 1;
            }
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::cout << "replayed " << replayed << " inputs\n";
    // Replaying nothing, as with an empty directory, also fails, so an empty corpus cannot pass
    // unnoticed.
    return replayed > 0 ? 0 : 1;
}
