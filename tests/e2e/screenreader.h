// The whole main window read as a player reads it: board, wanted figures, reserve and score.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "tests/e2e/e2ecase.h"
#include "tests/e2e/statusview.h"

namespace plendor::e2e {

// What the screen shows of the game.
struct Screen {
    Board board{};
    WantedSlots wanted{};
    int32_t reserve = 0;
    int32_t score = 0;
};

// Everything but the score, which the clock changes on its own.
bool sameFigures(const Screen& a, const Screen& b);
QString slotsText(const WantedSlots& wanted);

// Reads the main window off screenshots and waits for it to settle. What it cannot read in time,
// or reads two ways, fails the case with the screenshot kept in the case's artefacts.
class ScreenReader {
public:
    ScreenReader(CaseContext& c, const QRect& client) : c_(c), field_(client), status_(client) {}

    const FieldView& field() const { return field_; }

    // Waits until the screen reads completely, shows what `expected` accepts, and shows the same
    // board, figures and reserve on two screenshots in a row; the second reading.
    Screen waitFor(const std::function<bool(const Screen&)>& expected, const QString& what,
                   std::chrono::milliseconds timeout);
    // Waits no longer than `grace` until the score shown reaches at least `least`.
    Screen waitForScore(Screen screen, int32_t least, const QString& what,
                        std::chrono::milliseconds grace);
    int32_t readScore(const QString& what);

private:
    std::optional<Screen> read(const QImage& shot, QString& seen);
    std::optional<int32_t> readScore(const QImage& shot);
    // Saves the screenshot among the artefacts; its path.
    QString keep(const QImage& shot, const QString& kind);
    // A failure whose message names the screenshot kept for it.
    Failure keptFailure(const QString& message, const QImage& shot, const QString& kind);

    CaseContext& c_;
    FieldView field_;
    StatusView status_;
    int kept_ = 0;
};

}  // namespace plendor::e2e
