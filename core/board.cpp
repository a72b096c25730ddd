// The hit test and the place centres of the play field.
#include "core/board.h"

#include <algorithm>
#include <limits>

namespace plendor {

std::optional<StickPlace> StickPlaceAt(const FieldGeometry& g, int32_t x, int32_t y) {
    // 64-bit arithmetic: any int32 pointer position and any geometry stay exact.
    const int64_t dx = int64_t{x} - g.FieldLeft;
    const int64_t dy = int64_t{y} - g.FieldTop;
    const int64_t p = g.HalfPitch;
    const int64_t t = g.StickHalfWidth;
    const int64_t l = g.StickHalfLength;
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            if (i % 2 == j % 2) {
                continue;
            }
            // Along the stick the rectangle is shorter than the drawn stick by t at each end,
            // across it twice as thick.
            const int64_t along = i % 2 == 1 ? dx - i * p : dy - j * p;
            const int64_t across = i % 2 == 1 ? dy - j * p : dx - i * p;
            if (-l + t <= along && along < l - t && -2 * t <= across && across < 2 * t) {
                return StickPlace{i, j};
            }
        }
    }
    return std::nullopt;
}

PixelPoint PlaceCentre(const FieldGeometry& g, StickPlace place) {
    auto clamp = [](int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    };
    return {clamp(int64_t{g.FieldLeft} + int64_t{place.column} * g.HalfPitch),
            clamp(int64_t{g.FieldTop} + int64_t{place.row} * g.HalfPitch)};
}

}  // namespace plendor
