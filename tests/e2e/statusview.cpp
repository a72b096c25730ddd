// The wanted figures, the reserve bar and the score as the screen shows them.
#include "tests/e2e/statusview.h"

#include <functional>
#include <set>

#include "assets/imagelists.h"
#include "core/catalogue.h"
#include "core/game.h"
#include "platform/surface.h"

namespace plendor::e2e {

namespace {

// The list items the main window draws with.
enum BmpsItem { kDigits = 0, kFieldTile = 1, kWoodTile = 2, kStickH = 3, kStickV = 4 };

constexpr int kDigitAreaWidth = 100;
constexpr int kDigitTop = 22;
constexpr int kGlyphWidth = 19;
constexpr int kGlyphHeight = 27;
constexpr int kGlyphCell = 20;
constexpr int kMaxScoreLength = 5;

// Xvfb shows the game's pixels as they are; a level of slack per channel costs no certainty.
constexpr int kChannelSlack = 2;

bool samePixel(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) <= kChannelSlack &&
           qAbs(qGreen(a) - qGreen(b)) <= kChannelSlack &&
           qAbs(qBlue(a) - qBlue(b)) <= kChannelSlack;
}

// Whether the screenshot shows the picture with its top-left corner at `at`; pixel columns x of
// the picture for which compared(x) is false are left out.
bool shows(
    const QImage& shot, QPoint at, const QImage& picture,
    const std::function<bool(int)>& compared = [](int) { return true; }) {
    if (!shot.rect().contains(QRect(at, picture.size()))) {
        return false;
    }
    for (int y = 0; y < picture.height(); ++y) {
        const auto* seen = reinterpret_cast<const QRgb*>(shot.constScanLine(at.y() + y)) + at.x();
        const auto* wanted = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (!samePixel(seen[x], wanted[x]) && compared(x)) {
                return false;
            }
        }
    }
    return true;
}

// A block of the tile as the game's surfaces lay it from their top-left corner.
QImage tiled(const QImage& tile, const QRect& block) {
    QImage out(block.size(), QImage::Format_RGB32);
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            out.setPixel(
                x, y,
                tile.pixel((block.left() + x) % tile.width(), (block.top() + y) % tile.height()));
        }
    }
    return out;
}

// Where the tool bar's digit area starts, and where a row of count glyphs centred on the window's
// middle starts, in client coordinates.
int digitAreaLeft(int clientWidth) {
    return (clientWidth - 516) / 2 + 208;
}
int glyphRowLeft(int clientWidth, int count) {
    return (clientWidth - kGlyphCell * count - 416) / 2 + 208;
}

// The text the game draws for a score: no leading zero, a minus only in front of a number.
bool isScoreText(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && QString::number(value) == text;
}

}  // namespace

StatusView::StatusView(const QRect& clientRect)
    : client_(clientRect), layout_(ComputeFieldLayout(clientRect.width(), clientRect.height())) {
    const TBitmapList bmps = LoadImageList(ImageListId::bmps);
    for (int item : {kDigits, kFieldTile, kWoodTile, kStickH, kStickV}) {
        check(bmps.isPresent(item), QString("the game's image list lacks item %1").arg(item));
    }
    digits_ = toSurfaceFormat(bmps.item(kDigits));
    fieldTile_ = toSurfaceFormat(bmps.item(kFieldTile));
    woodTile_ = toSurfaceFormat(bmps.item(kWoodTile));
    stickH_ = toSurfaceFormat(bmps.item(kStickH));
    stickV_ = toSurfaceFormat(bmps.item(kStickV));
    for (int32_t slot = 0; slot < kWantedSlotCount; ++slot) {
        for (int32_t figure = 0; figure <= kFigureCount; ++figure) {
            cellPictures_[slot].push_back(cellPicture(slot, figure));
        }
    }
    for (int32_t reserve = 0; reserve <= kReserveAfterDeal; ++reserve) {
        columnPictures_.push_back(columnPicture(reserve));
    }
    blankDigitArea_ = blankDigitArea();
    // Every glyph at every place that a score of any length puts one.
    for (int count = 1; count <= kMaxScoreLength; ++count) {
        for (int k = 0; k < count; ++k) {
            const int left = glyphRowLeft(client_.width(), count) + kGlyphCell * k;
            for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
                glyphPictures_[left][glyph] = glyphPicture(glyph, left);
            }
        }
    }
}

QImage StatusView::cellPicture(int32_t slot, int32_t figure) const {
    const int cw = layout_.PanelCellWidth, ch = layout_.PanelCellHeight;
    const int cx = layout_.PanelLeft + (slot / 5) * cw, cy = layout_.PanelTop + (slot % 5) * ch;
    // The inside of the cell shows the dark wood as it lies one pixel up and left of it.
    Surface cell(QSize(cw - 2, ch - 2));
    cell.copyFrom(tiled(woodTile_, QRect(cx, cy, cw - 2, ch - 2)), cell.image().rect(), {0, 0});
    if (figure == 0) {
        return cell.image();
    }
    // Each lattice step of the figure is a tenth of the cell's height; the sticks are drawn from
    // the top-left part of the stick pictures, centred in the cell.
    const int u = std::max(ch / 10, 2), t = std::max(u / 3, 2), e = std::max(u / 6, 1);
    const int ox = (cw - 2 * FigureWidth[figure] * u) / 2 - 1;
    const int oy = (ch - 2 * FigureHeight[figure] * u) / 2 - 1;
    for (const StickPlace& stick : FigureSticks[figure]) {
        const int px = ox + stick.column * u, py = oy + stick.row * u;
        if (stick.column % 2 == 1) {
            cell.copyFrom(stickH_, QRect(0, 0, 2 * (u - e), t), {px - u + e, py - e});
        } else {
            cell.copyFrom(stickV_, QRect(0, 0, t, 2 * (u - e)), {px - e, py - u + e});
        }
    }
    return cell.image();
}

QImage StatusView::columnPicture(int32_t reserve) const {
    // Inside the column's black outline: the field's wood above the bar, the bar's own tiling of
    // the dark wood below its top.
    const int pitch = layout_.field.Pitch;
    const QRect inside(layout_.barLeft + 1, layout_.SideTop + 1, layout_.barWidth - 2,
                       7 * pitch - 2);
    Surface column(inside.size());
    column.copyFrom(tiled(fieldTile_, inside), column.image().rect(), {0, 0});
    const int height = 7 * pitch * reserve / kReserveAfterDeal;
    const int barTop = layout_.SideTop + 7 * pitch - height;
    if (reserve > 0) {
        const QImage bar = tiled(woodTile_, QRect(0, 0, layout_.barWidth, height));
        column.copyFrom(bar, bar.rect(), QPoint(layout_.barLeft, barTop) - inside.topLeft());
    }
    return column.image();
}

QImage StatusView::blankDigitArea() const {
    const int x0 = digitAreaLeft(client_.width());
    return tiled(woodTile_, QRect(x0, kDigitTop, kDigitAreaWidth, kGlyphHeight));
}

QImage StatusView::glyphPicture(int glyph, int left) const {
    // The mask (black glyph on white) is ANDed onto the tool bar's wood, then the glyph ORed.
    Surface cell(QSize(kGlyphWidth, kGlyphHeight));
    cell.copyFrom(tiled(woodTile_, QRect(left, kDigitTop, kGlyphWidth, kGlyphHeight)),
                  cell.image().rect(), {0, 0});
    cell.copyFrom(digits_, QRect(kGlyphCell * glyph, kGlyphHeight, kGlyphWidth, kGlyphHeight),
                  {0, 0}, RasterOp::And);
    cell.copyFrom(digits_, QRect(kGlyphCell * glyph, 0, kGlyphWidth, kGlyphHeight), {0, 0},
                  RasterOp::Or);
    return cell.image();
}

std::optional<int32_t> StatusView::readWanted(const QImage& shot, int32_t slot) const {
    const int cw = layout_.PanelCellWidth, ch = layout_.PanelCellHeight;
    const QPoint at =
        client_.topLeft() + QPoint(layout_.PanelLeft + (slot / 5) * cw + 1,
                                   kToolBarHeight + layout_.PanelTop + (slot % 5) * ch + 1);
    std::optional<int32_t> found;
    for (int32_t figure = 0; figure <= kFigureCount; ++figure) {
        if (!shows(shot, at, cellPictures_[slot][figure])) {
            continue;
        }
        if (found) {
            throw AmbiguousRead(QString("wanted slot %1 shows both figure %2 and figure %3")
                                    .arg(slot)
                                    .arg(*found)
                                    .arg(figure)
                                    .toStdString());
        }
        found = figure;
    }
    return found;
}

std::optional<WantedSlots> StatusView::readWanted(const QImage& shot) const {
    WantedSlots wanted{};
    for (int32_t slot = 0; slot < kWantedSlotCount; ++slot) {
        const std::optional<int32_t> figure = readWanted(shot, slot);
        if (!figure) {
            return std::nullopt;
        }
        wanted[slot] = *figure;
    }
    return wanted;
}

std::optional<int32_t> StatusView::readReserve(const QImage& shot) const {
    const QPoint at =
        client_.topLeft() + QPoint(layout_.barLeft + 1, kToolBarHeight + layout_.SideTop + 1);
    std::optional<int32_t> found;
    for (int32_t reserve = 0; reserve <= kReserveAfterDeal; ++reserve) {
        if (!shows(shot, at, columnPictures_[reserve])) {
            continue;
        }
        if (found) {
            throw AmbiguousRead(QString("the reserve bar stands for both %1 and %2")
                                    .arg(*found)
                                    .arg(reserve)
                                    .toStdString());
        }
        found = reserve;
    }
    return found;
}

std::optional<QString> StatusView::readScoreText(const QImage& shot, int count) const {
    const int x0 = digitAreaLeft(client_.width());
    const int x1 = glyphRowLeft(client_.width(), count);
    // Around the glyphs, and in the one-pixel gaps between them, the area is bare wood.
    const auto outsideGlyphs = [&](int x) {
        const int inRow = x + x0 - x1;
        return inRow < 0 || inRow >= kGlyphCell * count || inRow % kGlyphCell >= kGlyphWidth;
    };
    if (!shows(shot, client_.topLeft() + QPoint(x0, kDigitTop), blankDigitArea_, outsideGlyphs)) {
        return std::nullopt;
    }
    QString text;
    for (int k = 0; k < count; ++k) {
        const int left = x1 + kGlyphCell * k;
        std::set<int> glyphs;
        for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
            if (shows(shot, client_.topLeft() + QPoint(left, kDigitTop),
                      glyphPictures_.at(left)[glyph])) {
                glyphs.insert(glyph);
            }
        }
        if (glyphs.size() > 1) {
            throw AmbiguousRead(QString("score digit %1 of %2 fits %3 glyphs")
                                    .arg(k + 1)
                                    .arg(count)
                                    .arg(glyphs.size())
                                    .toStdString());
        }
        if (glyphs.empty()) {
            return std::nullopt;
        }
        const int glyph = *glyphs.begin();
        text += glyph == 0 ? QChar('-') : QChar('0' + glyph - 1);
    }
    return text;
}

std::optional<int32_t> StatusView::readScore(const QImage& shot) const {
    std::optional<QString> found;
    for (int count = 1; count <= kMaxScoreLength; ++count) {
        const std::optional<QString> text = readScoreText(shot, count);
        if (!text || !isScoreText(*text)) {
            continue;
        }
        if (found) {
            throw AmbiguousRead(
                QString("the score reads both %1 and %2").arg(*found, *text).toStdString());
        }
        found = text;
    }
    if (!found) {
        return std::nullopt;
    }
    return found->toInt();
}

}  // namespace plendor::e2e
