// The figure catalogue: its table entry by entry, distinct, connected, normal form, complete.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/catalogue.h"
#include "tests/core/figuretools.h"

namespace plendor {
namespace {

using testing::canonical;
using testing::connected;
using testing::figureSticks;
using testing::Sticks;

// Gives the lattice column at one end of a stick: an odd (horizontal) column steps down by 1 for
// the lower end and up by 1 for the upper end, and an even column is kept. Column 3 gives 2 and 4;
// column 2 gives 2 both times.
int32_t latticeColumn(StickPlace s, bool upper) {
    return s.column + (s.column % 2 ? (upper ? 1 : -1) : 0);
}
int32_t latticeRow(StickPlace s, bool upper) {
    return s.row + (s.row % 2 ? (upper ? 1 : -1) : 0);
}

// Each figure must have every stick on a place with one odd and one even index. Its lattice box
// must start at (0, 0), and its width and height in lattice steps must be half the largest end
// index. Figure 1 ends at lattice row 10, so its height is 5.
TEST(Catalogue, EveryEntryIsAConnectedFigureInNormalFormWithItsExtent) {
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        const Sticks sticks = figureSticks(f);
        // The minimums start at 99, above any index in the table; the maximums start at 0, the
        // least value they can take.
        int32_t minColumn = 99, minRow = 99, maxColumn = 0, maxRow = 0;
        for (const StickPlace& s : sticks) {
            EXPECT_NE(s.column % 2, s.row % 2) << "figure " << f;
            minColumn = std::min(minColumn, latticeColumn(s, false));
            minRow = std::min(minRow, latticeRow(s, false));
            maxColumn = std::max(maxColumn, latticeColumn(s, true));
            maxRow = std::max(maxRow, latticeRow(s, true));
        }
        EXPECT_TRUE(connected(sticks)) << "figure " << f;
        EXPECT_EQ(minColumn, 0) << "figure " << f;
        EXPECT_EQ(minRow, 0) << "figure " << f;
        EXPECT_EQ(FigureWidth[f], maxColumn / 2) << "figure " << f;
        EXPECT_EQ(FigureHeight[f], maxRow / 2) << "figure " << f;
        // Every figure fits within 2 by 5 lattice steps, which the shift to +6, +4 below relies on
        // to stay on the board.
        EXPECT_LE(FigureWidth[f], 2);
        EXPECT_LE(FigureHeight[f], 5);
        // The start figure goes to +6 columns, +4 rows.
        for (const StickPlace& s : sticks) {
            // A move by two even amounts keeps each index's parity, so only the board's bounds can
            // reject a stick here.
            EXPECT_TRUE(isStickPlace(s.column + 6, s.row + 4)) << "figure " << f;
        }
        std::set<std::pair<int32_t, int32_t>> distinct;
        for (const StickPlace& s : sticks) {
            distinct.insert({s.column, s.row});
        }
        // Five distinct places, so no stick of a figure is listed twice.
        EXPECT_EQ(distinct.size(), 5u) << "figure " << f;
    }
}

// The catalogue as a table, written out here so that a renumbered catalogue, reordered sticks or a
// changed extent fail: number | five sticks as column,row | width height.
constexpr const char* kCatalogueTable =
    " 1 | 0,1 | 0,3 | 0,5 | 0,7 | 0,9 | 0 5\n"
    " 2 | 1,0 | 0,1 | 0,3 | 0,5 | 0,7 | 1 4\n"
    " 3 | 0,1 | 1,2 | 0,3 | 0,5 | 0,7 | 1 4\n"
    " 4 | 0,1 | 0,3 | 1,4 | 0,5 | 0,7 | 1 4\n"
    " 5 | 1,0 | 0,1 | 1,2 | 0,3 | 0,5 | 1 3\n"
    " 6 | 1,0 | 0,1 | 0,3 | 1,4 | 0,5 | 1 3\n"
    " 7 | 1,0 | 0,1 | 0,3 | 0,5 | 1,6 | 1 3\n"
    " 8 | 3,0 | 2,1 | 2,3 | 2,5 | 1,6 | 2 3\n"
    " 9 | 3,0 | 2,1 | 2,3 | 1,4 | 2,5 | 2 3\n"
    "10 | 3,0 | 2,1 | 1,2 | 2,3 | 2,5 | 2 3\n"
    "11 | 1,0 | 3,0 | 2,1 | 2,3 | 2,5 | 2 3\n"
    "12 | 0,1 | 1,2 | 0,3 | 1,4 | 0,5 | 1 3\n"
    "13 | 2,1 | 3,2 | 2,3 | 1,4 | 2,5 | 2 3\n"
    "14 | 2,1 | 1,2 | 3,2 | 2,3 | 2,5 | 2 3\n"
    "15 | 3,0 | 1,0 | 0,1 | 0,3 | 0,5 | 2 3\n"
    "16 | 2,1 | 1,2 | 0,3 | 0,5 | 0,7 | 1 4\n"
    "17 | 2,1 | 1,0 | 0,1 | 0,3 | 0,5 | 1 3\n"
    "18 | 2,1 | 1,2 | 0,1 | 0,3 | 0,5 | 1 3\n"
    "19 | 0,1 | 1,2 | 3,2 | 0,3 | 0,5 | 2 3\n"
    "20 | 0,1 | 1,2 | 2,3 | 0,3 | 0,5 | 1 3\n"
    "21 | 1,0 | 0,1 | 1,2 | 0,3 | 1,4 | 1 2\n"
    "22 | 3,0 | 2,1 | 3,2 | 2,3 | 1,4 | 2 2\n"
    "23 | 3,0 | 2,1 | 1,2 | 3,2 | 2,3 | 2 2\n"
    "24 | 1,0 | 3,0 | 2,1 | 3,2 | 2,3 | 2 2\n"
    "25 | 3,0 | 2,1 | 1,2 | 2,3 | 3,4 | 2 2\n"
    "26 | 3,0 | 2,1 | 2,3 | 1,4 | 3,4 | 2 2\n"
    "27 | 3,0 | 2,1 | 1,0 | 0,1 | 0,3 | 2 2\n"
    "28 | 4,1 | 3,0 | 1,0 | 0,1 | 0,3 | 2 2\n"
    "29 | 4,1 | 3,2 | 1,2 | 0,3 | 0,5 | 2 3\n"
    "30 | 3,2 | 2,1 | 1,2 | 0,3 | 0,5 | 2 3\n"
    "31 | 2,3 | 2,1 | 1,0 | 0,1 | 0,3 | 1 2\n"
    "32 | 3,2 | 2,1 | 1,0 | 0,1 | 0,3 | 2 2\n"
    "33 | 2,1 | 1,0 | 0,1 | 0,3 | 1,4 | 1 2\n"
    "34 | 4,1 | 3,0 | 2,1 | 2,3 | 1,4 | 2 2\n"
    "35 | 4,1 | 3,0 | 2,1 | 1,2 | 2,3 | 2 2\n"
    "36 | 1,0 | 3,0 | 2,1 | 4,1 | 2,3 | 2 2\n"
    "37 | 1,0 | 2,1 | 1,2 | 0,3 | 0,5 | 1 3\n"
    "38 | 3,0 | 2,1 | 1,2 | 0,3 | 0,5 | 2 3\n"
    "39 | 2,1 | 2,3 | 1,4 | 0,5 | 0,7 | 1 4\n"
    "40 | 2,1 | 1,2 | 0,3 | 1,4 | 0,5 | 1 3\n"
    "41 | 2,1 | 1,2 | 0,3 | 0,5 | 1,6 | 1 3\n"
    "42 | 4,1 | 3,2 | 2,3 | 1,4 | 2,5 | 2 3\n"
    "43 | 4,1 | 3,2 | 1,2 | 2,3 | 2,5 | 2 3\n"
    "44 | 2,1 | 2,3 | 1,2 | 0,3 | 0,5 | 1 3\n"
    "45 | 1,2 | 2,1 | 1,0 | 0,1 | 0,3 | 1 2\n"
    "46 | 3,0 | 2,1 | 1,2 | 0,1 | 0,3 | 2 2\n"
    "47 | 0,1 | 2,1 | 1,2 | 0,3 | 2,3 | 1 2\n"
    "48 | 4,1 | 3,2 | 2,1 | 2,3 | 1,4 | 2 2\n"
    "49 | 1,0 | 2,1 | 2,3 | 3,2 | 4,1 | 2 2\n"
    "50 | 2,1 | 1,2 | 0,1 | 0,3 | 1,4 | 1 2\n"
    "51 | 4,1 | 3,2 | 2,3 | 1,4 | 0,5 | 2 3\n"
    "52 | 1,0 | 2,1 | 1,2 | 0,3 | 1,4 | 1 2\n"
    "53 | 0,1 | 1,0 | 2,1 | 3,2 | 4,3 | 2 2\n"
    "54 | 0,1 | 1,2 | 2,3 | 1,4 | 0,5 | 1 3\n"
    "55 | 4,1 | 3,2 | 2,3 | 2,5 | 1,6 | 2 3\n";

// Each line is read as number, then five times "| column,row", then "| width height". Figure
// numbers must run 1, 2, 3 in line order.
TEST(Catalogue, MatchesItsTableEntryByEntryAndStickByStick) {
    std::istringstream table(kCatalogueTable);
    std::string line;
    int32_t f = 0;
    while (std::getline(table, line)) {
        ++f;
        // Checked before FigureSticks[f] is indexed, so a table longer than the catalogue stops
        // instead of reading past it.
        ASSERT_LE(f, kFigureCount);
        std::istringstream in(line);
        int32_t number = 0, width = -1, height = -1;
        char bar = 0, comma = 0;
        in >> number;
        EXPECT_EQ(number, f);
        for (int32_t k = 0; k < kSticksPerFigure; ++k) {
            StickPlace s{};
            in >> bar >> s.column >> comma >> s.row;
            // A missing bar or comma, or a failed number read, stops this line's checks instead of
            // comparing values that were never read.
            ASSERT_TRUE(in && bar == '|' && comma == ',') << line;
            EXPECT_EQ(FigureSticks[f][k], s) << "figure " << f << ", stick " << k + 1;
        }
        in >> bar >> width >> height;
        ASSERT_TRUE(in && bar == '|') << line;
        EXPECT_EQ(FigureWidth[f], width) << "figure " << f;
        EXPECT_EQ(FigureHeight[f], height) << "figure " << f;
    }
    // Equal counts mean the catalogue has no figure left out of the table.
    EXPECT_EQ(f, kFigureCount);
}

TEST(Catalogue, KnownExtents) {
    // Figure 1 is five vertical sticks in column 0, rows 1 to 9, so its width is 0 and its height
    // is 10 / 2 = 5.
    EXPECT_EQ(FigureWidth[1], 0);
    EXPECT_EQ(FigureHeight[1], 5);
    EXPECT_EQ(FigureWidth[11], 2);
    EXPECT_EQ(FigureHeight[11], 3);
}

// canonical maps figures that differ only by turning, mirroring or moving to the same key, so a
// failed emplace reports the earlier figure with that shape.
TEST(Catalogue, EntriesArePairwiseDifferentUnderTheEightOrientations) {
    std::map<std::vector<int32_t>, int32_t> seen;
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        const auto [it, inserted] = seen.emplace(canonical(figureSticks(f)), f);
        EXPECT_TRUE(inserted) << "figure " << f << " equals figure " << it->second;
    }
}

// Every place that shares an end point with s, on an unbounded lattice.
std::vector<StickPlace> joinedPlaces(StickPlace s) {
    // An odd column marks a horizontal stick, whose ends are column ± 1; a vertical stick's ends
    // are row ± 1. Around each end lie four places, one of them s itself, so the result always has
    // 2 * 3 = 6 places.
    std::vector<StickPlace> out;
    const bool horizontal = s.column % 2 != 0;
    for (int32_t end : {-1, 1}) {
        const StickPlace p =
            horizontal ? StickPlace{s.column + end, s.row} : StickPlace{s.column, s.row + end};
        for (const StickPlace& q :
             {StickPlace{p.column - 1, p.row}, StickPlace{p.column + 1, p.row},
              StickPlace{p.column, p.row - 1}, StickPlace{p.column, p.row + 1}}) {
            // StickPlace is compared only with ==, so "not equal" is written as !(q == s).
            if (!(q == s)) {
                out.push_back(q);
            }
        }
    }
    return out;
}

// Every connected set of five sticks has a horizontal or a vertical stick, and some even move puts
// it on (21, 20) or (20, 21). Growing all sets by one joined stick at a time from these two seeds
// therefore reaches every shape. Starting at 20 keeps all indices positive through the four growth
// steps.
TEST(Catalogue, EveryConnectedArrangementOfFiveSticksIsInTheCatalogue) {
    // Grow every connected set of sticks from one horizontal and one vertical stick.
    testing::StickListSet level;
    level.insert({{21, 20}});
    level.insert({{20, 21}});
    for (int32_t size = 1; size < 5; ++size) {
        testing::StickListSet next;
        for (const Sticks& sticks : level) {
            for (const StickPlace& s : sticks) {
                for (const StickPlace& q : joinedPlaces(s)) {
                    if (std::find(sticks.begin(), sticks.end(), q) == sticks.end()) {
                        Sticks grown = sticks;
                        grown.push_back(q);
                        // Sorting makes the same set reached in different orders compare equal, so
                        // the set keeps one copy of it.
                        next.insert(testing::sortedSticks(grown));
                    }
                }
            }
        }
        level = std::move(next);
    }
    std::set<std::vector<int32_t>> shapes;
    for (const Sticks& sticks : level) {
        // canonical removes moves and the eight orientations, leaving one key per shape.
        shapes.insert(canonical(sticks));
    }
    std::set<std::vector<int32_t>> catalogue;
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        catalogue.insert(canonical(figureSticks(f)));
    }
    EXPECT_EQ(shapes.size(), 55u);
    // Equal sets of keys mean every connected five-stick shape is in the catalogue and the
    // catalogue holds nothing else.
    EXPECT_EQ(shapes, catalogue);
}

}  // namespace
}  // namespace plendor
