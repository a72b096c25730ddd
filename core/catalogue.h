// The figure catalogue: the five sticks, width and height of each of the 55 figures.
#pragma once

#include <array>
#include <cstdint>

#include "core/board.h"

namespace plendor {

inline constexpr int32_t kFigureCount = 55;
inline constexpr int32_t kSticksPerFigure = 5;

using FigureShape = std::array<StickPlace, kSticksPerFigure>;

inline constexpr bool isFigureNumber(int32_t figure) {
    return figure >= 1 && figure <= kFigureCount;
}

// Indexed by figure number 1..55; index 0 means "no figure". Each figure is stored in one
// orientation, moved to the top-left corner (smallest lattice column and row 0).
extern const std::array<FigureShape, kFigureCount + 1> FigureSticks;
// Extent in lattice units (largest lattice column and row divided by 2).
extern const std::array<uint8_t, kFigureCount + 1> FigureWidth;
extern const std::array<uint8_t, kFigureCount + 1> FigureHeight;

}  // namespace plendor
