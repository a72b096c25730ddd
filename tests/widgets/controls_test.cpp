// Tests of the picture control and the check box.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "widgets/tpictureimage.h"
#include "widgets/tskincheckbox.h"

namespace plendor {

namespace {

// The events are delivered with sendEvent, so they are handled before the call returns. The
// release point may differ from the press, so releasing outside the widget can be tested.
void clickAt(QWidget* widget, QPoint press, QPoint release) {
    QMouseEvent down(QEvent::MouseButtonPress, press, widget->mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, release, widget->mapToGlobal(release),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
}

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void pictureIsCentredAndLeavesOutItsCornerColour() {
        QImage mascot(QSize(6, 4), QImage::Format_Indexed8);
        mascot.setColorTable({0xffff00ffu, 0xff00a000u});
        // Colour 0 fills the 6x4 image and is its corner colour. Only pixel (2, 1) uses colour 1.
        mascot.fill(0);
        mascot.setPixel(2, 1, 1);
        const TBitmapList list({QImage(), mascot});
        TPictureImage picture;
        picture.resize(10, 8);
        picture.setPicture(&list, 1);
        // The image is centred in 10x8 at offset ((10 - 6) / 2, (8 - 4) / 2) = (2, 2). The corner
        // colour still shows there until setForceTransparent is turned on.
        QCOMPARE(picture.buffer().pixel(2, 2), 0xffff00ffu);  // at (2, 2): centred
        QCOMPARE(qAlpha(picture.buffer().pixel(1, 1)), 0);    // outside the picture
        picture.setForceTransparent(true);
        QCOMPARE(qAlpha(picture.buffer().pixel(2, 2)), 0);
        // Image pixel (2, 1) plus the (2, 2) offset lands at (4, 3).
        QCOMPARE(picture.buffer().pixel(4, 3), 0xff00a000u);
        picture.setPicture(&list, 5);  // no such item: nothing shown
        QCOMPARE(qAlpha(picture.buffer().pixel(4, 3)), 0);
    }

    void checkBoxTogglesOnAClickInside() {
        TSkinCheckBox box;
        QCOMPARE(box.size(), QSize(17, 17));
        QCOMPARE(qAlpha(box.buffer().pixel(8, 8)), 0);  // the panel shows through
        const QImage unchecked = box.buffer();
        QSignalSpy clicks(&box, &TSkinCheckBox::clicked);
        clickAt(&box, {8, 8}, {8, 8});
        QVERIFY(box.Checked());
        QCOMPARE(clicks.count(), 1);
        QVERIFY(box.buffer() != unchecked);  // the mark is drawn
        clickAt(&box, {8, 8}, {40, 8});      // released outside: no change
        QVERIFY(box.Checked());
        // setChecked does not emit clicked, so the count stays 1 and the drawing returns to the
        // unchecked one.
        box.setChecked(false);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(box.buffer(), unchecked);
    }
};

}  // namespace plendor

QTEST_MAIN(plendor::ControlsTest)
#include "controls_test.moc"
