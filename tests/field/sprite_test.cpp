// tSprite on a real surface widget: saving and restoring, near and far moves, grabbing.
#include <QtTest>

#include "field/tsprite.h"
#include "platform/surfacewidget.h"

namespace plendor {

// Counts the paints that reach a widget: one per synchronous flush.
class PaintCounter : public QObject {
public:
    // Counts every paint event reaching the canvas; the tests reset it and read it after a single
    // move.
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
        }
        // Returning false lets each paint go on to the widget, so counting never stops the
        // drawing.
        return false;
    }
};

class SpriteTest : public QObject {
    Q_OBJECT

    static constexpr QRgb kGround = 0xff336699;
    static constexpr QRgb kPicture = 0xffe0c080;

    SurfaceWidget* canvas = nullptr;
    // The picture matches the 40 by 10 sprite; the mask is far larger than any sprite used here.
    QImage picture{40, 10, QImage::Format_RGB32};
    QImage blackMask{320, 320, QImage::Format_RGB32};
    PaintCounter counter;

    // A canvas with a gradient so every pixel differs and a restore is checked exactly.
    void paintGround() {
        QImage& img = canvas->surface().image();
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                img.setPixel(x, y, kGround ^ uint32_t(x * 7 + y * 131));
            }
        }
    }
    // Setting both image and mask is what makes a sprite ready; constructionTakesAbsoluteSizes
    // shows neither alone does.
    std::unique_ptr<tSprite> readySprite() {
        auto s = std::make_unique<tSprite>(canvas, 40, 10);
        s->SetImage(&picture, 0, 0);
        s->SetMask(&blackMask, 0, 0);
        return s;
    }

private slots:
    void init() {
        canvas = new SurfaceWidget;
        canvas->resize(200, 120);
        // The ground is painted and the counter installed only after the window is exposed, so the
        // paints of the first showing are never counted and cannot cover the ground.
        canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas));
        canvas->installEventFilter(&counter);
        paintGround();
        picture.fill(kPicture);
        blackMask.fill(0xff000000);
    }
    void cleanup() { delete canvas; }

    void constructionTakesAbsoluteSizes() {
        // Negative sizes are stored as their absolute values, 12 and 7.
        tSprite s(canvas, -12, -7);
        QCOMPARE(s.Width, 12);
        QCOMPARE(s.Height, 7);
        QVERIFY(!s.IsReady());
        s.SetImage(&picture, 0, 0);
        QVERIFY(!s.IsReady());
        s.SetMask(&blackMask, 0, 0);
        QVERIFY(s.IsReady());
    }

    void notReadySpriteIgnoresEverything() {
        const QImage before = canvas->surface().image().copy();
        tSprite s(canvas, 40, 10);
        s.SetImage(&picture, 0, 0);
        s.MoveTo(20, 20);
        s.Show();
        // A sprite without a mask ignores MoveTo as well as Show, so Left stays 0 and the canvas
        // is unchanged.
        QCOMPARE(s.Left, 0);
        QVERIFY(!s.Visible);
        QCOMPARE(canvas->surface().image(), before);
    }

    void showAndHideRestoreTheGround() {
        const QImage before = canvas->surface().image().copy();
        auto s = readySprite();
        s->MoveTo(30, 40);
        s->Show();
        QCOMPARE(canvas->surface().image().pixel(30, 40), kPicture);
        // At (30, 40) a 40 by 10 sprite covers x 30 to 69 and y 40 to 49; (69, 49) is its last
        // pixel and (70, 49) is outside it.
        QCOMPARE(canvas->surface().image().pixel(69, 49), kPicture);
        QCOMPARE(canvas->surface().image().pixel(70, 49), before.pixel(70, 49));
        s->Hide();
        QCOMPARE(canvas->surface().image(), before);
    }

    void maskAndPictureCombine() {
        // White mask, black picture: the ground shows through untouched.
        QImage whiteMask(40, 10, QImage::Format_RGB32);
        whiteMask.fill(0xffffffff);
        QImage blackPicture(40, 10, QImage::Format_RGB32);
        blackPicture.fill(0xff000000);
        const QImage before = canvas->surface().image().copy();
        tSprite s(canvas, 40, 10);
        s.SetImage(&blackPicture, 0, 0);
        s.SetMask(&whiteMask, 0, 0);
        s.MoveTo(10, 10);
        s.Show();
        QCOMPARE(canvas->surface().image(), before);
    }

    void nearAndFarMovesAtTheThresholds_data() {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("paints");
        // The rows show a move counts as far, and is flushed in two paints, only when it reaches
        // the sprite's width in x and its height in y at once; otherwise one paint is used, even
        // for 100 pixels in x alone.
        QTest::newRow("diagonal of one size: far") << 40 << 10 << 2;
        QTest::newRow("one pixel short in x: near") << 39 << 10 << 1;
        QTest::newRow("one pixel short in y: near") << 40 << 9 << 1;
        QTest::newRow("far in x only: near") << 100 << 0 << 1;
        QTest::newRow("backwards far") << -40 << -10 << 2;
    }
    void nearAndFarMovesAtTheThresholds() {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, paints);
        const QImage before = canvas->surface().image().copy();
        auto s = readySprite();
        s->MoveTo(60, 50);
        s->Show();
        // The counter is reset after Show so that only the move's own flushes are counted.
        counter.paints = 0;
        s->MoveTo(60 + dx, 50 + dy);
        QCOMPARE(counter.paints, paints);
        QCOMPARE(s->Left, 60 + dx);
        QCOMPARE(s->Top, 50 + dy);
        QCOMPARE(canvas->surface().image().pixel(60 + dx, 50 + dy), kPicture);
        s->Hide();
        QCOMPARE(canvas->surface().image(), before);
    }

    void grabAndDrag() {
        auto s = readySprite();
        s->MoveTo(20, 20);
        s->Show();
        // The sprite covers x 20 to 59 and y 20 to 29, so (5, 5) lies outside it.
        s->Grab(5, 5);  // outside: not grabbed, DragTo does nothing
        QVERIFY(!s->Grabbed);
        s->DragTo(100, 100);
        QCOMPARE(s->Left, 20);
        s->Grab(30, 25);
        QVERIFY(s->Grabbed);
        // The grab offsets are the grab point minus the corner: 30 - 20 = 10 and 25 - 20 = 5;
        // dragging to (50, 60) then puts the corner at (40, 55).
        QCOMPARE(s->GrabDX, 10);
        QCOMPARE(s->GrabDY, 5);
        s->DragTo(50, 60);
        QCOMPARE(s->Left, 40);
        QCOMPARE(s->Top, 55);
        // Moving to the current corner keeps the grab; any other MoveTo drops it.
        s->MoveTo(40, 55);
        QVERIFY(s->Grabbed);
        QCOMPARE(s->GrabDX, 10);
        s->MoveTo(41, 55);
        QVERIFY(!s->Grabbed);
        QCOMPARE(s->GrabDX, 0);
    }

    void movesPartlyOffTheCanvasAreSafe() {
        const QImage before = canvas->surface().image().copy();
        auto s = readySprite();
        s->MoveTo(-20, -5);
        s->Show();
        // Grabbing at (0, 0) with the corner at (-20, -5) gives offsets 20 and 5, so the drags put
        // the corner at (170, 110) and (165, 113), each partly past the 200 by 120 canvas, and
        // then far outside it.
        s->Grab(0, 0);
        s->DragTo(190, 115);
        s->DragTo(185, 118);
        s->DragTo(-100000, 100000);
        s->Hide();
        QCOMPARE(canvas->surface().image(), before);
    }

    void whatIsPaintedUnderTheSpriteIsOverwrittenByTheSavedPixels() {
        auto s = readySprite();
        s->MoveTo(30, 30);
        s->Show();
        // The sprite keeps the pixels it covered when shown; Hide writes those back even over what
        // was painted since, while pixels outside its area keep the new green.
        const QRgb saved = s->Saved.image().pixel(0, 0);
        canvas->surface().fillRect(QRect(0, 0, 200, 120), 0xff00ff00);
        s->Hide();
        QCOMPARE(canvas->surface().image().pixel(30, 30), saved);
        QCOMPARE(canvas->surface().image().pixel(29, 30), 0xff00ff00);
    }
};

}  // namespace plendor

QTEST_MAIN(plendor::SpriteTest)
#include "sprite_test.moc"
