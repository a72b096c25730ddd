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

void expectRoundTrip(const plendor::ItemRecord& item) {
    std::vector<std::uint8_t> stored;
    plendor::WriteItem(item, stored);
    std::size_t pos = 0;
    plendor::ItemRecord back;
    std::string error;
    FuzzCheck(plendor::TryReadItem(stored, pos, back, error));
    FuzzCheck(pos == stored.size() && back.flags == item.flags && back.payload == item.payload &&
              back.identifier == item.identifier && back.description == item.description);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    std::vector<plendor::ItemRecord> items;
    if (plendor::TryReadItemList(bytes, items, error)) {
        for (const auto& item : items) {
            expectRoundTrip(item);
        }
    } else {
        FuzzCheck(!error.empty());
    }
    // The same bytes as a run of items, reading on after each one that was whole. A refused item
    // leaves the position where it was.
    std::size_t pos = 0;
    plendor::ItemRecord item;
    while (pos < size) {
        const std::size_t start = pos;
        if (!plendor::TryReadItem(bytes, pos, item, error)) {
            FuzzCheck(pos == start && !error.empty());
            break;
        }
        FuzzCheck(pos > start);
        expectRoundTrip(item);
    }
    return 0;
}
