// The whole main window read as a player reads it: board, wanted figures, reserve and score.
#include "tests/e2e/screenreader.h"

namespace plendor::e2e {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The pause between screenshots while polling.
constexpr auto kPoll = 50ms;

}  // namespace

bool sameFigures(const Screen& a, const Screen& b) {
    return a.board == b.board && a.wanted == b.wanted && a.reserve == b.reserve;
}

QString slotsText(const WantedSlots& wanted) {
    QStringList figures;
    for (int32_t f : wanted) {
        figures << QString::number(f);
    }
    return figures.join(' ');
}

// A reading that is incomplete or rejected by expected counts as none and clears previous. So
// success needs two accepted readings in a row with equal board, figures and reserve, and any blip
// starts the count again. The score may differ between them and is taken from the second. On
// timeout the failure names the last text read and keeps the last screenshot. An AmbiguousRead
// fails at once without retrying.
Screen ScreenReader::waitFor(const std::function<bool(const Screen&)>& expected,
                             const QString& what, std::chrono::milliseconds timeout) {
    std::optional<Screen> previous;
    QString seen;
    const auto end = Clock::now() + timeout;
    for (;;) {
        const QImage shot = c_.x.screenshot();
        std::optional<Screen> now = read(shot, seen);
        if (now && !expected(*now)) {
            now.reset();
        }
        if (now && previous && sameFigures(*now, *previous)) {
            return *now;
        }
        previous = now;
        if (Clock::now() >= end) {
            throw keptFailure(what + ": the screen did not come to show it; it shows" + seen + "\n",
                              shot, "unsettled");
        }
        sleepFor(kPoll);
    }
}

// The given screen's score is tried first without a screenshot, so an already high enough score
// returns at once. Only the score of the returned screen is replaced; board, figures and reserve
// stay as passed in.
Screen ScreenReader::waitForScore(Screen screen, int32_t least, const QString& what,
                                  std::chrono::milliseconds grace) {
    const auto end = Clock::now() + grace;
    QImage shot;
    std::optional<int32_t> score = screen.score;
    while (!score || *score < least) {
        if (Clock::now() >= end) {
            const QString seen = score ? QString("shows %1, less than %2").arg(*score).arg(least)
                                       : QString("cannot be read");
            throw keptFailure(what + ": the score " + seen, shot, "score");
        }
        sleepFor(kPoll);
        shot = c_.x.screenshot();
        score = readScore(shot);
    }
    screen.score = *score;
    return screen;
}

int32_t ScreenReader::readScore(const QString& what) {
    const QImage shot = c_.x.screenshot();
    const std::optional<int32_t> score = readScore(shot);
    if (!score) {
        throw keptFailure(what + ": the score cannot be read", shot, "score");
    }
    return *score;
}

// Turns an ambiguous score into a failure that keeps the screenshot it was read from.
std::optional<int32_t> ScreenReader::readScore(const QImage& shot) {
    try {
        return status_.readScore(shot);
    } catch (const AmbiguousRead& e) {
        throw keptFailure(e.what(), shot, "ambiguous");
    }
}

// seen is filled even when some part is unreadable, so a later timeout message can show what the
// screen looked like. Any AmbiguousRead thrown by one of these reads becomes a failure that keeps
// the screenshot.
std::optional<Screen> ScreenReader::read(const QImage& shot, QString& seen) {
    try {
        const Board board = field_.read(shot);
        const std::optional<WantedSlots> wanted = status_.readWanted(shot);
        const std::optional<int32_t> reserve = status_.readReserve(shot);
        const std::optional<int32_t> score = status_.readScore(shot);
        const auto text = [](const auto& value, auto show) {
            return value ? show(*value) : QString("unreadable");
        };
        const auto number = [](int32_t v) { return QString::number(v); };
        seen = boardText(board) + "\nwanted: " + text(wanted, slotsText) +
               ", reserve: " + text(reserve, number) + ", score: " + text(score, number);
        if (!wanted || !reserve || !score) {
            return std::nullopt;
        }
        return Screen{board, *wanted, *reserve, *score};
    } catch (const AmbiguousRead& e) {
        throw keptFailure(e.what(), shot, "ambiguous");
    }
}

// The returned failure is meant to be thrown by the caller; saving the screenshot happens here, as
// the message is built.
Failure ScreenReader::keptFailure(const QString& message, const QImage& shot, const QString& kind) {
    return Failure((message + " (screenshot kept as " + keep(shot, kind) + ")").toStdString());
}

QString ScreenReader::keep(const QImage& shot, const QString& kind) {
    // kept_ is shared by every kind and incremented first, so files are numbered from 1 across
    // kinds, for example score-1.png then ambiguous-2.png in the artefact folder.
    const QString file = QString("%1/%2-%3.png").arg(c_.artifactDir, kind).arg(++kept_);
    shot.save(file);
    return file;
}

}  // namespace plendor::e2e
