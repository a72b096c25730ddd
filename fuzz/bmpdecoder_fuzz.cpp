// Fuzz harness: any bytes the BMP decoder takes as one of its kinds must give exactly the image
// Qt's reader gives for them; anything else it must refuse without reading outside the bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/bmpdecoder.h"
#include "fuzz/fuzzcheck.h"
#include "tests/assets/sameimage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const QImage image = plendor::DecodePlainBmp(file);
    if (!image.isNull()) {
        FuzzCheck(plendor::test::SameImage(image, plendor::ReadBmpWithQt(file)));
    }
    return 0;
}
