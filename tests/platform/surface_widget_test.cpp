// Tests that a SurfaceWidget shows its surface and flushes changes synchronously.
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include "platform/surfacewidget.h"

namespace plendor {

// Counts paint events and gathers their regions before the base class paints, so a test can tell
// whether and where a paint ran.
class CountingSurfaceWidget : public SurfaceWidget {
public:
    int paints = 0;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        painted += event->region();
        SurfaceWidget::paintEvent(event);
    }
};

class SurfaceWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void resizeKeepsContentAndAnnouncesIt() {
        SurfaceWidget widget;
        QSignalSpy resized(&widget, &SurfaceWidget::surfaceResized);
        widget.resize(20, 10);
        // The surface follows resize() even before the widget is shown.
        QCOMPARE(widget.surface().size(), QSize(20, 10));  // hidden: no resize event yet
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // The first resize event arrives once the shown window is exposed.
        QCOMPARE(resized.count(), 1);
        widget.surface().fillRect(QRect(0, 0, 20, 10), 0xff336699u);
        // A resize of the visible widget signals again with no event loop run in between, and
        // keeps the old pixels at their places.
        widget.resize(30, 12);
        QCOMPARE(resized.count(), 2);
        QCOMPARE(widget.surface().image().pixel(19, 9), 0xff336699u);
    }

    void flushPaintsTheRectangleAtOnce() {
        CountingSurfaceWidget widget;
        widget.resize(40, 30);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Counters are cleared after the exposure paints, so only flush's work is counted.
        widget.paints = 0;
        widget.painted = QRegion();
        widget.surface().fillRect(QRect(5, 6, 7, 8), 0xffff0000u);
        widget.flush(QRect(5, 6, 7, 8));
        // No event loop ran in between: the paint happened inside flush.
        QCOMPARE(widget.paints, 1);
        QVERIFY(QRegion(QRect(5, 6, 7, 8)).subtracted(widget.painted).isEmpty());
        // The widget is 40x30, so this rectangle lies wholly outside it.
        widget.flush(QRect(100, 100, 5, 5));  // outside the widget: nothing to paint
        QCOMPARE(widget.paints, 1);

        const QImage shown = widget.grab().toImage();
        // Alpha is masked off, because the grabbed image may carry a different alpha.
        QCOMPARE(shown.pixel(5, 6) & 0xffffffu, 0xff0000u);
        QCOMPARE(shown.pixel(11, 13) & 0xffffffu, 0xff0000u);
        // Point (12, 14) is the exclusive corner of the filled rectangle, 5 + 7 and 6 + 8, so it
        // keeps the surface's default black.
        QCOMPARE(shown.pixel(12, 14) & 0xffffffu, 0u);
    }
};

}  // namespace plendor

// Builds the application object and runs each private slot as a test.
QTEST_MAIN(plendor::SurfaceWidgetTest)
#include "surface_widget_test.moc"
