// Fuzz harness: any bytes read as an item list and as items must either be refused with
// ItemFormatError or read completely; what is read must survive writing and reading again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "assets/itemformat.h"

namespace {

void expectRoundTrip(const plendor::ItemRecord& item) {
    std::vector<std::uint8_t> stored;
    plendor::WriteItem(item, stored);
    std::size_t pos = 0;
    const plendor::ItemRecord back = plendor::ReadItem(stored, pos);
    if (pos != stored.size() || back.flags != item.flags || back.payload != item.payload ||
        back.identifier != item.identifier || back.description != item.description) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        for (const auto& item : plendor::ReadItemList(bytes)) {
            expectRoundTrip(item);
        }
    } catch (const plendor::ItemFormatError&) {
    }
    // The same bytes as a run of items, reading on after each one that was whole.
    std::size_t pos = 0;
    try {
        while (pos < size) {
            expectRoundTrip(plendor::ReadItem(bytes, pos));
        }
    } catch (const plendor::ItemFormatError&) {
    }
    return 0;
}
