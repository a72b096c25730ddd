// Music restart probe: the longest time the interface thread stays away from its event loop while
// a short piece ends and is restarted again and again by the game's timer.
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
// "restart_stall_ms=... restarts=... window_s=...": the longest gap between two firings of a 1 ms
// timer on the interface thread, over SECONDS after a settling time of two seconds.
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

    // A 1 ms timer on the interface thread: the longest gap between its firings is the longest
    // time the thread stayed away from its event loop (plus the timer's own millisecond).
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    bool measuring = false;
    Clock::time_point last = Clock::now();
    double longest = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (measuring) {
            longest = std::max(longest, msSince(last));
        }
        last = Clock::now();
    });
    ticker.start(1);
    int startsBefore = 0;
    QTimer::singleShot(2000, [&] {
        startsBefore = pieceStarts(programDir);
        measuring = true;
    });
    QTimer::singleShot(2000 + seconds * 1000, [&] {
        measuring = false;
        std::printf("restart_stall_ms=%.2f restarts=%d window_s=%d\n", longest,
                    pieceStarts(programDir) - startsBefore, seconds);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
