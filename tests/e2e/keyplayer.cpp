// KeyPlayer: the game driven by key presses only, with the keyboard cursor's place followed.
#include "tests/e2e/keyplayer.h"

#include "tests/core/keypath.h"

namespace plendor::e2e {

namespace {

using namespace std::chrono_literals;

// framed compares pixels to this colour exactly, with no per-channel slack, so the frame must be
// drawn in precisely this value.
constexpr QRgb kCursorColour = qRgb(0, 224, 255);
// The frame is drawn by the key's own handler; this covers a loaded machine.
constexpr auto kFrameTimeout = 10s;

// Gives the key name that the X session sends for an arrow; the empty string after the switch
// covers a value outside the four headings.
QString arrowName(Heading h) {
    switch (h) {
        case Heading::Left:
            return "Left";
        case Heading::Right:
            return "Right";
        case Heading::Up:
            return "Up";
        case Heading::Down:
            return "Down";
    }
    return {};
}

}  // namespace

// The stick geometry comes from the same layout computation the game uses for this client size;
// cursor_ stays at its default until showCursor reads the real place.
KeyPlayer::KeyPlayer(CaseContext& c, GameRun& game, const QRect& client)
    : c_(c),
      game_(game),
      field_(client),
      geometry_(ComputeFieldLayout(client.width(), client.height()).field) {}

void KeyPlayer::press(const QString& keyName) {
    c_.x.key(game_.mainWindow(), keyName);
}

// Must come before goTo or move, since they plan their arrows from cursor_. The wait ends only
// when exactly one place shows the frame.
StickPlace KeyPlayer::showCursor() {
    press("Down");
    std::optional<StickPlace> place;
    check(waitUntil([&] { return (place = framedPlace(c_.x.screenshot())).has_value(); },
                    kFrameTimeout),
          "the first key did not show the cursor's frame on one place");
    cursor_ = *place;
    return cursor_;
}

// cursor_ is updated without looking at the screen; only move checks the frame afterwards, and
// only at from.
void KeyPlayer::goTo(StickPlace place) {
    QStringList arrows;
    for (const Heading h : testing::ArrowsBetween(cursor_, place)) {
        arrows << arrowName(h);
    }
    c_.x.keys(game_.mainWindow(), arrows);
    cursor_ = place;
}

// Nothing confirms the cursor reached to before dropKey is pressed.
void KeyPlayer::move(StickPlace from, StickPlace to, const QString& dropKey) {
    goTo(from);
    check(waitUntil([&] { return framed(from); }, kFrameTimeout),
          QString("the arrows did not lead the cursor's frame to the stick at column %1, row %2")
              .arg(from.column)
              .arg(from.row));
    press("space");
    goTo(to);
    press(dropKey);
}

QRect KeyPlayer::placeRect(StickPlace p) const {
    // Odd columns hold lying sticks, so the long half runs along x; for example, column 3 gives a
    // rectangle 2*StickHalfLength wide and 2*StickHalfWidth high.
    const bool lying = p.column % 2 == 1;
    const int hw = lying ? geometry_.StickHalfLength : geometry_.StickHalfWidth;
    const int hh = lying ? geometry_.StickHalfWidth : geometry_.StickHalfLength;
    const QPoint c = field_.placeCentre(p);
    return {c.x() - hw, c.y() - hh, 2 * hw, 2 * hh};
}

bool KeyPlayer::framed(StickPlace p) {
    return framed(c_.x.screenshot(), p);
}

// Zero framed places or two or more both give nullopt, so a screenshot taken while the frame moves
// is not read as a place.
std::optional<StickPlace> KeyPlayer::framedPlace(const QImage& shot) const {
    std::optional<StickPlace> found;
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            if (isStickPlace(i, j) && framed(shot, {i, j})) {
                if (found) {
                    return std::nullopt;
                }
                found = StickPlace{i, j};
            }
        }
    }
    return found;
}

// Three pixels are sampled: both corners of the rectangle and the one just inside the top-left.
bool KeyPlayer::framed(const QImage& shot, StickPlace p) const {
    const QRect r = placeRect(p);
    return shot.pixel(r.topLeft()) == kCursorColour &&
           shot.pixel(r.bottomRight()) == kCursorColour &&
           shot.pixel(r.topLeft() + QPoint(1, 1)) == kCursorColour;
}

}  // namespace plendor::e2e
