// Tests of the image buttons' face tables: every stored table decodes to the faces of its button.
#include <gtest/gtest.h>

#include <array>

#include "assets/facetables.h"

namespace plendor {
namespace {

struct Faces {
    ButtonFace button;
    ListId list;
    std::array<int, 5> states;  // normal, disabled, pointer over, latched down, held down
};

TEST(FaceTables, EveryButtonShowsItsFaces) {
    const Faces buttons[] = {
        {ButtonFace::StartBtn, ListId::bmps, {7, 9, 8, 7, 7}},
        {ButtonFace::PauseBtn, ListId::bmps, {10, 12, 11, 10, 10}},
        {ButtonFace::HighScoreBtn, ListId::bmps, {13, 15, 14, 13, 13}},
        {ButtonFace::RabbitBtn, ListId::bmps, {5, 6, 6, 6, 6}},
        {ButtonFace::OptionBtn, ListId::btns, {7, 7, 8, 7, 7}},
        {ButtonFace::InfoBtn, ListId::btns, {3, 3, 4, 3, 3}},
        {ButtonFace::RulesBtn, ListId::btns, {5, 5, 6, 5, 5}},
        {ButtonFace::ExitBtn, ListId::btns, {1, 1, 2, 1, 1}},
        {ButtonFace::OkBtn, ListId::dlgs, {5, 0, 6, 0, 5}},
        {ButtonFace::CancelBtn, ListId::dlgs, {7, 0, 8, 0, 7}},
        {ButtonFace::GermanBtn, ListId::dlgs, {21, 0, 22, 0, 21}},
        {ButtonFace::EnglishBtn, ListId::dlgs, {23, 0, 24, 0, 23}},
        {ButtonFace::TongueBtn, ListId::opts, {1, 0, 2, 0, 1}},
        {ButtonFace::SoundBtn, ListId::opts, {6, 0, 8, 0, 6}},
        {ButtonFace::MusicBtn, ListId::opts, {3, 5, 4, 0, 3}},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE("button " + std::to_string(static_cast<int>(b.button)));
        EXPECT_EQ(FaceListOf(b.button), b.list);
        const auto faces = FaceTableFor(b.button);
        for (int state = 0; state < 5; ++state) {
            EXPECT_EQ(faces[state], b.states[state]) << "state " << state;
        }
        // Every stored sub-image number is 0.
        const auto stored = StoredFaceTable(b.button);
        for (int k = 0; k < kFaceStates; ++k) {
            EXPECT_EQ(stored[36 + 4 * k + 2] | stored[36 + 4 * k + 3] << 8, 0);
        }
    }
}

TEST(FaceTables, OnlyTheSecondHalfDeterminesTheFaces) {
    std::array<std::uint8_t, 72> stored{};
    // A first half full of noise, reaching past the end of the table.
    for (int k = 0; k < 36; ++k) {
        stored[k] = static_cast<std::uint8_t>(0xA5 + k);
    }
    // States 8 down to 0 name items 108 .. 100; a sub-image number does not leak into the item.
    for (int k = 0; k < kFaceStates; ++k) {
        stored[36 + 4 * k] = static_cast<std::uint8_t>(108 - k);
        stored[36 + 4 * k + 1] = 0;
        stored[36 + 4 * k + 2] = 0xFF;
    }
    stored[36 + 4 * 8 + 1] = 0x01;  // state 0: item 0x0164
    const auto faces = ReadFaceTable(stored);
    EXPECT_EQ(faces[0], 0x164);
    for (int state = 1; state < kFaceStates; ++state) {
        EXPECT_EQ(faces[state], 100 + state);
    }
}

}  // namespace
}  // namespace plendor
