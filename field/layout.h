// FieldLayout: every position and size of the main window that follows from its client size.
#pragma once

#include <cstdint>

#include "core/board.h"

namespace plendor {

inline constexpr int32_t kToolBarHeight = 60;

struct FieldLayout {
    // Pitch, the stick half-sizes and the board origin. Pitch is raised to 4 when smaller, but
    // only after everything else here was computed from the smaller value.
    FieldGeometry field;
    int32_t PanelLeft = 0;
    int32_t PanelTop = 0;
    int32_t PanelCellWidth = 0;
    int32_t PanelCellHeight = 0;
    int32_t SideLeft = 0;
    int32_t SideTop = 0;

    // TitleLabel, in window client coordinates.
    int32_t titleFontPoints = 0;
    int32_t titleLeft = 0;
    int32_t titleTop = 0;
    int32_t titleWidth = 0;
    int32_t titleHeight = 0;

    // The reserve bar's column; its top and height follow the reserve.
    int32_t barLeft = 0;
    int32_t barWidth = 0;
};

// The layout for a client area of width x height pixels.
FieldLayout ComputeFieldLayout(int32_t width, int32_t height);

// Left edge of the i-th button from the right (0 ExitBtn, 1 RulesBtn, 2 InfoBtn, 3 OptionBtn).
inline constexpr int32_t RightButtonLeft(int32_t clientWidth, int32_t i) {
    return clientWidth - 52 * i - 52;
}

}  // namespace plendor
