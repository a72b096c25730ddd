// Benchmark: one move of the drag sprite on a 1920 x 1080 play field, as the mouse drags a stick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>

#include "field/layout.h"
#include "field/tsprite.h"
#include "platform/surfacewidget.h"

namespace plendor {
namespace {

constexpr int kFieldWidth = 1920;
constexpr int kFieldHeight = 1080;

// Offsets of a drag that runs 3 px per move along a 120 px square and back, so every move is a
// near move (the old and new places overlap) and the sprite stays on the field.
QPoint dragOffset(int64_t step) {
    const int64_t phase = step % 160;
    const int t = static_cast<int>(phase < 40 ? phase : phase < 80 ? 80 - phase : 0);
    const int u = static_cast<int>(phase >= 80 && phase < 120 ? phase - 80
                                   : phase >= 120             ? 160 - phase
                                                              : 0);
    return {3 * t, 3 * u};
}

// Argument 0: a vertical stick, 1: a horizontal one, both of the size the layout gives a window
// of 1920 x 1080.
void BM_SpriteNearMove(benchmark::State& state) {
    SurfaceWidget field;
    field.resize(kFieldWidth, kFieldHeight);
    field.show();
    // A varied background, so no copy can take a short cut over a uniform picture.
    QImage& canvas = field.surface().image();
    for (int y = 0; y < canvas.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            line[x] = qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256);
        }
    }
    field.flush();

    const FieldGeometry g = ComputeFieldLayout(kFieldWidth, kFieldHeight).field;
    const bool vertical = state.range(0) == 0;
    const int w = 2 * (vertical ? g.StickHalfWidth : g.StickHalfLength);
    const int h = 2 * (vertical ? g.StickHalfLength : g.StickHalfWidth);
    QImage stick(w, h, QImage::Format_RGB32);
    stick.fill(qRgb(200, 150, 60));
    QImage mask(w, h, QImage::Format_RGB32);
    mask.fill(Qt::black);

    tSprite sprite(&field, w, h);
    sprite.SetImage(&stick, 0, 0);
    sprite.SetMask(&mask, 0, 0);
    const QPoint start(kFieldWidth / 3, kFieldHeight / 3);
    sprite.MoveTo(start.x(), start.y());
    sprite.Show();
    sprite.Grab(start.x() + w / 2, start.y() + h / 2);
    if (!sprite.Grabbed) {
        state.SkipWithError("the sprite was not grabbed");
        return;
    }
    int64_t step = 1;
    QPoint last;
    for (auto _ : state) {
        last = start + QPoint(w / 2, h / 2) + dragOffset(step++);
        sprite.DragTo(last.x(), last.y());
    }
    state.counters["width"] = w;
    state.counters["height"] = h;
    // The stick must be where the last move put it, drawn on the field: a move that did nothing
    // would be timed as fast as can be.
    const QPoint corner = last - QPoint(w / 2, h / 2);
    if (sprite.Left != corner.x() || sprite.Top != corner.y() ||
        field.surface().image().pixel(corner + QPoint(w / 2, h / 2)) != stick.pixel(0, 0)) {
        state.SkipWithError("the sprite is not at its last place");
    }
}
BENCHMARK(BM_SpriteNearMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plendor

int main(int argc, char* argv[]) {
    // Headless unless the caller chose a platform (e.g. xcb under Xvfb).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
