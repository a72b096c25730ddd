// The board as the screen shows it, and moves planned on it in screen pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

#include "core/board.h"
#include "field/layout.h"

namespace plendor::e2e {

// The play field of a main window whose client area lies at clientRect on the screen.
class FieldView {
public:
    explicit FieldView(const QRect& clientRect);

    // The screen pixel at the centre of a stick place.
    QPoint placeCentre(StickPlace place) const;
    // The board read off a screenshot: a place holds a stick when its pixels are light wood.
    Board read(const QImage& screenshot) const;
    // The score digits' area of the tool bar, on the screen.
    QRect scoreArea() const;
    // A point of the play field off the board: the middle of the wanted-figures panel.
    QPoint offBoard() const;
    QPoint pauseButton() const;

private:
    QRect client_;
    FieldLayout layout_;
};

int stickCount(const Board& board);
// One line per board row, '|' and '-' for sticks: for failure messages.
QString boardText(const Board& board);

// A move as from and to places.
struct PlannedMove {
    StickPlace from;
    StickPlace to;
};

enum class MoveKind {
    Accepted,  // the five sticks stay in one piece
    Splits,    // a free place, but the sticks would fall apart
    Occupied,  // a place that already holds a stick
};
// The first move of that kind on the board, if any.
std::optional<PlannedMove> planMove(const Board& board, MoveKind kind);
Board applyMove(Board board, const PlannedMove& move);

}  // namespace plendor::e2e
