// The arrow keys that lead the keyboard cursor from one stick place to another, fewest first.
#pragma once

#include <map>
#include <queue>
#include <vector>

#include "core/keycursor.h"

namespace plendor::testing {

// Breadth-first search from from, recording for each reached place the place and arrow it was
// first reached by; walking back from to gives a shortest arrow list. from equal to to gives an
// empty list; if to is never reached, cameFrom.at throws std::out_of_range.
inline std::vector<Heading> ArrowsBetween(StickPlace from, StickPlace to) {
    // Unique for places on the board, whose rows are below kBoardSize.
    const auto key = [](StickPlace p) { return p.column * kBoardSize + p.row; };
    std::map<int32_t, std::pair<StickPlace, Heading>> cameFrom;
    std::queue<StickPlace> open;
    open.push(from);
    // Marks from as reached; its heading is never read, because the walk back stops at from.
    cameFrom[key(from)] = {from, Heading::Left};
    while (!open.empty() && !cameFrom.count(key(to))) {
        const StickPlace p = open.front();
        open.pop();
        for (const Heading h : {Heading::Left, Heading::Right, Heading::Up, Heading::Down}) {
            const StickPlace next = StepFrom(p, h);
            // emplace keeps an existing entry, so a place keeps its first and shortest arrival,
            // and an edge step that stays in place adds nothing.
            if (cameFrom.emplace(key(next), std::pair{p, h}).second) {
                open.push(next);
            }
        }
    }
    std::vector<Heading> path;
    for (StickPlace p = to; !(p == from);) {
        const auto& [previous, heading] = cameFrom.at(key(p));
        // Prepending turns the walk from to back to from into from-to-to order.
        path.insert(path.begin(), heading);
        p = previous;
    }
    return path;
}

}  // namespace plendor::testing
