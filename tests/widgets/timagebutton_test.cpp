// Tests of TImageButton: faces and fallbacks, the pointer and mouse state machine, latching groups.
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "widgets/timagebutton.h"

namespace plendor {

namespace {

using Faces = std::array<int, 9>;

// kInside lies within the 20x20 button that makeButton sets up. kOutside, at x 30, is past its
// right edge on the same row. kFarAway parks the real cursor far from any shown button.
constexpr QPoint kInside(5, 5);
constexpr QPoint kOutside(30, 5);
constexpr QPoint kFarAway(3000, 3000);

// Items 0..5 are solid colours, item 6 is empty, item 7 is white with a red centre pixel.
TBitmapList faceList() {
    // The six solid faces come first, so item n for n in 0..5 is the nth colour listed. The empty
    // image lands at index 6 and the white one at index 7.
    TBitmapList list;
    for (QRgb colour :
         {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u, 0xff00ffffu, 0xffff00ffu}) {
        // Each face is 20x20, the size makeButton gives the button, so the sampled pixel (3,3)
        // always lies inside the face.
        QImage face(QSize(20, 20), QImage::Format_RGB32);
        face.fill(colour);
        list.append(face);
    }
    // A null image serves as the missing face. Face tables point at index 6 wherever a state
    // should have no picture of its own.
    list.append(QImage());
    QImage white(QSize(20, 20), QImage::Format_RGB888);
    white.fill(Qt::white);
    white.setPixel(10, 10, 0xffff0000u);
    list.append(white);
    return list;
}

// The global position is mapped from the widget position so both agree. sendEvent delivers
// synchronously, so the button's state can be read as soon as the helper returns. `button` is the
// one that changed; `buttons` is the set still held after the event.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    // A press reports the pressed button both as the changing one and as the only one held.
    sendMouse(w, QEvent::MouseButtonPress, pos, b, b);
}
void release(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    // After a release nothing is held any more, so the held set is NoButton.
    sendMouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}
void moveHeld(QWidget* w, QPoint pos) {
    // A drag with the left button down: a move changes no button, but the left one is held.
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}
void click(QWidget* w) {
    press(w, kInside);
    release(w, kInside);
}
void enter(QWidget* w) {
    // A synthetic entry at kInside lets hover be tested without a shown window or a real cursor
    // move.
    QEnterEvent event(kInside, w->mapToGlobal(kInside), w->mapToGlobal(kInside));
    QApplication::sendEvent(w, &event);
}

// Swallows the leave and move notifications, as when the window system loses them.
class DropLeave : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning true stops Leave and MouseMove before they reach the button; every other event
        // passes through.
        return event->type() == QEvent::Leave || event->type() == QEvent::MouseMove;
    }
};

}  // namespace

class TImageButtonTest : public QObject {
    Q_OBJECT
private:
    // One list per test object; the buttons refer to its items by index through setFaces.
    TBitmapList list_ = faceList();

    // Faces: normal 0, disabled 1, over 2, latched 3, held 4; the drop-down states unused.
    void makeButton(TImageButton& button, Faces faces = {0, 1, 2, 3, 4, 6, 6, 5, 6}) {
        // The size matches the 20x20 faces, so kInside and kOutside fall on either side of the
        // edge.
        button.resize(20, 20);
        button.setFaces(&list_, faces);
    }

private slots:
    // init runs before every test function. Parking the real cursor far away keeps a position left
    // over from an earlier test from putting a shown button in the over state.
    void init() { QCursor::setPos(kFarAway); }

    // Each row gives a face table, the enabled and hover flags, and the list item the button
    // should pick. Item 6 is null and 99 is past the eight items; both count as missing. A missing
    // over or disabled face falls back to normal face 0.
    void facesFollowTheStateWithFallbacks_data() {
        QTest::addColumn<Faces>("faces");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hover");
        QTest::addColumn<int>("expectedItem");
        const Faces all = {0, 1, 2, 3, 4, 6, 6, 5, 6};
        QTest::newRow("normal") << all << true << false << 0;
        QTest::newRow("pointer over") << all << true << true << 2;
        QTest::newRow("disabled") << all << false << false << 1;
        QTest::newRow("over missing: normal face")
            << Faces{0, 1, 6, 3, 4, 6, 6, 5, 6} << true << true << 0;
        QTest::newRow("over out of the list")
            << Faces{0, 1, 99, 3, 4, 6, 6, 5, 6} << true << true << 0;
        QTest::newRow("disabled missing: normal face")
            << Faces{0, -1, 2, 3, 4, 6, 6, 5, 6} << false << false << 0;
        // With the normal face missing there is nothing to fall back to, so faceItem reports -1.
        QTest::newRow("normal missing: nothing")
            << Faces{6, 1, 2, 3, 4, 6, 6, 5, 6} << true << false << -1;
        // The fallback is taken without checking it again.
        QTest::newRow("fallback missing too")
            << Faces{6, 6, 6, 3, 4, 6, 6, 5, 6} << false << false << 6;
    }
    // Both the chosen index and the drawn buffer are checked. A present item must match at pixel
    // (3,3); a missing one must leave that pixel at alpha 0.
    void facesFollowTheStateWithFallbacks() {
        QFETCH(Faces, faces);
        QFETCH(bool, enabled);
        QFETCH(bool, hover);
        QFETCH(int, expectedItem);
        TImageButton button;
        makeButton(button, faces);
        button.setEnabled(enabled);
        if (hover) {
            enter(&button);
        }
        QCOMPARE(button.faceItem(), expectedItem);
        const QRgb shown = button.buffer().pixel(3, 3);
        // isPresent is false for -1 and for null item 6. The row "fallback missing too" expects 6,
        // so its buffer must be transparent.
        if (list_.isPresent(expectedItem)) {
            QCOMPARE(shown, list_.item(expectedItem).pixel(3, 3));
        } else {
            QCOMPARE(qAlpha(shown), 0);
        }
    }

    // Every slot other than normal, disabled, over and held points at empty item 6. Both the
    // latched and the disabled latched states must therefore show held face 4.
    void latchedFaceFallsBackToHeldFace() {
        TImageButton button;
        makeButton(button, {0, 1, 2, 6, 4, 6, 6, 6, 6});
        // Latching needs a group index; without one, setPressed leaves Pressed false, as
        // pushButtonNeverLatches shows.
        button.setGroupIndex(1);
        button.setPressed(true);
        QCOMPARE(button.state(), int(TImageButton::kLatched));
        QCOMPARE(button.faceItem(), 4);
        // Disabling keeps the latch, moving the state to kDisabledLatched; enabling again returns
        // it to kLatched.
        button.setEnabled(false);
        QCOMPARE(button.state(), int(TImageButton::kDisabledLatched));
        QCOMPARE(button.faceItem(), 4);
        button.setEnabled(true);
        QCOMPARE(button.state(), int(TImageButton::kLatched));
    }

    void whiteFacePixelsShowTheParent() {
        TImageButton button;
        makeButton(button, {7, 7, 7, 7, 7, 7, 7, 7, 7});
        // Item 7's pure white pixel at (0,0) comes out transparent, while its red centre pixel
        // stays opaque red.
        QCOMPARE(qAlpha(button.buffer().pixel(0, 0)), 0);
        QCOMPARE(button.buffer().pixel(10, 10), 0xffff0000u);
    }

    // A press gives kHeld. A release inside emits clicked once and leaves kMouseOver, since the
    // pointer is still inside. With mouse-over turned off, the same click ends in kNormal.
    void pushButtonClicksOnReleaseInside() {
        TImageButton button;
        makeButton(button);
        QSignalSpy clicks(&button, &TImageButton::clicked);
        press(&button, kInside);
        QCOMPARE(button.state(), int(TImageButton::kHeld));
        release(&button, kInside);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(button.state(), int(TImageButton::kMouseOver));

        button.setAllowMouseOver(false);
        click(&button);
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(button.state(), int(TImageButton::kNormal));
    }

    // While held, dragging out shows kNormal and dragging back shows kHeld again. A release
    // outside emits nothing, and the buffer holds normal face 0.
    void releaseOutsideFiresNoClickAndShowsTheNormalFace() {
        TImageButton button;
        makeButton(button);
        QSignalSpy clicks(&button, &TImageButton::clicked);
        press(&button, kInside);
        moveHeld(&button, kOutside);
        QCOMPARE(button.state(), int(TImageButton::kNormal));
        moveHeld(&button, kInside);
        QCOMPARE(button.state(), int(TImageButton::kHeld));
        moveHeld(&button, kOutside);
        release(&button, kOutside);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(button.state(), int(TImageButton::kNormal));
        QCOMPARE(button.buffer().pixel(3, 3), list_.item(0).pixel(3, 3));
    }

    void onlyTheLeftButtonArms() {
        TImageButton button;
        makeButton(button);
        QSignalSpy clicks(&button, &TImageButton::clicked);
        // Right and middle presses both leave the button in kNormal, and their releases produce no
        // click.
        for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
            press(&button, kInside, other);
            QCOMPARE(button.state(), int(TImageButton::kNormal));
            release(&button, kInside, other);
        }
        // A left release without a left press is no click either.
        release(&button, kInside);
        QCOMPARE(clicks.count(), 0);
    }

    // Disabling during a press leaves kDisabled. The later release, enter and click change
    // nothing. Enabling gives kNormal rather than kHeld or kMouseOver, because the earlier press
    // was dropped.
    void disabledButtonIgnoresTheMouse() {
        TImageButton button;
        makeButton(button);
        QSignalSpy clicks(&button, &TImageButton::clicked);
        press(&button, kInside);
        button.setEnabled(false);  // disabled while held: disarmed
        QCOMPARE(button.state(), int(TImageButton::kDisabled));
        release(&button, kInside);
        enter(&button);
        click(&button);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(button.state(), int(TImageButton::kDisabled));
        button.setEnabled(true);
        QCOMPARE(button.state(), int(TImageButton::kNormal));
    }

    // The window must be shown and exposed because this test moves the real cursor. DropLeave
    // blocks Leave and MouseMove, so the return to kNormal cannot come from either notification.
    void pointerOverFaceEndsWithoutALeaveNotification() {
        TImageButton button;
        makeButton(button);
        button.move(100, 100);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        DropLeave dropLeave;
        button.installEventFilter(&dropLeave);

        QCursor::setPos(button.mapToGlobal(kInside));
        enter(&button);
        QCOMPARE(button.state(), int(TImageButton::kMouseOver));
        QTest::qWait(250);  // the check keeps the face while the pointer stays
        QCOMPARE(button.state(), int(TImageButton::kMouseOver));

        QElapsedTimer elapsed;
        QCursor::setPos(kFarAway);
        elapsed.start();
        // The comparison polls for up to 2000 ms, but the next line requires the change within 500
        // ms of moving the cursor.
        QTRY_COMPARE_WITH_TIMEOUT(button.state(), int(TImageButton::kNormal), 2000);
        QVERIFY2(elapsed.elapsed() < 500, qPrintable(QString::number(elapsed.elapsed())));
    }

    void leaveNotificationEndsThePointerOverFace() {
        TImageButton button;
        makeButton(button);
        enter(&button);
        QEvent leave(QEvent::Leave);
        // A plain Leave event returns the button from kMouseOver to kNormal.
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(button.state(), int(TImageButton::kNormal));
        // A move inside with no button held counts as entering.
        sendMouse(&button, QEvent::MouseMove, kInside, Qt::NoButton, Qt::NoButton);
        QCOMPARE(button.state(), int(TImageButton::kMouseOver));
    }

    // With a group and AllowAllUp, the first click latches and shows latched face 3, and the
    // second unlatches. The slot records Pressed at each clicked emission; getting {true, false}
    // shows the toggle happens before clicked is emitted.
    void groupButtonTogglesBeforeItsClickHandler() {
        TImageButton button;
        makeButton(button);
        button.setGroupIndex(1);
        button.setAllowAllUp(true);
        button.setAllowMouseOver(false);
        QList<bool> seen;
        connect(&button, &TImageButton::clicked, [&] { seen.append(button.Pressed()); });
        click(&button);
        QCOMPARE(button.state(), int(TImageButton::kLatched));
        QCOMPARE(button.faceItem(), 3);
        click(&button);
        QCOMPARE(button.state(), int(TImageButton::kNormal));
        QCOMPARE(seen, QList<bool>({true, false}));

        // Pressing a latched button keeps the latched face; moving out and in keeps it too.
        button.setPressed(true);
        // Pressing an already latched button keeps kLatched instead of kHeld. Releasing outside
        // toggles nothing and emits no click, so seen stays at two entries.
        press(&button, kInside);
        QCOMPARE(button.state(), int(TImageButton::kLatched));
        moveHeld(&button, kOutside);
        QCOMPARE(button.state(), int(TImageButton::kLatched));
        release(&button, kOutside);
        QCOMPARE(button.state(), int(TImageButton::kLatched));
        QVERIFY(button.Pressed());
        QCOMPARE(seen.size(), 2);
    }

    // setPressed alone redraws the buffer: true shows latched face 3 and false shows normal face
    // 0. Passing the value already held changes nothing, and no call emits clicked.
    void settingPressedChangesTheFaceWithoutAClick() {
        TImageButton button;
        makeButton(button);
        button.setGroupIndex(1);
        button.setAllowAllUp(true);
        QSignalSpy clicks(&button, &TImageButton::clicked);
        button.setPressed(false);  // the value it has: nothing changes
        QCOMPARE(button.state(), int(TImageButton::kNormal));
        button.setPressed(true);
        QCOMPARE(button.buffer().pixel(3, 3), list_.item(3).pixel(3, 3));
        button.setPressed(true);
        QCOMPARE(button.state(), int(TImageButton::kLatched));
        button.setPressed(false);
        QCOMPARE(button.buffer().pixel(3, 3), list_.item(0).pixel(3, 3));
        QCOMPARE(clicks.count(), 0);
    }

    void pushButtonNeverLatches() {
        TImageButton button;
        makeButton(button);
        button.setAllowAllUp(true);
        // Without a group index, setPressed(true) is ignored even with AllowAllUp set.
        button.setPressed(true);
        QVERIFY(!button.Pressed());
        QCOMPARE(button.state(), int(TImageButton::kNormal));
    }

    // In a group without AllowAllUp, the first click latches and emits clicked. A second click on
    // the latched button neither unlatches it nor emits clicked. setPressed(false) is ignored as
    // well.
    void latchedButtonWithoutAllowAllUpStaysDown() {
        TImageButton button;
        makeButton(button);
        button.setGroupIndex(1);
        QSignalSpy clicks(&button, &TImageButton::clicked);
        click(&button);
        QVERIFY(button.Pressed());
        QCOMPARE(clicks.count(), 1);
        click(&button);
        QVERIFY(button.Pressed());
        QCOMPARE(button.state(), int(TImageButton::kLatched));
        QCOMPARE(clicks.count(), 1);
        button.setPressed(false);
        QVERIFY(button.Pressed());
    }

    void latchingReleasesTheOtherButtonOfTheGroup() {
        QWidget parent;
        QWidget elsewhere;
        // a and b share a parent and group 1. c sits under the same parent but moves to group 2. d
        // is in group 1 under another parent. Latching b must release only a. AllowAllUp is shared
        // across a group, so b reports a's setting and a then reports b's.
        TImageButton a(&parent), b(&parent), c(&parent), d(&elsewhere);
        for (TImageButton* button : {&a, &b, &c, &d}) {
            makeButton(*button);
            button->setGroupIndex(1);
        }
        c.setGroupIndex(2);
        for (TImageButton* button : {&a, &c, &d}) {
            button->setAllowAllUp(true);
            button->setPressed(true);
        }
        QVERIFY(b.AllowAllUp());  // taken over when a latched
        b.setAllowAllUp(false);
        b.setPressed(true);
        QVERIFY(b.Pressed());
        QVERIFY(!a.Pressed());
        QCOMPARE(a.state(), int(TImageButton::kNormal));
        QVERIFY(!a.AllowAllUp());  // taken over from b
        QVERIFY(c.Pressed());      // another group
        QVERIFY(d.Pressed());      // another parent
        QVERIFY(c.AllowAllUp());

        // A disabled button can still latch through setPressed, and doing so releases b. When b
        // latches again, a falls from kDisabledLatched to kDisabled.
        a.setEnabled(false);
        a.setAllowAllUp(true);
        b.setAllowAllUp(true);
        a.setPressed(true);
        QVERIFY(!b.Pressed());
        QCOMPARE(a.state(), int(TImageButton::kDisabledLatched));
        b.setPressed(true);  // a is released while disabled
        QCOMPARE(a.state(), int(TImageButton::kDisabled));
    }

    void neverTakesTheFocus() {
        TImageButton button;
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    }
};

}  // namespace plendor

// QTEST_MAIN creates the application object that widgets need and runs each private slot as a
// test, with init before each.
QTEST_MAIN(plendor::TImageButtonTest)
#include "timagebutton_test.moc"
