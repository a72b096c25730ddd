// PlendorGame: the state of one game, the deal, the game states and the rules of a move.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "core/board.h"
#include "core/catalogue.h"
#include "core/gameview.h"
#include "core/recognition.h"

namespace plendor {

enum GameState : uint8_t { gsReady = 0, gsPlaying, gsWon, gsLost, gsPaused };

inline constexpr int32_t kReserveAfterDeal = 44;
inline constexpr int32_t kScoreMin = -9999;
inline constexpr int32_t kScoreMax = 99999;

// Move costs added to Score (time is charged by the timer).
inline constexpr int32_t kCostRejected = 33;
inline constexpr int32_t kCostFigure = 11;
inline constexpr int32_t kCostMissStep = 5;
inline constexpr int32_t kMissSteps = 5;
inline constexpr int32_t kCostRabbit = 55;

// A seed from the random device mixed with the high-resolution clock, new at every call.
uint32_t FreshDealSeed();

class PlendorGame {
public:
    using SeedSource = std::function<uint32_t()>;

    explicit PlendorGame(GameView& view, SeedSource seedSource = FreshDealSeed);

    plendor::Board Board{};
    // Positions 1..55: 55..46 fill the wanted slots, 45 is the start figure, 44..1 the reserve.
    std::array<int32_t, kFigureCount + 1> FigureDeck{};
    int32_t ReserveCount = 0;
    plendor::WantedSlots WantedSlots{};
    int32_t Score = 0;
    plendor::GameState GameState = gsReady;
    bool RabbitMode = true;
    bool Dragging = false;
    StickPlace DragFrom{};
    StickPlace DragOver{};

    // Deals into the state without drawing; the seed comes from the seed source.
    void DealGame();
    void DealGame(uint32_t seed);
    // Clears the field stick by stick, deals, and shows the new game, with waits.
    void NewGame();

    void StartBtnClick();
    void PauseBtnClick();
    // The rabbit button has already toggled its own look; this sets it to RabbitMode again
    // wherever the click changes nothing.
    void RabbitBtnClick();
    // The game part of a timer tick: charges time while playing.
    void Timer1Timer();

    // A press on the play field. Returns the place whose stick was taken up, for which the window
    // makes the sprite; nothing when no stick was taken (also when the press only ended a pause).
    std::optional<StickPlace> MouseDown(const FieldGeometry& geometry, int32_t x, int32_t y);
    // A move while dragging. True when the pointer crossed onto a place of the other orientation:
    // the turn sound has been played and the window remakes its sprite for DragOver.
    bool MouseMove(const FieldGeometry& geometry, int32_t x, int32_t y);
    // The release, after the window has hidden and destroyed its sprite: the drop rules.
    void boxMouseUp(const FieldGeometry& geometry, int32_t x, int32_t y);

    // The same three steps once the pointer has been mapped to a place (nothing: off every
    // place). The mouse comes here through the hit test, the keyboard with its cursor's place.
    std::optional<StickPlace> PressOn(std::optional<StickPlace> place);
    bool MoveOver(std::optional<StickPlace> place);
    void ReleaseOn(std::optional<StickPlace> place);

    // Keeps Score within -9999..99999, writes it back and returns it; DrawScore shows this value.
    int32_t ClampScore();

private:
    struct SlotFrame {
        int32_t figure;  // 0 shows the slot empty
        int32_t milliseconds;
    };

    void redrawAllPlaces();
    void addScore(int32_t cost);
    void showScore();
    void rejectDrop();
    void applyRabbitRules(int32_t slot);
    void applyNormalRules(int32_t slot);
    // Shows the frames in turn, each followed by its wait, three times over.
    void blinkSlot(int32_t slot, std::span<const SlotFrame> frames);
    bool allSlotsEmpty() const;
    void win();
    void lose();

    GameView& view_;
    SeedSource seedSource_;
};

}  // namespace plendor
