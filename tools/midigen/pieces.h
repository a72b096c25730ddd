// The game's background pieces, each written as a Score.
#pragma once

#include <string>
#include <vector>

#include "tools/midigen/score.h"

namespace midigen {

struct Piece {
    std::string fileName;  // names sort in play order
    Score score;
};

std::vector<Piece> composePieces();

}  // namespace midigen
