// FieldLayout: every position and size of the main window that follows from its client size.
#include "field/layout.h"

#include <algorithm>

namespace plendor {

FieldLayout ComputeFieldLayout(int32_t width, int32_t height) {
    const int32_t fieldHeight = height - kToolBarHeight;
    const int32_t pitch = std::min(2 * width / 23, 2 * fieldHeight / 16);

    FieldLayout l;
    l.field.Pitch = pitch;
    l.field.HalfPitch = pitch / 2;
    l.field.StickHalfWidth = pitch / 10 - 1;
    l.field.StickHalfLength = l.field.HalfPitch - l.field.StickHalfWidth - 1;
    l.field.FieldLeft = width / 2 - 3 * pitch;
    l.field.FieldTop = (fieldHeight - 7 * pitch) / 2;
    l.PanelCellHeight = 7 * pitch / 5;
    l.PanelCellWidth = (l.PanelCellHeight / 5) * 3;
    l.PanelLeft = pitch / 2;
    l.PanelTop = (fieldHeight - 5 * l.PanelCellHeight) / 2;
    l.SideLeft = width - pitch - pitch / 2;
    l.SideTop = l.field.FieldTop;

    l.titleFontPoints = pitch * 8 / 10;
    l.titleWidth = pitch * 6 / 4;
    l.titleHeight = 7 * pitch;
    l.titleLeft = l.SideLeft - pitch / 4;
    l.titleTop = l.SideTop + kToolBarHeight;

    l.barLeft = l.titleLeft + l.titleWidth * 7 / 8;
    l.barWidth = pitch / 10;
    // The smallest pitch that the reserve bar's height is computed from.
    l.field.Pitch = std::max(pitch, 4);
    return l;
}

}  // namespace plendor
