// Window placement keeper logic: placement text, moving onto the desktop, centring, minimum size.
#include "platform/placement.h"

#include "platform/settingsfile.h"
#include "platform/settingsstore.h"

#include <algorithm>
#include <vector>

namespace plendor {

namespace {

// Heads every stored text; ParsePlacementText turns down any text whose first field differs from
// it.
constexpr std::string_view kPlacementTag = "200";
// Largest width or height a parsed rectangle may have; a stored rectangle with either one above it
// is discarded.
constexpr int64_t kMaxWindowExtent = 65535;

// Moves the rectangle by (dx, dy); the callers keep the result within the desktop's range.
PlacementRect Moved(PlacementRect r, int64_t dx, int64_t dy) {
    // The edge and the shift are added in 64 bits and then narrowed back, so the callers must keep
    // the sum within int32.
    const auto shift = [](int32_t edge, int64_t by) { return static_cast<int32_t>(edge + by); };
    return {shift(r.left, dx), shift(r.top, dy), shift(r.right, dx), shift(r.bottom, dy)};
}

}  // namespace

// Example: flags 0, normal state 1 and rectangle (10,20,650,500) give "200,0,1,10,20,650,500".
std::string PlacementText(const Placement& p) {
    std::string text(kPlacementTag);
    for (int32_t field :
         {p.flags, p.showState, p.normal.left, p.normal.top, p.normal.right, p.normal.bottom}) {
        text += ',';
        text += std::to_string(field);
    }
    return text;
}

std::optional<Placement> ParsePlacementText(std::string_view text) {
    std::vector<std::string_view> fields;
    // Splits at each comma. The loop stops once the text is used up, so "a,b," yields two fields,
    // while an empty field between two commas is kept and then fails to parse as a number.
    while (!text.empty()) {
        const size_t comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    if (fields.size() != 7 || fields[0] != kPlacementTag)
        return std::nullopt;
    int32_t numbers[6];
    for (size_t i = 0; i < 6; ++i) {
        const std::optional<int32_t> number = ParseDecimalInt32(fields[i + 1]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    const Placement p{numbers[0], numbers[1], {numbers[2], numbers[3], numbers[4], numbers[5]}};
    // The differences are taken in 64 bits, so edges near the int32 limits cannot overflow the
    // check.
    const int64_t width = int64_t{p.normal.right} - p.normal.left;
    const int64_t height = int64_t{p.normal.bottom} - p.normal.top;
    if (width < 0 || height < 0 || width > kMaxWindowExtent || height > kMaxWindowExtent) {
        return std::nullopt;
    }
    return p;
}

// Example: (-100,0,2000,100) on desktop (0,0,1920,1080) first moves left by 80 to
// (-180,0,1920,100), then right by 180 to (0,0,2100,100).
PlacementRect ClampOntoDesktop(PlacementRect r, PlacementRect desktop) {
    if (r.right > desktop.right)
        r = Moved(r, int64_t{desktop.right} - r.right, 0);
    if (r.bottom > desktop.bottom)
        r = Moved(r, 0, int64_t{desktop.bottom} - r.bottom);
    if (r.left < desktop.left)
        r = Moved(r, int64_t{desktop.left} - r.left, 0);
    if (r.top < desktop.top)
        r = Moved(r, 0, int64_t{desktop.top} - r.top);
    return r;
}

PlacementRect CentredRect(PlacementRect r, PlacementRect screen) {
    // Example: a 640x480 rectangle on screen (0,0,1920,1080) gets left 640 and top 300.
    const int32_t left = screen.left + (screen.width() - r.width()) / 2;
    const int32_t top = screen.top + (screen.height() - r.height()) / 2;
    return Moved(r, int64_t{left} - r.left, int64_t{top} - r.top);
}

PlacementRect RaiseToMinimum(PlacementRect r, int32_t showState) {
    // A minimised or maximised window keeps its stored normal rectangle unchanged.
    if (showState == kShowMinimised || showState == kShowMaximised)
        return r;
    if (r.width() < kMinWindowWidth)
        r.right = r.left + kMinWindowWidth;
    if (r.height() < kMinWindowHeight)
        r.bottom = r.top + kMinWindowHeight;
    return r;
}

Placement RestoredPlacement(std::string_view text, const Placement& current, PlacementRect desktop,
                            PlacementRect screen) {
    Placement result = current;
    if (const std::optional<Placement> stored = ParsePlacementText(text)) {
        // The stored text also replaces flags and showState; when it does not parse, the current
        // values of both are kept.
        result = *stored;
        result.normal = ClampOntoDesktop(stored->normal, desktop);
    } else {
        result.normal = CentredRect(current.normal, screen);
    }
    result.normal = RaiseToMinimum(result.normal, result.showState);
    return result;
}

Placement LoadPlacement(SettingsStore& store, const Placement& current, PlacementRect desktop,
                        PlacementRect screen) {
    // A missing value yields the default, which does not parse, so the window is centred.
    return RestoredPlacement(store.readString(kCommonSection, kPlacementName, ""), current, desktop,
                             screen);
}

void SavePlacement(SettingsStore& store, const Placement& placement) {
    // Held as a std::string so the suffixes of the removed values can be appended.
    const std::string name = kPlacementName;
    store.writeString(kCommonSection, name, PlacementText(placement));
    store.deleteValue(kCommonSection, name + "Color");
    store.deleteValue(kCommonSection, name + "Font");
}

}  // namespace plendor
