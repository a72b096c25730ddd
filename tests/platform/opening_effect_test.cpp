// Tests of the opening effect: the outlines' geometry, and that it stays away where no X11
// display is.
#include <QtTest>

#include "platform/openingeffect.h"

using plendor::OpeningEffect;

class OpeningEffectTest : public QObject {
    Q_OBJECT

private slots:
    // From the pointer, wherever it is, to the window's outline in equal steps: each edge moves
    // by the same amount at every step, give or take the pixel lost to truncation.
    void outlinesGrowInEqualSteps_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QRect>("to");
        QTest::newRow("pointer inside") << QPoint(400, 300) << QRect(192, 144, 640, 480);
        QTest::newRow("pointer above left") << QPoint(3, 5) << QRect(192, 144, 640, 480);
        QTest::newRow("pointer below right") << QPoint(1020, 760) << QRect(0, 0, 700, 500);
        QTest::newRow("pointer on a corner") << QPoint(192, 144) << QRect(192, 144, 640, 480);
        QTest::newRow("window partly off screen") << QPoint(10, 10) << QRect(-50, -20, 900, 700);
    }
    void outlinesGrowInEqualSteps() {
        QFETCH(QPoint, from);
        QFETCH(QRect, to);
        const std::vector<QRect> outlines = OpeningEffect::Outlines(from, to);
        QCOMPARE(int(outlines.size()), OpeningEffect::kSteps);
        QCOMPARE(outlines.back(), to);
        const auto edges = [](const QRect& r) {
            return std::array<int, 4>{r.left(), r.top(), r.left() + r.width(),
                                      r.top() + r.height()};
        };
        const std::array<int, 4> start{from.x(), from.y(), from.x(), from.y()};
        const std::array<int, 4> end = edges(to);
        for (int k = 0; k < OpeningEffect::kSteps; ++k) {
            const std::array<int, 4> e = edges(outlines[k]);
            for (int i = 0; i < 4; ++i) {
                const double exact = start[i] + (end[i] - start[i]) * (k + 1.0) / 40.0;
                QVERIFY2(std::abs(e[i] - exact) < 1.0,
                         qPrintable(QString("step %1 edge %2: %3").arg(k + 1).arg(i).arg(e[i])));
            }
            if (k > 0) {
                QVERIFY(outlines[k] != outlines[k - 1]);
            }
        }
    }

    // The tests' offscreen platform has no display to draw on: nothing is played and no signal
    // comes, so the caller shows its window at once.
    void noX11DisplayNoEffect() {
        QWidget window;
        window.setGeometry(100, 100, 640, 480);
        OpeningEffect effect;
        QSignalSpy started(&effect, &OpeningEffect::started);
        QSignalSpy finished(&effect, &OpeningEffect::finished);
        QVERIFY(!effect.Start(window));
        QVERIFY(!effect.running());
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), 0);
        QCOMPARE(finished.count(), 0);
    }
};

QTEST_MAIN(OpeningEffectTest)
#include "opening_effect_test.moc"
