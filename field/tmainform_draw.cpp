// Tmainform: drawing the play field, the wanted figures, the reserve bar and the score.
#include <QLabel>

#include "core/catalogue.h"
#include "field/playfield.h"
#include "field/tmainform.h"
#include "widgets/tpanelfill.h"

namespace plendor {

namespace {

// The score strip erased before each redraw is kDigitAreaWidth wide from x0. Glyphs are kGlyphCell
// apart on the sheet and on screen, each kGlyphWidth wide. The sheet's top row (y 0) holds the
// pictures and the row at y kGlyphHeight holds their masks.
constexpr int kDigitAreaWidth = 100;
constexpr int kDigitTop = 22;
constexpr int kGlyphWidth = 19;
constexpr int kGlyphHeight = 27;
constexpr int kGlyphCell = 20;

}  // namespace

void Tmainform::drawWood(const QRect& rect, QPoint origin) {
    Surface& s = box_->surface();
    if (woodTile_.isNull()) {
        s.fillRect(rect, qRgb(0, 0, 0));
    } else {
        s.tile(woodTile_, rect, origin);
    }
}

void Tmainform::Paint() {
    Surface& s = box_->surface();
    // The play field covers the window below the tool bar, so its height excludes kToolBarHeight.
    const int w = width(), h = height() - kToolBarHeight;
    if (!fieldTile_.isNull()) {
        s.tile(fieldTile_);
    }
    // Three nested frames, at insets 0, 6 and 3, each given as left, top, right, bottom.
    s.frameRect(0, 0, w, h, 1);
    s.frameRect(6, 6, w - 6, h - 6, 1);
    s.frameRect(3, 3, w - 3, h - 3, 3);

    // The wanted panel is 2 cells wide and 5 high, matching DrawWantedSlot's slot / 5 column and
    // slot % 5 row.
    const int pw = 2 * layout_.PanelCellWidth, ph = 5 * layout_.PanelCellHeight;
    const int pl = layout_.PanelLeft, pt = layout_.PanelTop;
    drawWood(QRect(pl, pt, pw, ph));
    s.frameRect(pl, pt, pl + pw, pt + ph, 1);
    s.frameRect(pl - 6, pt - 6, pl + pw + 6, pt + ph + 6, 1);
    s.frameRect(pl - 3, pt - 3, pl + pw + 3, pt + ph + 3, 3);
    // The background is flushed before the parts below repaint and flush their own rectangles on
    // top of it.
    box_->flush();

    DrawScore();
    DrawReserveBar();
    for (int32_t slot = 0; slot < kWantedSlotCount; ++slot) {
        DrawWantedSlot(slot);
    }
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            DrawStickPlace(i, j);
        }
    }
}

QRect Tmainform::placeRect(int32_t column, int32_t row) const {
    const FieldGeometry& g = layout_.field;
    // Even columns hold vertical sticks and odd columns hold horizontal ones. With HalfPitch 20,
    // column 3, row 2 is centred at (FieldLeft + 60, FieldTop + 40), and the rectangle is 2 *
    // StickHalfLength wide and 2 * StickHalfWidth high.
    const int px = g.FieldLeft + column * g.HalfPitch, py = g.FieldTop + row * g.HalfPitch;
    const bool horizontal = column % 2 == 1;
    const int halfW = horizontal ? g.StickHalfLength : g.StickHalfWidth;
    const int halfH = horizontal ? g.StickHalfWidth : g.StickHalfLength;
    return QRect(px - halfW, py - halfH, 2 * halfW, 2 * halfH);
}

void Tmainform::DrawStickPlace(int32_t column, int32_t row) {
    // Grid points that carry no stick are left untouched.
    if (!isStickPlace(column, row)) {
        return;
    }
    const QRect place = placeRect(column, row);
    const bool horizontal = column % 2 == 1;
    Surface& s = box_->surface();
    // While paused, every place shows wood, so the board's sticks are hidden.
    if (game_.Board[column][row] != 0 && game_.GameState != gsPaused) {
        // Only the top-left part of the stick picture, sized to the place, is copied.
        s.copyFrom(horizontal ? stickH_ : stickV_, QRect(QPoint(0, 0), place.size()),
                   place.topLeft());
    } else {
        drawWood(place);
    }
    // The cursor frame goes after the stick or wood so it lies on top.
    if (keys_.FramedAt(column, row)) {
        drawCursorFrame(place);
    }
    box_->flush(place);
}

void Tmainform::DrawWantedSlot(int32_t slot) {
    if (slot < 0 || slot >= kWantedSlotCount) {
        return;
    }
    const int cw = layout_.PanelCellWidth, ch = layout_.PanelCellHeight;
    const int cx = layout_.PanelLeft + (slot / 5) * cw, cy = layout_.PanelTop + (slot % 5) * ch;
    Surface& s = box_->surface();
    // The texture inside sits one pixel right and down of the wood elsewhere.
    drawWood(QRect(cx + 1, cy + 1, cw - 2, ch - 2), {1, 1});
    const int32_t f = game_.WantedSlots[slot];
    // A slot value outside 1..kFigureCount, such as 0, leaves plain wood.
    if (f > 0 && f <= kFigureCount) {
        // u is the figure's grid unit, t the stick thickness and e the trim at each stick end.
        // With ch 50: u 5, t 2, e 1. A horizontal stick then spans px - 4 to px + 4 and is 2 high.
        const int u = std::max(ch / 10, 2), t = std::max(u / 3, 2), e = std::max(u / 6, 1);
        // The figure is centred in the cell, measured as 2 * FigureWidth units wide and 2 *
        // FigureHeight units high.
        const int ox = cx + (cw - 2 * FigureWidth[f] * u) / 2;
        const int oy = cy + (ch - 2 * FigureHeight[f] * u) / 2;
        for (const StickPlace& stick : FigureSticks[f]) {
            const int px = ox + stick.column * u, py = oy + stick.row * u;
            if (stick.column % 2 == 1) {
                s.copyFrom(stickH_, QRect(0, 0, 2 * (u - e), t), {px - u + e, py - e});
            } else {
                s.copyFrom(stickV_, QRect(0, 0, t, 2 * (u - e)), {px - e, py - u + e});
            }
        }
    }
    box_->flush(QRect(cx, cy, cw, ch));
}

void Tmainform::DrawReserveBar() {
    const int32_t pitch = layout_.field.Pitch;
    // The bar is scaled to the reserve and anchored at the column's bottom. With pitch 40 the
    // column is 280 high, and half of kReserveAfterDeal gives 140, so top = SideTop + 140. Integer
    // division rounds down.
    const int32_t height = 7 * pitch * game_.ReserveCount / kReserveAfterDeal;
    const int32_t top = layout_.SideTop + 7 * pitch - height;
    bar_->setGeometry(layout_.barLeft, top, layout_.barWidth, height);
    bar_->setVisible(game_.ReserveCount > 0);
    Surface& s = box_->surface();
    const QRect column(layout_.barLeft, layout_.SideTop, layout_.barWidth, 7 * pitch);
    s.frameRect(column.left(), column.top(), column.left() + column.width(),
                column.top() + column.height(), 1);
    // The flush is one pixel wider and taller so it covers the frame's line at right and bottom.
    box_->flush(column.adjusted(0, 0, 1, 1));
}

void Tmainform::DrawScore() {
    const int32_t score = game_.ClampScore();
    Surface& s = tool_->surface();
    const int w = width();
    // With w 716, x0 = 100 + 208 = 308.
    const int x0 = (w - 516) / 2 + 208;
    const int tw = woodTile_.width();
    if (tw > 0) {
        // Erase from the tool bar's own tile, matching its tiling from the left edge.
        const int sx = x0 % tw;
        // The strip may cross a tile edge. With tw 64 and x0 308, sx is 52: 12 columns come from
        // the tile's end and 88 from its start.
        const int first = std::min(tw - sx, kDigitAreaWidth);
        s.copyFrom(woodTile_, QRect(sx, kDigitTop, first, kGlyphHeight), {x0, kDigitTop});
        if (first < kDigitAreaWidth) {
            s.copyFrom(woodTile_, QRect(0, kDigitTop, kDigitAreaWidth - first, kGlyphHeight),
                       {x0 + first, kDigitTop});
        }
    }
    const std::string text = std::to_string(score);
    const int n = static_cast<int>(text.size());
    // This centres n glyphs. With w 716 and n 3, x1 = 120 + 208 = 328.
    const int x1 = (w - kGlyphCell * n - 416) / 2 + 208;
    scoreLabel_->move(x1 + 5, 4);
    for (int k = 0; k < n; ++k) {
        // Glyph 0 is the minus sign, and digit d is glyph d + 1.
        const int g = text[k] == '-' ? 0 : text[k] - '0' + 1;
        const QPoint at(x1 + kGlyphCell * k, kDigitTop);
        // The mask is ANDed first and the picture ORed after it, so only the glyph's own pixels
        // replace the wood.
        s.copyFrom(digits_, QRect(kGlyphCell * g, kGlyphHeight, kGlyphWidth, kGlyphHeight), at,
                   RasterOp::And);
        s.copyFrom(digits_, QRect(kGlyphCell * g, 0, kGlyphWidth, kGlyphHeight), at, RasterOp::Or);
    }
    tool_->flush(QRect(x0, kDigitTop, kDigitAreaWidth, kGlyphHeight));
    // The accessible name follows every redraw of the score.
    describeScore(score);
}

}  // namespace plendor
