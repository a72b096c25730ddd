// The face tables of the image buttons: which list item each button shows in each state.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "assets/listcatalogue.h"

namespace plendor {

// Every image button of every window. OkBtn stands for the confirming buttons (OkBtn and OKBtn
// of the high-score and options dialogs, YesBtn of the message dialog), CancelBtn for the
// refusing ones (CancelBtn, NoBtn).
enum class ButtonFace {
    StartBtn,
    PauseBtn,
    HighScoreBtn,
    RabbitBtn,
    OptionBtn,
    InfoBtn,
    RulesBtn,
    ExitBtn,
    OkBtn,
    CancelBtn,
    GermanBtn,
    EnglishBtn,
    TongueBtn,
    SoundBtn,
    MusicBtn,
};

// Button states, the positions in a face table; states 5 to 8 never occur.
inline constexpr int kFaceNormal = 0;
inline constexpr int kFaceDisabled = 1;
inline constexpr int kFacePointerOver = 2;
inline constexpr int kFaceLatched = 3;
inline constexpr int kFaceHeldDown = 4;
inline constexpr int kFaceStates = 9;

// The list the button's faces come from.
ListId FaceListOf(ButtonFace button);

// The button's table in its 72-byte stored form.
std::span<const std::uint8_t, 72> StoredFaceTable(ButtonFace button);

// Decodes a stored face table: the list item number shown in each state 0..8.
std::array<int, kFaceStates> ReadFaceTable(std::span<const std::uint8_t, 72> stored);

// The decoded table of a button.
std::array<int, kFaceStates> FaceTableFor(ButtonFace button);

}  // namespace plendor
