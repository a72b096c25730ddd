// The board of stick places, the play-field geometry and the hit test that maps pixels to places.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace plendor {

inline constexpr int32_t kBoardSize = 15;

// Board[column][row]: 0 empty, 1 a stick. Only stick places (column and row of different parity)
// ever hold anything; lattice points and square centres stay 0.
using Board = std::array<std::array<int32_t, kBoardSize>, kBoardSize>;

struct StickPlace {
    int32_t column = 0;
    int32_t row = 0;
    friend bool operator==(const StickPlace&, const StickPlace&) = default;
};

inline constexpr bool isOnBoard(int32_t column, int32_t row) {
    return column >= 0 && column < kBoardSize && row >= 0 && row < kBoardSize;
}

// An index on the board whose column and row differ in parity: odd column horizontal, even
// column vertical.
inline constexpr bool isStickPlace(int32_t column, int32_t row) {
    return isOnBoard(column, row) && column % 2 != row % 2;
}

// The pixel values of the play field that the hit test and the place centres depend on.
struct FieldGeometry {
    int32_t Pitch = 0;
    int32_t HalfPitch = 0;
    int32_t StickHalfWidth = 0;
    int32_t StickHalfLength = 0;
    int32_t FieldLeft = 0;
    int32_t FieldTop = 0;

    // The derived values follow from the pitch as the layout computes them.
    static constexpr FieldGeometry fromPitch(int32_t pitch, int32_t fieldLeft, int32_t fieldTop) {
        const int32_t half = pitch / 2;
        const int32_t halfWidth = pitch / 10 - 1;
        return {pitch, half, halfWidth, half - halfWidth - 1, fieldLeft, fieldTop};
    }
};

struct PixelPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// The stick place whose hit rectangle holds (x, y), if any. Does not look at any board.
std::optional<StickPlace> StickPlaceAt(const FieldGeometry& geometry, int32_t x, int32_t y);

// The pixel at the centre of a board index; computed in 64 bits and saturated to int32.
PixelPoint PlaceCentre(const FieldGeometry& geometry, StickPlace place);

}  // namespace plendor
