// Window placement keeper logic: the stored placement text and where a restored window goes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plendor {

class SettingsStore;

// A rectangle by its edges in screen coordinates; right and bottom lie just outside it.
struct PlacementRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool operator==(const PlacementRect&) const = default;
};

// Show states as the placement text stores them.
inline constexpr int32_t kShowNormal = 1;
inline constexpr int32_t kShowMinimised = 2;
inline constexpr int32_t kShowMaximised = 3;

struct Placement {
    int32_t flags = 0;
    int32_t showState = kShowNormal;
    PlacementRect normal;  // the outer rectangle of the window in its normal state
    bool operator==(const Placement&) const = default;
};

// Smallest outer size of the main window in its normal state.
inline constexpr int32_t kMinWindowWidth = 640;
inline constexpr int32_t kMinWindowHeight = 480;

// Where the main window's placement is stored.
inline constexpr char kPlacementName[] = "MainForm";

// "200,flags,showstate,left,top,right,bottom".
std::string PlacementText(const Placement& placement);

// The placement in a stored text: seven comma-separated fields (a comma at the very end adds no
// field), the first exactly "200", the others decimal integers. nullopt for anything else, and
// for a rectangle with negative or impossible size (above 65535, the largest X11 window).
std::optional<Placement> ParsePlacementText(std::string_view text);

// Moves a rectangle onto the desktop, size unchanged: off the right edge, then off the bottom
// edge, then off the left edge, then off the top edge, so a rectangle larger than the desktop
// ends up at its left and top edges.
PlacementRect ClampOntoDesktop(PlacementRect rect, PlacementRect desktop);

// The rectangle of the same size centred on the screen (halves truncated toward zero).
PlacementRect CentredRect(PlacementRect rect, PlacementRect screen);

// In the normal show state a window narrower or lower than the minimum grows to it; its left
// and top edges stay.
PlacementRect RaiseToMinimum(PlacementRect rect, int32_t showState);

// The placement a window gets at its first showing from the stored text: the stored placement
// moved onto the desktop (the whole virtual screen), or else the current one centred on the
// screen; either way raised to the minimum size.
Placement RestoredPlacement(std::string_view text, const Placement& current, PlacementRect desktop,
                            PlacementRect screen);

// Loads and restores the main window's placement from section "common" of the store.
Placement LoadPlacement(SettingsStore& store, const Placement& current, PlacementRect desktop,
                        PlacementRect screen);

// Stores the placement and removes the unused values "MainFormColor" and "MainFormFont".
void SavePlacement(SettingsStore& store, const Placement& placement);

}  // namespace plendor
