// Tests of the opening effect on a real X server: what the server shows through the effect, and
// that nothing of it is left once it has finished or been destroyed halfway.
#include <xcb/xcb.h>

#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/openingeffect.h"

using plendor::OpeningEffect;

namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// The four sides of an outline as the effect draws them: the top and bottom rows whole, the left
// and right columns between them.
std::vector<QRect> sidesOf(const QRect& r) {
    std::vector<QRect> sides = {QRect(r.left(), r.top(), r.width(), 1),
                                QRect(r.left(), r.bottom(), r.width(), 1),
                                QRect(r.left(), r.top() + 1, 1, r.height() - 2),
                                QRect(r.right(), r.top() + 1, 1, r.height() - 2)};
    sides.erase(
        std::remove_if(sides.begin(), sides.end(), [](const QRect& s) { return s.isEmpty(); }),
        sides.end());
    return sides;
}

// True when the one-pixel line on the screen shows the dotted pattern: white where the window's
// own coordinates add up to an even number, black elsewhere.
bool showsDots(xcb_connection_t* c, xcb_window_t root, const QRect& line) {
    const auto image = own(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(line.x()), int16_t(line.y()),
                      uint16_t(line.width()), uint16_t(line.height()), ~0u),
        nullptr));
    if (!image) {
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
    const int count = line.width() * line.height();
    for (int i = 0; i < count; ++i) {
        const uint32_t want = i % 2 == 0 ? screen->white_pixel : screen->black_pixel;
        if ((pixels[i] & 0xffffff) != (want & 0xffffff)) {
            return false;
        }
    }
    return true;
}

// What the server shows of the effect at one moment: the mapped override-redirect windows one
// pixel thick, and whether the first of them shows the dotted pattern. The server is grabbed
// meanwhile, so the effect cannot change them halfway through the look.
struct Snapshot {
    std::vector<QRect> sides;
    bool dotted = true;
};

Snapshot snapshot() {
    xcb_connection_t* c = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_grab_server(c);
    Snapshot shot;
    const auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto attributes = own(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
        const auto geometry =
            own(xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr));
        if (!attributes || !geometry || !attributes->override_redirect ||
            attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            (geometry->width != 1 && geometry->height != 1)) {
            continue;
        }
        shot.sides.emplace_back(geometry->x, geometry->y, geometry->width, geometry->height);
    }
    if (!shot.sides.empty()) {
        shot.dotted = showsDots(c, root, shot.sides.front());
    }
    xcb_ungrab_server(c);
    xcb_flush(c);
    return shot;
}

// The outlines a snapshot shows, as the first and last index into the expected outlines; nullopt
// where a side belongs to none of them or the shown outlines are not one unbroken run.
std::optional<std::pair<int, int>> shownRun(const std::vector<QRect>& sides,
                                            const std::vector<QRect>& outlines) {
    std::vector<int> shown;
    for (const QRect& side : sides) {
        int found = -1;
        for (int k = 0; k < int(outlines.size()) && found < 0; ++k) {
            const std::vector<QRect> expected = sidesOf(outlines[k]);
            if (std::find(expected.begin(), expected.end(), side) != expected.end()) {
                found = k;
            }
        }
        if (found < 0) {
            return std::nullopt;
        }
        shown.push_back(found);
    }
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    if (shown.empty() || shown.back() - shown.front() + 1 != int(shown.size())) {
        return std::nullopt;
    }
    return std::make_pair(shown.front(), shown.back());
}

}  // namespace

class OpeningEffectX11Test : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QCursor::setPos(kPointer);
        window_ = std::make_unique<QWidget>();
        window_->setGeometry(kWindow);
        window_->winId();
    }
    void cleanup() { window_.reset(); }

    // Through the whole effect the screen shows an unbroken run of the outlines, dotted, the run
    // moving from the pointer towards the window; at the end nothing is left, and the end comes
    // once, on the interface thread, which kept handling events meanwhile.
    void playsTheOutlinesInOrderAndLeavesNothing() {
        const std::vector<QRect> outlines = OpeningEffect::Outlines(kPointer, kWindow);
        OpeningEffect effect;
        QSignalSpy started(&effect, &OpeningEffect::started);
        QThread* finishedOn = nullptr;
        int finishedCount = 0;
        connect(&effect, &OpeningEffect::finished, this, [&] {
            finishedOn = QThread::currentThread();
            ++finishedCount;
        });
        bool timerRan = false;
        QTimer::singleShot(20, this, [&] { timerRan = true; });
        QVERIFY(effect.Start(*window_));
        QCOMPARE(started.count(), 1);
        QVERIFY(effect.running());
        QCOMPARE(finishedCount, 0);

        int shots = 0, first = 0, last = 0;
        QElapsedTimer clock;
        clock.start();
        while (finishedCount == 0) {
            QVERIFY2(clock.elapsed() < 5000, "the effect did not finish");
            const Snapshot shot = snapshot();
            if (!shot.sides.empty()) {
                const auto run = shownRun(shot.sides, outlines);
                QVERIFY2(run, "the screen shows sides that are not an unbroken run of outlines");
                QVERIFY2(run->first >= first && run->second >= last,
                         qPrintable(QString("outlines %1 to %2 shown after %3 to %4")
                                        .arg(run->first)
                                        .arg(run->second)
                                        .arg(first)
                                        .arg(last)));
                QVERIFY2(shot.dotted, "an outline is not dotted");
                first = run->first;
                last = run->second;
                ++shots;
            }
            QTest::qWait(2);
        }
        QVERIFY2(shots > 0, "no outline was seen on the screen");
        QCOMPARE(finishedOn, QThread::currentThread());
        QVERIFY(timerRan);
        QVERIFY(!effect.running());
        QVERIFY(snapshot().sides.empty());
        QTest::qWait(50);
        QCOMPARE(finishedCount, 1);
        QCOMPARE(started.count(), 1);
    }

    // An effect destroyed halfway has taken every outline off the screen by the time its
    // destructor returns, and does not finish.
    void destroyedHalfwayLeavesNothing() {
        auto effect = std::make_unique<OpeningEffect>();
        QSignalSpy finished(effect.get(), &OpeningEffect::finished);
        QVERIFY(effect->Start(*window_));
        QTRY_VERIFY_WITH_TIMEOUT(!snapshot().sides.empty(), 2000);
        effect.reset();
        QVERIFY(snapshot().sides.empty());
        QTest::qWait(300);
        QVERIFY(snapshot().sides.empty());
        QCOMPARE(finished.count(), 0);
    }

    // Where the window is minimised or the effect already runs, nothing starts and no signal
    // comes.
    void refusedStarts() {
        OpeningEffect effect;
        QSignalSpy started(&effect, &OpeningEffect::started);
        QSignalSpy finished(&effect, &OpeningEffect::finished);
        QWidget minimised;
        minimised.setGeometry(kWindow);
        minimised.setWindowState(Qt::WindowMinimized);
        minimised.winId();
        QVERIFY(!effect.Start(minimised));
        QVERIFY(!effect.running());
        QCOMPARE(started.count(), 0);

        QVERIFY(effect.Start(*window_));
        QVERIFY(!effect.Start(*window_));
        QCOMPARE(started.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }

private:
    static constexpr QPoint kPointer{40, 30};
    static constexpr QRect kWindow{QPoint(300, 200), QSize(400, 300)};
    std::unique_ptr<QWidget> window_;
};

// The effect draws on X11 only: the test runs on the X server of its session.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    OpeningEffectX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "opening_effect_x11_test.moc"
