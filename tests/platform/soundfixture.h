// Test helpers for the sound thread: an application object, the sound module, waiting on events.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <thread>

namespace plendor::test {

// The sound thread reports to the thread that made the service, through its event queue.
inline QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "sound-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The module as the build lays it beside the game.
inline QString audioModule() {
    return QStringLiteral(PLENDOR_AUDIO_MODULE);
}

// Handles events until done() holds or the limit has passed; tells whether done() holds.
template <class Done>
bool waitFor(Done done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    application();
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace plendor::test
