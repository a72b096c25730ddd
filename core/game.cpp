// The deal, the game states, the tool-bar and timer handlers and the rules of a move.
#include "core/game.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace plendor {

namespace {
// 5000 swaps of random position pairs over 1..55. A pair may draw the same position twice, which
// swaps nothing. Index 0 of the deck is never touched.
constexpr int32_t kShuffleSwaps = 5000;
// The deck position whose figure is laid on the board at the deal. Positions above it fill the
// wanted slots, and positions below it form the reserve.
constexpr int32_t kStartFigurePosition = 45;
// Both offsets are even, so column and row keep their parity: each stick of the stored figure
// lands on a stick place of the same orientation.
constexpr int32_t kStartColumnOffset = 6;
constexpr int32_t kStartRowOffset = 4;
constexpr int32_t kBlinkRepeats = 3;
}  // namespace

// The seed sequence mixes one random-device value with the low and the high 32 bits of the clock
// tick count, and generate writes a single 32-bit seed from them.
uint32_t FreshDealSeed() {
    // Whole seconds would give two deals in one second the same figures.
    std::random_device device;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{device(), static_cast<uint32_t>(ticks),
                      static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32)};
    uint32_t seed = 0;
    seq.generate(&seed, &seed + 1);
    return seed;
}

PlendorGame::PlendorGame(GameView& view, SeedSource seedSource)
    : view_(view), seedSource_(std::move(seedSource)) {}

void PlendorGame::DealGame() {
    DealGame(seedSource_());
}

// Resetting the deck first makes the deal depend only on the seed and not on the previous deal.
// With the same standard library, the same seed gives the same deal.
void PlendorGame::DealGame(uint32_t seed) {
    for (int32_t k = 1; k <= kFigureCount; ++k) {
        FigureDeck[k] = k;
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<int32_t> position(1, kFigureCount);
    for (int32_t n = 0; n < kShuffleSwaps; ++n) {
        const int32_t a = position(random);
        const int32_t b = position(random);
        std::swap(FigureDeck[a], FigureDeck[b]);
    }
    for (int32_t s = 0; s < kWantedSlotCount; ++s) {
        // Slot s takes the figure at position 55 - s: slot 0 gets position 55, slot 1 position 54,
        // and so on down.
        WantedSlots[s] = FigureDeck[kFigureCount - s];
    }
    // The board is emptied before the start figure is laid, so no stick of the old game stays.
    Board = {};
    for (const StickPlace& stick : FigureSticks[FigureDeck[kStartFigurePosition]]) {
        Board[stick.column + kStartColumnOffset][stick.row + kStartRowOffset] = 1;
    }
    Score = 0;
    // With 44 in reserve, FigureDeck[ReserveCount] is the next reserve figure, taken from position
    // 44 down to 1 as the count falls.
    ReserveCount = kReserveAfterDeal;
    GameState = gsReady;
    // A stick still in hand belongs to the old board.
    Dragging = false;
}

// First each stick and each filled slot is cleared one at a time, with 100 ms between them. Then
// the game is dealt, and the new slots and sticks are drawn from the dealt state.
void PlendorGame::NewGame() {
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            if (Board[i][j] > 0) {
                Board[i][j] = 0;
                view_.DrawStickPlace(i, j);
                view_.BusyDelay(100);
            }
        }
    }
    for (int32_t s = 0; s < kWantedSlotCount; ++s) {
        if (WantedSlots[s] > 0) {
            WantedSlots[s] = 0;
            view_.DrawWantedSlot(s);
            view_.BusyDelay(100);
        }
    }
    DealGame();
    for (int32_t s = 0; s < kWantedSlotCount; ++s) {
        view_.DrawWantedSlot(s);
        view_.BusyDelay(100);
    }
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            if (Board[i][j] > 0) {
                view_.PlayEffect(kSoundPut);
                view_.DrawStickPlace(i, j);
            }
        }
    }
    showScore();
    view_.DrawReserveBar();
}

// While paused the button does nothing. A game in play is only replaced after the player agrees to
// give up. Ready, won and lost games start anew at once.
void PlendorGame::StartBtnClick() {
    if (GameState == gsPaused) {
        return;
    }
    if (GameState == gsPlaying) {
        if (view_.Ask(kMessageGiveUp) != kAnswerYes) {
            return;
        }
        view_.RefreshToolBar();
        view_.RefreshWindow();
    }
    NewGame();
}

void PlendorGame::PauseBtnClick() {
    if (GameState == gsPlaying) {
        GameState = gsPaused;
    } else if (GameState == gsPaused) {
        GameState = gsPlaying;
    } else {
        return;
    }
    redrawAllPlaces();
}

void PlendorGame::RabbitBtnClick() {
    // While paused the click changes nothing, so the button must not stay toggled either.
    if (GameState == gsPaused) {
        view_.SetRabbitButtonPressed(RabbitMode);
        return;
    }
    if (GameState == gsPlaying) {
        if (view_.Ask(kMessageGiveUp) != kAnswerYes) {
            view_.SetRabbitButtonPressed(RabbitMode);
            return;
        }
        view_.RefreshToolBar();
        view_.RefreshWindow();
    }
    RabbitMode = !RabbitMode;
    view_.SetRabbitButtonPressed(RabbitMode);
    // The list name is chosen after the toggle, so it names the rule set of the new game.
    view_.SetINIString(RabbitMode ? "hsb" : "hsa");
    view_.RefreshToolBar();
    NewGame();
}

void PlendorGame::Timer1Timer() {
    // Only time spent playing is charged. A ready, paused or finished game adds nothing per tick.
    if (GameState == gsPlaying) {
        addScore(1);
    }
}

std::optional<StickPlace> PlendorGame::MouseDown(const FieldGeometry& geometry, int32_t x,
                                                 int32_t y) {
    return PressOn(StickPlaceAt(geometry, x, y));
}

bool PlendorGame::MouseMove(const FieldGeometry& geometry, int32_t x, int32_t y) {
    return MoveOver(StickPlaceAt(geometry, x, y));
}

void PlendorGame::boxMouseUp(const FieldGeometry& geometry, int32_t x, int32_t y) {
    ReleaseOn(StickPlaceAt(geometry, x, y));
}

// The checks run in order: a drag already in hand, then a pause (the press only resumes), then a
// finished game, then an empty or missed place. Only a press that passes all of them takes a
// stick.
std::optional<StickPlace> PlendorGame::PressOn(std::optional<StickPlace> place) {
    // A second button pressed during a drag would take another stick and lose the first.
    if (Dragging) {
        return std::nullopt;
    }
    if (GameState == gsPaused) {
        GameState = gsPlaying;
        redrawAllPlaces();
        return std::nullopt;
    }
    if (GameState != gsReady && GameState != gsPlaying) {
        return std::nullopt;
    }
    if (!place || Board[place->column][place->row] == 0) {
        return std::nullopt;
    }
    DragFrom = *place;
    DragOver = *place;
    // The stick leaves the board before the place is drawn, so the place draws empty while the
    // sprite carries the stick.
    Board[place->column][place->row] = 0;
    // In hand before the emptied place is drawn, so the window knows the place is being left.
    Dragging = true;
    GameState = gsPlaying;
    view_.PlayEffect(kSoundPut);
    view_.DrawStickPlace(place->column, place->row);
    return place;
}

bool PlendorGame::MoveOver(std::optional<StickPlace> place) {
    if (!Dragging || !place || *place == DragOver) {
        return false;
    }
    // The orientation follows column parity, odd horizontal and even vertical. For example, moving
    // from (1,0) to (2,1) turns, while moving from (1,0) to (1,2) does not.
    const bool turns = place->column % 2 != DragOver.column % 2;
    if (turns) {
        view_.PlayEffect(kSoundTurn);
    }
    DragOver = *place;
    return turns;
}

void PlendorGame::ReleaseOn(std::optional<StickPlace> place) {
    if (!Dragging) {
        return;
    }
    // Dragging is cleared first, so every redraw below sees no stick in hand, whichever way the
    // drop ends.
    Dragging = false;
    if (!place || Board[place->column][place->row] > 0) {
        rejectDrop();
        return;
    }
    // The stick is set tentatively so the connectivity check sees the board with it in place. If
    // the board is not one piece, the stick is removed again and the drop is refused.
    Board[place->column][place->row] = 1;
    if (!IsOnePiece(Board)) {
        Board[place->column][place->row] = 0;
        rejectDrop();
        return;
    }
    view_.DrawStickPlace(place->column, place->row);
    view_.PlayEffect(kSoundPut);
    // A stick put back where it was taken costs nothing and is not checked for a figure.
    if (*place == DragFrom) {
        return;
    }
    const int32_t slot = RecogniseFigure(Board, WantedSlots);
    if (RabbitMode) {
        applyRabbitRules(slot);
    } else {
        applyNormalRules(slot);
    }
}

int32_t PlendorGame::ClampScore() {
    Score = std::clamp(Score, kScoreMin, kScoreMax);
    return Score;
}

void PlendorGame::redrawAllPlaces() {
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            view_.DrawStickPlace(i, j);
        }
    }
}

void PlendorGame::addScore(int32_t cost) {
    Score += cost;
    showScore();
}

void PlendorGame::showScore() {
    ClampScore();
    view_.DrawScore();
}

// DragFrom still holds the place PressOn emptied, so the stick returns there at a cost of 33.
void PlendorGame::rejectDrop() {
    view_.PlayEffect(kSoundRejected);
    Board[DragFrom.column][DragFrom.row] = 1;
    view_.DrawStickPlace(DragFrom.column, DragFrom.row);
    addScore(kCostRejected);
}

// A match empties its slot. A miss puts the next reserve figure into the lowest empty slot. Both
// cost 55. When no slot is empty or the reserve is used up, a miss loses the game.
void PlendorGame::applyRabbitRules(int32_t slot) {
    if (slot >= 0) {
        WantedSlots[slot] = 0;
        view_.DrawWantedSlot(slot);
        view_.PlayEffect(kSoundFigure);
        addScore(kCostRabbit);
        if (allSlotsEmpty()) {
            win();
        }
        return;
    }
    // A miss must be covered by a penalty figure in the lowest empty slot.
    const auto empty = std::find(WantedSlots.begin(), WantedSlots.end(), 0);
    if (empty == WantedSlots.end() || ReserveCount == 0) {
        lose();
        return;
    }
    const int32_t target = static_cast<int32_t>(empty - WantedSlots.begin());
    view_.PlayEffect(kSoundFigure);
    // The frames end on the penalty figure, and blinkSlot leaves the slot holding its last frame,
    // so no separate assignment is needed.
    const SlotFrame frames[] = {{0, 100}, {FigureDeck[ReserveCount], 100}};
    blinkSlot(target, frames);
    --ReserveCount;
    addScore(kCostRabbit);
    view_.DrawReserveBar();
}

void PlendorGame::applyNormalRules(int32_t slot) {
    // A miss costs 5 steps of 5, which is 25, shown one step at a time. The timer is off during
    // the waits so that they are not charged as well.
    if (slot < 0) {
        view_.SetTimerEnabled(false);
        view_.PlayEffect(kSoundMiss);
        for (int32_t step = 0; step < kMissSteps; ++step) {
            Score += kCostMissStep;
            view_.BusyDelay(100);
            showScore();
        }
        view_.SetTimerEnabled(true);
    } else if (ReserveCount > 0) {
        view_.SetTimerEnabled(false);
        view_.PlayEffect(kSoundFigure);
        const int32_t old = WantedSlots[slot];
        const int32_t next = FigureDeck[ReserveCount];
        // These frames end on the old figure, so the slot must be set to the reserve figure after
        // the blink.
        const SlotFrame frames[] = {{0, 50}, {next, 150}, {0, 50}, {old, 150}};
        blinkSlot(slot, frames);
        WantedSlots[slot] = next;
        view_.DrawWantedSlot(slot);
        --ReserveCount;
        addScore(kCostFigure);
        view_.DrawReserveBar();
        view_.SetTimerEnabled(true);
    } else {
        WantedSlots[slot] = 0;
        view_.DrawWantedSlot(slot);
        view_.PlayEffect(kSoundFigure);
        addScore(kCostFigure);
        if (allSlotsEmpty()) {
            win();
        }
    }
}

// Each frame is written into WantedSlots so that DrawWantedSlot shows it. The slot keeps the
// figure of the final frame.
void PlendorGame::blinkSlot(int32_t slot, std::span<const SlotFrame> frames) {
    for (int32_t repeat = 0; repeat < kBlinkRepeats; ++repeat) {
        for (const SlotFrame& frame : frames) {
            WantedSlots[slot] = frame.figure;
            view_.DrawWantedSlot(slot);
            view_.BusyDelay(frame.milliseconds);
        }
    }
}

bool PlendorGame::allSlotsEmpty() const {
    return std::all_of(WantedSlots.begin(), WantedSlots.end(), [](int32_t f) { return f == 0; });
}

void PlendorGame::win() {
    GameState = gsWon;
    view_.PlayEffect(kSoundWon);
    view_.Ask(kMessageWon);
    view_.EnterHighScore(Score);
    view_.RefreshToolBar();
}

void PlendorGame::lose() {
    GameState = gsLost;
    view_.PlayEffect(kSoundLost);
    view_.Ask(kMessageLost);
    view_.RefreshToolBar();
}

}  // namespace plendor
