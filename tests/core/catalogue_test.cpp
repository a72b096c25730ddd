// The figure catalogue: distinct, connected, normal form, extents, and complete.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/catalogue.h"
#include "tests/core/figuretools.h"

namespace plendor {
namespace {

using testing::canonical;
using testing::connected;
using testing::figureSticks;
using testing::Sticks;

int32_t latticeColumn(StickPlace s, bool upper) {
    return s.column + (s.column % 2 ? (upper ? 1 : -1) : 0);
}
int32_t latticeRow(StickPlace s, bool upper) {
    return s.row + (s.row % 2 ? (upper ? 1 : -1) : 0);
}

TEST(Catalogue, EveryEntryIsAConnectedFigureInNormalFormWithItsExtent) {
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        const Sticks sticks = figureSticks(f);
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
        EXPECT_LE(FigureWidth[f], 2);
        EXPECT_LE(FigureHeight[f], 5);
        // The start figure goes to +6 columns, +4 rows.
        for (const StickPlace& s : sticks) {
            EXPECT_TRUE(isStickPlace(s.column + 6, s.row + 4)) << "figure " << f;
        }
        std::set<std::pair<int32_t, int32_t>> distinct;
        for (const StickPlace& s : sticks) {
            distinct.insert({s.column, s.row});
        }
        EXPECT_EQ(distinct.size(), 5u) << "figure " << f;
    }
}

TEST(Catalogue, KnownExtents) {
    EXPECT_EQ(FigureWidth[1], 0);
    EXPECT_EQ(FigureHeight[1], 5);
    EXPECT_EQ(FigureWidth[11], 2);
    EXPECT_EQ(FigureHeight[11], 3);
}

TEST(Catalogue, EntriesArePairwiseDifferentUnderTheEightOrientations) {
    std::map<std::vector<int32_t>, int32_t> seen;
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        const auto [it, inserted] = seen.emplace(canonical(figureSticks(f)), f);
        EXPECT_TRUE(inserted) << "figure " << f << " equals figure " << it->second;
    }
}

// Every place that shares an end point with s, on an unbounded lattice.
std::vector<StickPlace> joinedPlaces(StickPlace s) {
    std::vector<StickPlace> out;
    const bool horizontal = s.column % 2 != 0;
    for (int32_t end : {-1, 1}) {
        const StickPlace p =
            horizontal ? StickPlace{s.column + end, s.row} : StickPlace{s.column, s.row + end};
        for (const StickPlace& q :
             {StickPlace{p.column - 1, p.row}, StickPlace{p.column + 1, p.row},
              StickPlace{p.column, p.row - 1}, StickPlace{p.column, p.row + 1}}) {
            if (!(q == s)) {
                out.push_back(q);
            }
        }
    }
    return out;
}

TEST(Catalogue, EveryConnectedArrangementOfFiveSticksIsInTheCatalogue) {
    // Grow every connected set of sticks from one horizontal and one vertical stick.
    auto key = [](Sticks s) {
        std::sort(s.begin(), s.end(), [](StickPlace a, StickPlace b) {
            return a.column != b.column ? a.column < b.column : a.row < b.row;
        });
        return s;
    };
    auto less = [](const Sticks& a, const Sticks& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](StickPlace x, StickPlace y) {
                return x.column != y.column ? x.column < y.column : x.row < y.row;
            });
    };
    std::set<Sticks, decltype(less)> level(less);
    level.insert({{21, 20}});
    level.insert({{20, 21}});
    for (int32_t size = 1; size < 5; ++size) {
        std::set<Sticks, decltype(less)> next(less);
        for (const Sticks& sticks : level) {
            for (const StickPlace& s : sticks) {
                for (const StickPlace& q : joinedPlaces(s)) {
                    if (std::find(sticks.begin(), sticks.end(), q) == sticks.end()) {
                        Sticks grown = sticks;
                        grown.push_back(q);
                        next.insert(key(grown));
                    }
                }
            }
        }
        level = std::move(next);
    }
    std::set<std::vector<int32_t>> shapes;
    for (const Sticks& sticks : level) {
        shapes.insert(canonical(sticks));
    }
    std::set<std::vector<int32_t>> catalogue;
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        catalogue.insert(canonical(figureSticks(f)));
    }
    EXPECT_EQ(shapes.size(), 55u);
    EXPECT_EQ(shapes, catalogue);
}

}  // namespace
}  // namespace plendor
