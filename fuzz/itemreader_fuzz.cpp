// Fuzz harness: any bytes read as an item list and as items must either be refused with a message
// or read completely; what is read must survive writing and reading again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/itemformat.h"
#include "fuzz/fuzzcheck.h"

namespace {

// The records and buffers of one run, kept for the next: reading and writing into them again
// reuses their memory, so a run does not pay for a fresh allocation per item or per run.
struct Scratch {
    std::vector<plendor::ItemRecord> items;
    plendor::ItemRecord item;
    plendor::ItemRecord back;
    std::vector<std::uint8_t> stored;
    std::string error;
};

void expectRoundTrip(const plendor::ItemRecord& item, Scratch& scratch) {
    scratch.stored.clear();
    plendor::WriteItem(item, scratch.stored);
    std::size_t pos = 0;
    plendor::ItemRecord& back = scratch.back;
    FuzzCheck(plendor::TryReadItem(scratch.stored, pos, back, scratch.error));
    FuzzCheck(pos == scratch.stored.size() && back.flags == item.flags &&
              back.payload == item.payload && back.identifier == item.identifier &&
              back.description == item.description);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scratch scratch;
    const std::span<const std::uint8_t> bytes(data, size);
    std::string& error = scratch.error;
    error.clear();
    if (plendor::TryReadItemList(bytes, scratch.items, error)) {
        for (const auto& item : scratch.items) {
            expectRoundTrip(item, scratch);
        }
    } else {
        FuzzCheck(!error.empty());
    }
    // The same bytes as a run of items, reading on after each one that was whole. A refused item
    // leaves the position where it was.
    std::size_t pos = 0;
    while (pos < size) {
        const std::size_t start = pos;
        error.clear();
        if (!plendor::TryReadItem(bytes, pos, scratch.item, error)) {
            FuzzCheck(pos == start && !error.empty());
            break;
        }
        FuzzCheck(pos > start);
        expectRoundTrip(scratch.item, scratch);
    }
    return 0;
}
