// The board as the screen shows it, and moves planned on it in screen pixels.
#include "tests/e2e/boardview.h"

#include "core/solver.h"

namespace plendor::e2e {

namespace {

// Light wood of a stick against the dark wood of an empty place: mean of red, green and blue.
constexpr int kStickBrightness = 110;
constexpr int kScoreAreaWidth = 100;
constexpr int kScoreTop = 22;
constexpr int kScoreHeight = 27;

// Integer mean of red, green and blue, from 0 to 255; alpha is ignored. For example (200, 150,
// 100) gives 150, which is above kStickBrightness and so reads as a stick.
int brightness(QRgb c) {
    return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
}

}  // namespace

// The layout is computed once from the client size, so a window that changes size needs a new
// FieldView.
FieldView::FieldView(const QRect& clientRect)
    : client_(clientRect), layout_(ComputeFieldLayout(clientRect.width(), clientRect.height())) {}

QPoint FieldView::placeCentre(StickPlace place) const {
    const PixelPoint p = PlaceCentre(layout_.field, place);
    // Layout coordinates start below the tool bar, so its height and the client's top-left corner
    // are added to reach screen pixels.
    return client_.topLeft() + QPoint(p.x, p.y + kToolBarHeight);
}

Board FieldView::read(const QImage& screenshot) const {
    Board board{};
    // Three points are sampled along the stick's axis: the centre and a quarter of a stick length
    // to either side. Odd columns hold lying sticks, so they step in x; even columns step in y.
    const int along = layout_.field.StickHalfLength / 2;
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            if (!isStickPlace(i, j)) {
                continue;
            }
            const QPoint c = placeCentre({i, j});
            const QPoint step = i % 2 == 1 ? QPoint(along, 0) : QPoint(0, along);
            int sum = 0;
            for (const QPoint p : {c - step, c, c + step}) {
                sum += brightness(screenshot.pixel(p));
            }
            // The mean of the three samples must be strictly above the threshold. Samples of 150,
            // 150 and 30 give exactly 110, which reads as empty.
            board[i][j] = sum / 3 > kStickBrightness ? 1 : 0;
        }
    }
    return board;
}

QRect FieldView::scoreArea() const {
    // The left edge is 208 pixels into a 516-pixel band centred in the client width. A width of
    // 650 gives (650 - 516) / 2 + 208 = 275.
    const int left = (client_.width() - 516) / 2 + 208;
    return {client_.left() + left, client_.top() + kScoreTop, kScoreAreaWidth, kScoreHeight};
}

QPoint FieldView::offBoard() const {
    // One panel cell in from the panel's left edge and two and a half cell heights down from its
    // top, below the tool bar.
    return client_.topLeft() +
           QPoint(layout_.PanelLeft + layout_.PanelCellWidth,
                  kToolBarHeight + layout_.PanelTop + 5 * layout_.PanelCellHeight / 2);
}

QPoint FieldView::pauseButton() const {
    // A fixed offset from the client's top-left corner that does not depend on the window size.
    return client_.topLeft() + QPoint(56 + 25, 5 + 25);
}

int stickCount(const Board& board) {
    int n = 0;
    for (const auto& column : board) {
        for (int32_t v : column) {
            // Any nonzero entry counts, whether or not its place is a stick place.
            n += v != 0;
        }
    }
    return n;
}

QString boardText(const Board& board) {
    QString text;
    for (int32_t j = 0; j < kBoardSize; ++j) {
        // Every row, the first included, starts with a newline and two spaces, so the text can be
        // appended straight to a message. '.' marks an empty place that cannot hold a stick.
        text += "\n  ";
        for (int32_t i = 0; i < kBoardSize; ++i) {
            text += board[i][j] == 0 ? (isStickPlace(i, j) ? ' ' : '.') : (i % 2 ? '-' : '|');
        }
    }
    return text;
}

// Neither check is made here: the source may be empty and the target may already be set.
Board applyMove(Board board, const PlannedMove& move) {
    board[move.from.column][move.from.row] = 0;
    board[move.to.column][move.to.row] = 1;
    return board;
}

std::optional<PlannedMove> planMove(const Board& board, MoveKind kind) {
    // Sources and targets are scanned column by column, then row by row, and the first match is
    // returned, so the same board always yields the same move.
    for (int32_t fi = 0; fi < kBoardSize; ++fi) {
        for (int32_t fj = 0; fj < kBoardSize; ++fj) {
            if (board[fi][fj] == 0) {
                continue;
            }
            for (int32_t ti = 0; ti < kBoardSize; ++ti) {
                for (int32_t tj = 0; tj < kBoardSize; ++tj) {
                    if (!isStickPlace(ti, tj) || (ti == fi && tj == fj)) {
                        continue;
                    }
                    const PlannedMove move{{fi, fj}, {ti, tj}};
                    const bool free = board[ti][tj] == 0;
                    // FigureOf giving 0 means the moved sticks form no figure. This is only tested
                    // for free targets, so an occupied target is never Accepted or Splits.
                    const bool onePiece = free && FigureOf(applyMove(board, move)) != 0;
                    if ((kind == MoveKind::Occupied && !free) ||
                        (kind == MoveKind::Accepted && onePiece) ||
                        (kind == MoveKind::Splits && free && !onePiece)) {
                        return move;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace plendor::e2e
