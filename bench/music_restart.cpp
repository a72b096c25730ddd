// Music restart probe: the longest time the interface thread stays away from its event loop while
// a short piece ends and is restarted again and again by the game's timer.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "platform/audiomodule.h"
#include "platform/audioservice.h"
#include "platform/settingsstore.h"
#include "shell/plendorapp.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What the scheduler knows of this thread, in ms: the time it ran, the time it was ready but
// waited for a core (from its schedstat), and how often it went to sleep of its own accord.
class ThreadTimes {
public:
    ThreadTimes() : file_(open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
    ~ThreadTimes() { close(file_); }
    ThreadTimes(const ThreadTimes&) = delete;
    ThreadTimes& operator=(const ThreadTimes&) = delete;
    struct Sample {
        double ran = 0, waited = 0;
        long sleeps = 0;
    };
    Sample now() const {
        Sample sample;
        char text[128] = "";
        const ssize_t n = file_ >= 0 ? pread(file_, text, sizeof text - 1, 0) : -1;
        unsigned long long ran = 0, waited = 0;
        if (n > 0 && std::sscanf(text, "%llu %llu", &ran, &waited) == 2) {
            sample.ran = static_cast<double>(ran) / 1e6;
            sample.waited = static_cast<double>(waited) / 1e6;
        }
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        sample.sleeps = usage.ru_nvcsw;
        return sample;
    }

private:
    int file_;
};

// The pieces started so far, from the sound module the game has loaded.
int pieceStarts(const QString& programDir) {
    QLibrary module(programDir + plendor::AudioService::kModuleName);
    using Entry = const PlendorAudioApi* (*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve(plendor::kPlendorAudioEntry));
    PlendorAudioStats stats{};
    if (entry != nullptr) {
        entry()->stats(&stats);
    }
    return stats.pieceStarts;
}

}  // namespace

// Usage: plendor_bench_musicrestart GAME_DIR SECONDS (GAME_DIR holding one short piece). Prints
// "restart_stall_ms=... gap_ms=... gap_waited_ms=... restarts=... window_s=..." over SECONDS after
// a settling time of two seconds. Between two firings of a 1 ms timer on the interface thread the
// thread sleeps once in its event loop; the time away from the loop in that gap is the time it
// ran, and when it went to sleep more than once, also the sleep beyond the timer's millisecond
// (it may have waited for something). restart_stall_ms is the longest such time; gap_ms the
// longest gap itself and gap_waited_ms the part of it in which the thread was ready but waited for
// a core, as on a machine busy with other work, which is no time spent away from the loop.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME_DIR SECONDS\n", argv[0]);
        return 2;
    }
    QApplication::setApplicationName("Plendor");
    QApplication::setQuitOnLastWindowClosed(false);
    const QString programDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + "/";
    const int seconds = QString::fromLocal8Bit(argv[2]).toInt();
    plendor::PlendorApp game(programDir, plendor::SettingsStore::defaultPath());
    game.show();

    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    bool measuring = false;
    const ThreadTimes times;
    Clock::time_point last = Clock::now();
    ThreadTimes::Sample before = times.now();
    double longest = 0, longestGap = 0, longestGapWaited = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double gap = msSince(last);
        const ThreadTimes::Sample after = times.now();
        if (measuring) {
            const double ran = after.ran - before.ran, waited = after.waited - before.waited;
            const double slept = after.sleeps - before.sleeps > 1 ? gap - ran - waited - 1 : 0;
            longest = std::max(longest, ran + std::max(0.0, slept));
            if (gap > longestGap) {
                longestGap = gap;
                longestGapWaited = waited;
            }
        }
        last = Clock::now();
        before = times.now();
    });
    ticker.start(1);
    int startsBefore = 0;
    QTimer::singleShot(2000, [&] {
        startsBefore = pieceStarts(programDir);
        measuring = true;
    });
    QTimer::singleShot(2000 + seconds * 1000, [&] {
        measuring = false;
        std::printf(
            "restart_stall_ms=%.2f gap_ms=%.2f gap_waited_ms=%.2f restarts=%d window_s=%d\n",
            longest, longestGap, longestGapWaited, pieceStarts(programDir) - startsBefore, seconds);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
