// The 50x50 faces of the image buttons, on white, the buttons' transparent colour.
#pragma once

#include <QColor>
#include <QImage>

namespace plendor::artgen {

enum class Icon {
    Rocket,
    Cup,
    Trophy,
    Elephant,
    Rabbit,
    DoorClosed,
    DoorOpen,
    Info,
    QuestionTurned,
    Tools,
    Lips,
    LipsTongue,
    Clef,
    Speaker,
    Tick,
    Cross,
    FlagsGerman,
    FlagsEnglish,
};

constexpr int kFaceSize = 50;

// A face with nothing on it: white all over.
QImage blankFace();

// The face at rest: the icon with a dark rim, hard-edged against the white around it, and no
// pure white inside it (that would be a hole).
QImage normalFace(Icon icon);

// The face under the pointer: the icon brighter and lifted a pixel, with a shadow under it.
// When `glowGround` is valid the icon also glows; the glow is blended onto that colour, the
// average of what the button stands on, and fades out before it reaches the white.
QImage hoverFace(Icon icon, QColor glowGround = QColor());

// The disabled face: the normal face in flat grey, 8 bits per pixel with a palette.
QImage greyFace(Icon icon);

}  // namespace plendor::artgen

namespace plendor::artgen {

// Light pixels of a finished face that border its white: on the dark wood they would show
// as a halo, so there should be none.
int lightRimPixels(const QImage& face);

}  // namespace plendor::artgen
