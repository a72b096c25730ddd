// FirstFrameProbe: times a program from its exec to the first frame of a widget and reports it.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <sys/resource.h>

namespace plendor {

// The start time comes from the launcher as PLENDOR_PROBE_T0 (seconds since the epoch with a
// fraction, as bash's EPOCHREALTIME gives it, taken just before exec), so the figure includes
// loading the program and its libraries. Once the watched widget has handled its first paint
// event and the event loop has come round again (the backing store is flushed by then), the
// probe prints one line "first_frame_ms=... cpu_ms=... vmhwm_kb=... page_faults=...
// frame=ok|blank" and quits; cpu_ms is the processor time of all its threads so far, which a busy
// machine hardly changes.
// A program whose window appears only after an animation can have the animation timed as well:
// the line then also holds "effect_ms=... effect_cpu_ms=...", the wall and processor time
// between the animation's start and end signals.
class FirstFrameProbe : public QObject {
public:
    // frameDrawn tells whether what the widget painted is the finished picture.
    FirstFrameProbe(QWidget* watched, std::function<bool()> frameDrawn)
        : watched_(watched), frameDrawn_(std::move(frameDrawn)) {
        watched_->installEventFilter(this);
    }

    // Times the animation between two signals of sender, in the same run as the first frame.
    template <class Sender, class Signal>
    void timeAnimation(const Sender* sender, Signal started, Signal finished) {
        timesAnimation_ = true;
        connect(sender, started, this, [this] {
            animationStart_ = now();
            animationCpuStart_ = cpuMs();
        });
        connect(sender, finished, this, [this] {
            animationMs_ = (now() - animationStart_) * 1000.0;
            animationCpuMs_ = cpuMs() - animationCpuStart_;
        });
    }

    // Seconds since the epoch from PLENDOR_PROBE_T0; the program fails without it.
    static double startTime() {
        const char* t0 = std::getenv("PLENDOR_PROBE_T0");
        if (t0 == nullptr || *t0 == '\0') {
            std::fprintf(stderr, "PLENDOR_PROBE_T0 is not set\n");
            std::exit(2);
        }
        return std::strtod(t0, nullptr);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    // Seconds since the epoch.
    static double now() {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    void report() {
        std::printf("first_frame_ms=%.1f cpu_ms=%.1f vmhwm_kb=%ld page_faults=%ld frame=%s",
                    (now() - startTime()) * 1000.0, cpuMs(), peakResidentKb(), pageFaults(),
                    frameDrawn_() ? "ok" : "blank");
        if (timesAnimation_) {
            std::printf(" effect_ms=%.1f effect_cpu_ms=%.1f", animationMs_, animationCpuMs_);
        }
        std::printf("\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    // User and system time of the whole process so far.
    static double cpuMs() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        return ms(usage.ru_utime) + ms(usage.ru_stime);
    }

    // Page faults of the process so far that needed no disk read: each is a page of memory
    // touched for the first time (new images, heap, libraries' data).
    static long pageFaults() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }

    // The peak resident set so far (VmHWM), in kB; -1 when unknown.
    static long peakResidentKb() {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly)) {
            return -1;
        }
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) {
                return line.mid(6).trimmed().split(' ').value(0).toLong();
            }
        }
        return -1;
    }

    QWidget* watched_;
    std::function<bool()> frameDrawn_;
    bool seen_ = false;
    bool timesAnimation_ = false;
    double animationStart_ = 0, animationCpuStart_ = 0;
    double animationMs_ = 0, animationCpuMs_ = 0;
};

// True when the picture has more than one colour along its middle row: a drawn field, not an
// empty or erased one.
inline bool hasContent(const QImage& image) {
    if (image.isNull()) {
        return false;
    }
    const int y = image.height() / 2;
    const QRgb first = image.pixel(0, y);
    for (int x = 1; x < image.width(); ++x) {
        if (image.pixel(x, y) != first) {
            return true;
        }
    }
    return false;
}

}  // namespace plendor
