// The wanted figures, the reserve bar and the score as the screen shows them.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "core/recognition.h"
#include "field/layout.h"
#include "tests/e2e/xsession.h"

namespace plendor::e2e {

// A part of the screen that looks like more than one thing: the reader stops rather than guess.
class AmbiguousRead : public Failure {
public:
    using Failure::Failure;
};

// Reads a main window whose client area lies at clientRect on the screen. Each part is matched
// pixel for pixel against every picture the game can show there, built from the game's own image
// list at the places its layout gives. A read gives nothing while the part shows none of them (an
// animation step, a window in front) and throws AmbiguousRead when it shows more than one.
class StatusView {
public:
    static constexpr int kGlyphCount = 11;  // the minus sign, then 0 to 9

    explicit StatusView(const QRect& clientRect);

    std::optional<WantedSlots> readWanted(const QImage& screenshot) const;
    // The reserve count the bar's height stands for.
    std::optional<int32_t> readReserve(const QImage& screenshot) const;
    std::optional<int32_t> readScore(const QImage& screenshot) const;

private:
    // A figure's picture in a wanted slot: the inside of the cell, figure 0 for an empty one.
    QImage cellPicture(int32_t slot, int32_t figure) const;
    // The inside of the reserve bar's column for a reserve count.
    QImage columnPicture(int32_t reserve) const;
    // The score digits' area with nothing drawn on it, and one glyph on it at a place.
    QImage blankDigitArea() const;
    QImage glyphPicture(int glyph, int left) const;
    std::optional<int32_t> readWanted(const QImage& screenshot, int32_t slot) const;
    // The score drawn as count glyphs, when the area shows exactly that.
    std::optional<QString> readScoreText(const QImage& screenshot, int count) const;

    QRect client_;
    FieldLayout layout_;
    QImage digits_;
    QImage fieldTile_;
    QImage woodTile_;
    QImage stickH_;
    QImage stickV_;
    std::array<std::vector<QImage>, kWantedSlotCount> cellPictures_;
    std::vector<QImage> columnPictures_;
    QImage blankDigitArea_;
    // By the glyph cell's left edge on the tool bar: the eleven glyphs drawn there.
    std::map<int, std::array<QImage, kGlyphCount>> glyphPictures_;
};

}  // namespace plendor::e2e
