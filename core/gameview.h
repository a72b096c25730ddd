// GameView: everything the rules need of the window (drawing, sounds, waits, questions).
#pragma once

#include <cstdint>
#include <string>

namespace plendor {

// Sound effects by number.
inline constexpr int32_t kSoundWon = 1;
inline constexpr int32_t kSoundLost = 2;
inline constexpr int32_t kSoundTurn = 3;
inline constexpr int32_t kSoundMiss = 4;
inline constexpr int32_t kSoundPut = 5;
inline constexpr int32_t kSoundRejected = 6;
inline constexpr int32_t kSoundFigure = 7;

// Message codes and the answers of the message dialog.
inline constexpr int32_t kMessageWon = 1;
inline constexpr int32_t kMessageGiveUp = 4;
inline constexpr int32_t kMessageLost = 9;
inline constexpr int32_t kAnswerYes = 6;
inline constexpr int32_t kAnswerNo = 7;

class GameView {
public:
    virtual ~GameView() = default;

    // Redraw one board index (lattice points draw nothing), one wanted slot, the reserve bar, the
    // score. The score has been clamped before DrawScore is called.
    virtual void DrawStickPlace(int32_t column, int32_t row) = 0;
    virtual void DrawWantedSlot(int32_t slot) = 0;
    virtual void DrawReserveBar() = 0;
    virtual void DrawScore() = 0;
    virtual void PlayEffect(int32_t effect) = 0;
    // A blocking wait that handles no input.
    virtual void BusyDelay(int32_t milliseconds) = 0;
    // Shows a coded message; returns kAnswerYes or kAnswerNo.
    virtual int32_t Ask(int32_t message) = 0;
    virtual void SetTimerEnabled(bool enabled) = 0;
    // Offers a won game's score to the high-score list (the dialog, not view-only).
    virtual void EnterHighScore(int32_t score) = 0;
    // Names the high-score list of the current rule set: "hsa" normal, "hsb" rabbit.
    virtual void SetINIString(const std::string& listName) = 0;
    virtual void RefreshToolBar() = 0;
    virtual void RefreshWindow() = 0;
    virtual void SetRabbitButtonPressed(bool pressed) = 0;
};

}  // namespace plendor
