// Tests of TTongueDlg and TAboutBox: the language choice by mouse and keys, the box's keys, hint
// and placement.
#include <QLabel>
#include <QScreen>

#include "shell/taboutbox.h"
#include "shell/ttonguedlg.h"
#include "tests/shell/dialog_fixture.h"
#include "widgets/keyframe.h"
#include "widgets/tgraphiclabel.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"
#include "widgets/tpictureimage.h"

namespace plendor {

// init resets values before each case, so Tongue starts unchosen as -1, which tongueOpenAfterKeys
// checks.
class DialogTongueAboutTest : public QObject {
    Q_OBJECT
private:
    DialogFixture fixture_;
    ProgramValues values_;

private slots:
    void initTestCase() { fixture_.showMainWindow(); }
    void init() { values_ = ProgramValues(); }

    void tongueLayout() {
        TTongueDlg dlg(&fixture_.mainWindow, fixture_.resources, values_);
        QCOMPARE(dlg.size(), QSize(408, 162));
        // The logo sits left of panel p10, which starts 3 pixels to its right (105 + 3 = 108) at
        // the same top.
        QCOMPARE(dlg.logo()->geometry(), QRect(0, 12, 105, 77));
        QVERIFY(dlg.logo()->ForceTransparent());
        QCOMPARE(dlg.p10()->geometry(), QRect(108, 12, 289, 137));
        // Both flags are at x 16 inside the panel. 71 - 15 = 56 leaves a 6-pixel gap below the
        // 50-pixel German flag.
        QCOMPARE(dlg.GermanBtn()->geometry(), QRect(16, 15, 50, 50));
        QCOMPARE(dlg.EnglishBtn()->geometry(), QRect(16, 71, 50, 50));
        QCOMPARE(dlg.TongueLabel()->text(), QString("Ich spreche deutsch"));
        QCOMPARE(dlg.Label1()->text(), QString("I speak English"));
        // Asked before a language is chosen, each button speaks its own to a screen reader.
        QCOMPARE(dlg.GermanBtn()->accessibleName(), QString("Deutsch"));
        QCOMPARE(dlg.GermanBtn()->accessibleDescription(),
                 QString("Ich spreche deutsch (Taste D)"));
        QCOMPARE(dlg.EnglishBtn()->accessibleName(), QString("English"));
        QCOMPARE(dlg.EnglishBtn()->accessibleDescription(), QString("I speak English (key E)"));
    }

    void tongueChoice_data() {
        QTest::addColumn<bool>("german");
        QTest::addColumn<int>("tongue");
        QTest::newRow("German") << true << 1;
        QTest::newRow("English") << false << 0;
    }
    void tongueChoice() {
        QFETCH(bool, german);
        QFETCH(int, tongue);
        TTongueDlg dlg(&fixture_.mainWindow, fixture_.resources, values_);
        whenShown([&] { clickButton(german ? dlg.GermanBtn() : dlg.EnglishBtn()); });
        // A click on either flag ends exec and stores that language's number.
        dlg.exec();
        QCOMPARE(values_.Tongue, tongue);
        QVERIFY(!dlg.isVisible());
    }

    // Keys that name no language and a lone Enter answer nothing; closed by the window system,
    // the language stays unchosen.
    void tongueOpenAfterKeys() {
        TTongueDlg dlg(&fixture_.mainWindow, fixture_.resources, values_);
        bool openAfterKeys = false;
        QPoint shownAt;
        whenShown([&] {
            shownAt = dlg.pos();
            // None of these name a language, and Return, Enter and Space only pick a flag that is
            // already framed.
            for (auto [key, text] : {std::pair{int(Qt::Key_Escape), "\x1b"},
                                     {int(Qt::Key_Return), "\r"},
                                     {int(Qt::Key_Enter), "\r"},
                                     {int(Qt::Key_Space), " "},
                                     {int(Qt::Key_J), "j"},
                                     {int(Qt::Key_A), "a"}}) {
                typeKey(&dlg, key, text);
            }
            openAfterKeys = dlg.isVisible();
            // Closed as the window system would close it, not through a choice.
            dlg.close();
        });
        dlg.exec();
        QVERIFY(openAfterKeys);
        // None of these keys puts a frame on a flag.
        QVERIFY(dlg.FramedBtn() == nullptr);
        QCOMPARE(values_.Tongue, -1);
        const QRect screen = fixture_.mainWindow.screen()->geometry();
        // Centred on the main window's screen, unlike the options and about dialogs, which are
        // placed over the main window.
        QCOMPARE(QRect(shownAt, dlg.size()).center(), screen.center());
    }

    // Each sequence is typed into the shown dialog; -1: still open, nothing chosen.
    void tongueKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("tongue");
        using L = QList<int>;
        using T = QStringList;
        QTest::newRow("d") << L{Qt::Key_D} << T{"d"} << 1;
        QTest::newRow("D") << L{Qt::Key_D} << T{"D"} << 1;
        QTest::newRow("e") << L{Qt::Key_E} << T{"e"} << 0;
        QTest::newRow("E") << L{Qt::Key_E} << T{"E"} << 0;
        QTest::newRow("e after a German frame") << L{Qt::Key_Down, Qt::Key_E} << T{"", "e"} << 0;
        QTest::newRow("Down Return") << L{Qt::Key_Down, Qt::Key_Return} << T{"", "\r"} << 1;
        QTest::newRow("Down Down Return")
            << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << T{"", "", "\r"} << 0;
        QTest::newRow("Up keypad Enter") << L{Qt::Key_Up, Qt::Key_Enter} << T{"", "\r"} << 1;
        QTest::newRow("Left Right Space")
            << L{Qt::Key_Left, Qt::Key_Right, Qt::Key_Space} << T{"", "", " "} << 0;
        QTest::newRow("Tab Space") << L{Qt::Key_Tab, Qt::Key_Space} << T{"\t", " "} << 1;
        QTest::newRow("Tab Tab Space")
            << L{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space} << T{"\t", "\t", " "} << 0;
        QTest::newRow("Backtab Return") << L{Qt::Key_Backtab, Qt::Key_Return} << T{"", "\r"} << 1;
        QTest::newRow("Return alone") << L{Qt::Key_Return} << T{"\r"} << -1;
        QTest::newRow("Down Escape") << L{Qt::Key_Down, Qt::Key_Escape} << T{"", "\x1b"} << -1;
    }
    void tongueKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, texts);
        QFETCH(int, tongue);
        TTongueDlg dlg(&fixture_.mainWindow, fixture_.resources, values_);
        bool open = false;
        whenShown([&] {
            // Stops once the dialog has closed, so no keys reach it after a choice.
            for (qsizetype i = 0; i < keys.size() && dlg.isVisible(); ++i) {
                typeKey(&dlg, keys[i], texts[i]);
            }
            open = dlg.isVisible();
            dlg.close();
        });
        dlg.exec();
        QCOMPARE(values_.Tongue, tongue);
        // The dialog is still open exactly when nothing was chosen.
        QCOMPARE(open, tongue == -1);
    }

    // The frame appears in the ring around a flag at the first arrow, and moving it to the
    // other flag leaves the panel as it was before any key.
    void tongueFrameLeavesNoTrace() {
        TTongueDlg dlg(&fixture_.mainWindow, fixture_.resources, values_);
        dlg.show();
        // The panel as drawn before any key, used as the reference for every pixel off the frame.
        const QImage before = dlg.p10()->grab().toImage();
        // The flag's rectangle grown by kKeyFrameRings on every side.
        auto ring = [](const TImageButton* btn) {
            return btn->geometry().adjusted(-kKeyFrameRings, -kKeyFrameRings, kKeyFrameRings,
                                            kKeyFrameRings);
        };
        // Pixels inside outer but off the flag itself: the frame's ring.
        auto inRing = [](const QRect& outer, const QRect& flag, QPoint p) {
            return outer.contains(p) && !flag.contains(p);
        };
        auto checkFramed = [&](const TImageButton* framed) {
            const QImage now = dlg.p10()->grab().toImage();
            QCOMPARE(now.size(), before.size());
            int ringPixels = 0;
            for (int y = 0; y < now.height(); ++y) {
                for (int x = 0; x < now.width(); ++x) {
                    const QPoint p(x, y);
                    if (inRing(ring(framed), framed->geometry(), p)) {
                        QCOMPARE(now.pixel(p), kKeyFrameColour);
                        ++ringPixels;
                    } else if (now.pixel(p) != before.pixel(p)) {
                        QFAIL(
                            qPrintable(QString("pixel %1,%2 changed off the frame").arg(x).arg(y)));
                    }
                }
            }
            // 54 * 54 - 50 * 50 = 416 ring pixels, a 2-pixel ring around a 50-pixel flag, all
            // inside the panel.
            QCOMPARE(ringPixels, 54 * 54 - 50 * 50);
        };
        typeKey(&dlg, Qt::Key_Down, QString());
        QCOMPARE(dlg.FramedBtn(), dlg.GermanBtn());
        checkFramed(dlg.GermanBtn());
        typeKey(&dlg, Qt::Key_Tab, "\t");
        QCOMPARE(dlg.FramedBtn(), dlg.EnglishBtn());
        checkFramed(dlg.EnglishBtn());
        // Up from the English flag moves the frame back to German.
        typeKey(&dlg, Qt::Key_Up, QString());
        checkFramed(dlg.GermanBtn());
        QVERIFY(dlg.isVisible());
        dlg.close();
    }

    void aboutLayout() {
        TAboutBox box(&fixture_.mainWindow, fixture_.resources, values_);
        // Same size as the options dialog, with the OK button in the same place.
        QCOMPARE(box.size(), QSize(497, 416));
        QCOMPARE(box.ProgLabel()->caption(), QString("Plendor"));
        // The title is 32 pixels here against 37 in the options dialog.
        QCOMPARE(box.ProgLabel()->font().pixelSize(), 32);
        QVERIFY(box.ProgLabel()->font().bold());
        QCOMPARE(box.VersionLabel()->caption(), QString("Version  V1.1"));
        QCOMPARE(box.VersionLabel()->font().pixelSize(), 16);
        QCOMPARE(box.OKBtn()->geometry().bottomRight(), QPoint(482, 401));
    }

    void aboutHintAndLines_data() {
        QTest::addColumn<int>("tongue");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("tagline");
        QTest::newRow("German") << 1 << "Zurück zum Spiel"
                                << "Ein Puzzle aus fünf Hölzchen";
        QTest::newRow("English") << 0 << "Back to game"
                                 << "A puzzle of five sticks";
        QTest::newRow("not chosen") << -1 << "Back to game"
                                    << "A puzzle of five sticks";
    }
    void aboutHintAndLines() {
        QFETCH(int, tongue);
        QFETCH(QString, hint);
        QFETCH(QString, tagline);
        TAboutBox box(&fixture_.mainWindow, fixture_.resources, values_);
        // Set after construction and before show, so the box is expected to build its texts when
        // shown. Any value other than 1 reads as English.
        values_.Tongue = tongue;
        box.show();
        QCOMPARE(box.OKBtn()->toolTip(), hint);
        QCOMPARE(box.OKBtn()->accessibleName(), tongue == 1 ? "Zurück" : "Back");
        QCOMPARE(box.OKBtn()->accessibleDescription(), hint);
        QCOMPARE(box.TaglineLabel()->text(), tagline);
        QVERIFY(!box.AboutLabel()->text().isEmpty());
        QVERIFY(box.CreditLabel()->text().startsWith(QChar(0x00A9)));
    }

    void aboutKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closes");
        // Enter, keypad Enter, J and Y in either case close the box. Escape, n and space leave it
        // open.
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << true;
        QTest::newRow("J") << int(Qt::Key_J) << "J" << true;
        QTest::newRow("j") << int(Qt::Key_J) << "j" << true;
        QTest::newRow("Y") << int(Qt::Key_Y) << "Y" << true;
        QTest::newRow("y") << int(Qt::Key_Y) << "y" << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << false;
        QTest::newRow("n") << int(Qt::Key_N) << "n" << false;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << false;
    }
    void aboutKeys() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, closes);
        TAboutBox box(&fixture_.mainWindow, fixture_.resources, values_);
        box.show();
        typeKey(&box, key, text);
        QCOMPARE(box.isVisible(), !closes);
    }

    void aboutBackButtonAndPlacement() {
        TAboutBox box(&fixture_.mainWindow, fixture_.resources, values_);
        QPoint shownAt;
        whenShown([&] {
            shownAt = box.pos();
            // The back button ends exec, and the position was captured while the box was showing.
            clickButton(box.OKBtn());
        });
        box.exec();
        QVERIFY(!box.isVisible());
        // Placed by the same formula as the message dialog, over the main window's frame.
        QCOMPARE(shownAt, placeOver(fixture_.mainWindow, QSize(497, 416)));
    }
};

}  // namespace plendor

// Runs every private slot, with each _data slot supplying the rows for its case.
QTEST_MAIN(plendor::DialogTongueAboutTest)
#include "dialog_tongue_about_test.moc"
