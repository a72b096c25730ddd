// Tests of the tiled panels: tiling from the corner, the dialog frame, the client area.
#include <QTest>

#include "widgets/tpanelfill.h"

namespace plendor {

namespace {

// Width 7 and height 6 divide none of the panel sizes below, so tiles are cut at the far edges and
// a shifted origin shows on both axes.
constexpr QSize kTile(7, 6);

// A tile whose every pixel differs, so a shifted tiling shows.
TBitmapList tileList() {
    QImage tile(kTile, QImage::Format_RGB888);
    for (int y = 0; y < kTile.height(); ++y) {
        for (int x = 0; x < kTile.width(); ++x) {
            tile.setPixel(x, y, qRgb(40 + x * 20, 30 + y * 30, 200));
        }
    }
    // Item 0 is empty and item 1 is the tile, so index 0 can test drawing with an empty picture.
    return TBitmapList({QImage(), tile});
}

QRgb tilePixel(const TBitmapList& list, int x, int y) {
    // Gives the expected colour when tiling starts at the widget's own (0,0). For example, (9,13)
    // maps to tile pixel (2,1).
    return list.item(1).pixel(x % kTile.width(), y % kTile.height());
}

}  // namespace

class TPanelFillTest : public QObject {
    Q_OBJECT
private:
    TBitmapList list_ = tileList();

private slots:
    // The dialog panel keeps a 5-pixel black frame, so 298x77 leaves client (5,5,288,67).
    // tilePixel takes panel coordinates, so the tiles are checked as aligned to the panel's
    // corner, not the client's.
    void dialogPanelFramesItsTiledPicture() {
        QWidget dialog;
        TBackPanel panel(&dialog);
        panel.setPicture(&list_, 1);
        panel.setGeometry(11, 12, 298, 77);
        QWidget child(&panel);
        panel.alignToClient(&child);
        QCOMPARE(child.geometry(), QRect(5, 5, 288, 67));

        // Converting to RGB32 makes pixel() return 0xffRRGGBB values that compare directly with
        // the expected colours.
        const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(298, 77));
        for (int y = 0; y < 77; ++y) {
            for (int x = 0; x < 298; ++x) {
                // 293 is 298 - 5 and 72 is 77 - 5: the last five columns and rows form the far
                // side of the frame.
                const bool frame = x < 5 || y < 5 || x >= 293 || y >= 72;
                const QRgb expected = frame ? 0xff000000u : tilePixel(list_, x, y);
                QVERIFY2(shown.pixel(x, y) == expected, qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        }
    }

    // Resizing to 60x40 moves the aligned child to (5,5,50,30). A default Bevel has frame width 0,
    // so setting it lets the child fill the whole panel.
    void alignedChildFollowsResizes() {
        TBackPanel panel;
        panel.resize(100, 50);
        QWidget child(&panel);
        panel.alignToClient(&child);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.resize(60, 40);
        QCOMPARE(child.geometry(), QRect(5, 5, 50, 30));
        Bevel none;
        panel.setBevel(none);
        QCOMPARE(child.geometry(), QRect(0, 0, 60, 40));
    }

    // Border widths always count, but a bevel width counts only when its style is not none. Here 1
    // + 3 gives 4; with both styles Normal, adding outer 2 and inner 1 gives 7.
    void frameWidthAddsEveryPart() {
        Bevel bevel;
        QCOMPARE(bevel.frameWidth(), 0);
        bevel.WidthOuter = 2;  // style none takes no room
        bevel.BorderWidth = 1;
        bevel.BorderInnerWidth = 3;
        QCOMPARE(bevel.frameWidth(), 4);
        bevel.StyleOuter = BevelStyle::Normal;
        bevel.StyleInner = BevelStyle::Normal;
        bevel.WidthInner = 1;
        QCOMPARE(bevel.frameWidth(), 7);
    }

    void borderRingsUseTheBorderColour() {
        TPanelFill panel;
        panel.resize(10, 8);
        Bevel bevel;
        bevel.StyleOuter = BevelStyle::Normal;
        bevel.WidthOuter = 1;
        bevel.BorderWidth = 1;
        bevel.BorderColor = QColor(0x12, 0x34, 0x56);
        panel.setBevel(bevel);
        panel.setColor(Qt::white);
        // One ring of Normal outer bevel and one of border make a 2-pixel frame. Pixel (0,0) is
        // black here; (1,4) and (8,6) fall on the border ring; the client rect (2,2,6,4) is white.
        const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixel(0, 0), 0xff000000u);
        QCOMPARE(shown.pixel(1, 4), 0xff123456u);
        QCOMPARE(shown.pixel(8, 6), 0xff123456u);
        QCOMPARE(shown.pixel(2, 2), 0xffffffffu);
        QCOMPARE(panel.clientRect(), QRect(2, 2, 6, 4));
    }

    void fillBarTilesFromItsOwnCornerOnBlack() {
        TFillBar bar;
        bar.resize(5, 20);
        // Masking off alpha leaves only the colour, which must be black both before a picture is
        // set and with an empty item.
        QCOMPARE(bar.grab().toImage().pixel(2, 10) & 0xffffffu, 0u);  // no picture yet: black
        bar.setPicture(&list_, 1);
        const QImage shown = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixel(0, 0), tilePixel(list_, 0, 0));
        QCOMPARE(shown.pixel(4, 19), tilePixel(list_, 4, 19));
        bar.setPicture(&list_, 0);  // an empty item tiles nothing
        QCOMPARE(bar.grab().toImage().pixel(2, 10) & 0xffffffu, 0u);
    }

    // Drawing on surface() survives a repaint. A size change, even by one pixel, rebuilds the
    // surface from the tile and drops the red square.
    void drawingOnThePanelSurvivesRepaintsUntilTheSizeChanges() {
        TPanelFill panel;
        panel.setPicture(&list_, 1);
        panel.resize(30, 20);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.surface().fillRect(QRect(3, 3, 2, 2), 0xffff0000u);
        panel.repaint();
        QCOMPARE(panel.surface().image().pixel(3, 3), 0xffff0000u);
        panel.resize(31, 20);
        QCOMPARE(panel.surface().image().pixel(3, 3), tilePixel(list_, 3, 3));
    }
};

}  // namespace plendor

QTEST_MAIN(plendor::TPanelFillTest)
#include "tpanelfill_test.moc"
