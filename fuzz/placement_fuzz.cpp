// Fuzz harness for the placement text parser and the restoring of a placement from it.
#include "platform/placement.h"

#include "fuzz/fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace plendor;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PlacementRect desktop{-1280, 0, 1920, 1200};
    const PlacementRect screen{0, 0, 1920, 1080};
    const Placement current{0, kShowNormal, {0, 0, 800, 600}};

    const auto parsed = ParsePlacementText(text);
    const Placement restored = RestoredPlacement(text, current, desktop, screen);
    if (!parsed) {
        FuzzCheck(restored.normal ==
                  RaiseToMinimum(CentredRect(current.normal, screen), kShowNormal));
        return 0;
    }
    FuzzCheck(ParsePlacementText(PlacementText(*parsed)) == parsed);
    FuzzCheck(restored.flags == parsed->flags && restored.showState == parsed->showState);
    // Moved onto the desktop with its size kept, then at most raised to the minimum.
    const PlacementRect moved = ClampOntoDesktop(parsed->normal, desktop);
    FuzzCheck(moved.width() == parsed->normal.width() && moved.height() == parsed->normal.height());
    FuzzCheck(moved.left >= desktop.left && moved.top >= desktop.top);
    FuzzCheck(moved.right <= desktop.right || moved.left == desktop.left);
    FuzzCheck(moved.bottom <= desktop.bottom || moved.top == desktop.top);
    FuzzCheck(restored.normal == RaiseToMinimum(moved, parsed->showState));
    return 0;
}
