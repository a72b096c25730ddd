// The real main window's layout, its drawing of the play field and the score, and its texts.
#include <QLabel>
#include <QtTest>

#include "tests/core/figuretools.h"
#include "tests/field/mainform_fixture.h"
#include "widgets/tgraphiclabel.h"

namespace plendor {

// Each test gets a freshly opened main window from init and loses it in cleanup, so the board,
// score, size and language changes one test or data row makes never carry over to the next.
class MainformViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainformFixture> f;

    // The first stick on the board, in column order.
    StickPlace firstStick() const {
        // The outer index is the column and the inner the row, matching the Board[column][row]
        // order used elsewhere in these tests.
        for (int32_t i = 0; i < kBoardSize; ++i) {
            for (int32_t j = 0; j < kBoardSize; ++j) {
                if (f->form->game().Board[i][j] != 0) {
                    return {i, j};
                }
            }
        }
        // Returned only when no place holds a stick; the tests that call this expect the opened or
        // dealt board to hold at least one.
        return {-1, -1};
    }
    void showScore(int32_t score) {
        // Score is written directly and only shown by the Paint call; scoreDigits shows that
        // painting also clamps the stored value, e.g. 123456 is left as 99999.
        f->form->game().Score = score;
        f->form->Paint();
    }

private slots:
    void init() {
        f = std::make_unique<MainformFixture>();
        f->open();
    }
    void cleanup() { f.reset(); }

    void layoutFollowsTheClientSize_data() {
        QTest::addColumn<QSize>("client");
        // Title rectangles are relative to the play field, which starts 60 pixels below the
        // window's top. In the rows, 640x480 and 1000x480 differ only in x (549 against 909, and
        // bar 617 against 977, both 360 apart): height sets the sizes, and the title and bar keep
        // 91 and 23 pixels from the right edge.
        QTest::addColumn<QRect>("title");  // in play-field coordinates
        QTest::addColumn<int>("titlePoints");
        QTest::addColumn<int>("barLeft");
        QTest::addColumn<int>("barWidth");
        // The smallest window the placement allows, the second worked size, a wide low one.
        QTest::newRow("640x480") << QSize(640, 480) << QRect(549, 28, 78, 364) << 41 << 617 << 5;
        QTest::newRow("800x600") << QSize(800, 600) << QRect(684, 35, 100, 469) << 53 << 771 << 6;
        QTest::newRow("1000x480") << QSize(1000, 480) << QRect(909, 28, 78, 364) << 41 << 977 << 5;
    }
    void layoutFollowsTheClientSize() {
        QFETCH(QSize, client);
        QFETCH(QRect, title);
        QFETCH(int, titlePoints);
        QFETCH(int, barLeft);
        QFETCH(int, barWidth);
        Tmainform& form = *f->form;
        form.resize(client);
        // The resize may not take effect at once, so the size is polled until it arrives before
        // any geometry is read.
        QTRY_COMPARE(form.size(), client);
        const int w = client.width();

        QCOMPARE(form.tool()->geometry(), QRect(0, 0, w, 60));
        QCOMPARE(form.box()->geometry(), QRect(0, 60, w, client.height() - 60));
        QCOMPARE(form.box()->surface().size(), QSize(w, client.height() - 60));
        // Four buttons from the left and four from the right, each 50 pixels wide on a 52-pixel
        // pitch with a 2-pixel gap; the right group ends 2 pixels from the edge.
        const int left[] = {4, 56, 108, 160, w - 208, w - 156, w - 104, w - 52};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(form.button(i)->geometry(), QRect(left[i], 5, 50, 50));
        }
        QCOMPARE(form.TitleLabel()->geometry(), title);
        QCOMPARE(form.TitleLabel()->font().pointSize(), titlePoints);
        QCOMPARE(form.bar()->x(), barLeft);
        QCOMPARE(form.bar()->width(), barWidth);
        // The repaint after the resize drew the whole field for the new size: the outer frame
        // runs along the new edges and the sticks stand where the new geometry puts them.
        const QImage& field = form.box()->surface().image();
        // (w - 1, 0) is the field's top-right pixel and (0, height - 61) its bottom-left, since
        // the field is 60 pixels shorter than the window; both must be the black frame.
        QCOMPARE(field.pixel(w - 1, 0), 0xff000000u);
        QCOMPARE(field.pixel(0, client.height() - 61), 0xff000000u);
        QVERIFY(f->showsStick(firstStick()));
        QCOMPARE(f->digitArea(), f->expectedDigitArea("0"));
    }

    void pausedGameHidesTheSticksUntilResumed() {
        f->deal(7, false);
        Tmainform& form = *f->form;
        // The state is forced to playing so that the pause button has a running game to pause;
        // each click lands at the centre of the 50 by 50 button.
        form.game().GameState = gsPlaying;
        QTest::mouseClick(form.button(Tmainform::PauseBtn), Qt::LeftButton, {}, QPoint(25, 25));
        QCOMPARE(form.game().GameState, gsPaused);
        for (const StickPlace& p : testing::allStickPlaces()) {
            QVERIFY2(f->showsEmpty(p), qPrintable(QString("%1,%2").arg(p.column).arg(p.row)));
        }
        // A full repaint while paused keeps them hidden too.
        form.Paint();
        QVERIFY(f->showsEmpty(firstStick()));

        QTest::mouseClick(form.button(Tmainform::PauseBtn), Qt::LeftButton, {}, QPoint(25, 25));
        QCOMPARE(form.game().GameState, gsPlaying);
        for (const StickPlace& p : testing::allStickPlaces()) {
            // After resuming, each place is checked against the board again: sticks come back
            // where they were, and empty places stay empty.
            const bool stick = form.game().Board[p.column][p.row] != 0;
            QVERIFY(stick ? f->showsStick(p) : f->showsEmpty(p));
        }
    }

    // Whatever the board holds at a lattice point or a square's centre, the field shows only its
    // background there.
    void latticePointsAreNeverDrawn() {
        Tmainform& form = *f->form;
        // The background is bitmap item 1 in the surface's pixel format, compared tile for tile
        // with what the field shows.
        const QImage ground = toSurfaceFormat(f->bmps.item(1));
        const int reach = f->geometry().StickHalfWidth;
        for (const StickPlace p : {StickPlace{6, 6}, StickPlace{7, 7}}) {
            form.game().Board[p.column][p.row] = 1;
            form.Paint();
            const PixelPoint c = f->centre(p);
            // A square of side 2 * StickHalfWidth + 1 centred on the point, wide enough to cover
            // any stick drawn there.
            const QRect around(c.x - reach, c.y - reach, 2 * reach + 1, 2 * reach + 1);
            QCOMPARE(f->boxBlock(around), tiledBlock(ground, around));
        }
    }

    void scoreDigits_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("shown");
        // "stored" is the Score value after painting; the last two rows show it is clamped to the
        // range -9999 to 99999, the same as what is shown.
        QTest::addColumn<int>("stored");
        QTest::newRow("zero") << 0 << "0" << 0;
        QTest::newRow("negative") << -5 << "-5" << -5;
        QTest::newRow("five digits") << 12345 << "12345" << 12345;
        QTest::newRow("above the top") << 123456 << "99999" << 99999;
        QTest::newRow("below the bottom") << -10000 << "-9999" << -9999;
    }
    void scoreDigits() {
        QFETCH(int, score);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        showScore(score);
        QCOMPARE(f->digitArea(), f->expectedDigitArea(shown));
        QCOMPARE(f->form->game().Score, stored);
        const int n = int(shown.size());
        // Each digit takes 20 pixels and the group is centred; at width 800 a one-digit score
        // gives (800 - 20 - 416) / 2 + 208 = 390, and the caption sits 5 pixels right of that, at
        // y 4.
        const int x1 = (f->form->width() - 20 * n - 416) / 2 + 208;
        QCOMPARE(f->form->ScoreLabel()->pos(), QPoint(x1 + 5, 4));
    }

    // A shorter score leaves nothing of a longer one behind.
    void shorterScoreErasesTheLongerOne() {
        // -9999 is the widest text the clamp allows, five characters, so a following "7" must
        // clear the four extra places.
        showScore(-9999);
        showScore(7);
        QCOMPARE(f->digitArea(), f->expectedDigitArea("7"));
    }

    void reserveBar_data() {
        QTest::addColumn<int>("reserve");
        QTest::newRow("full") << 44;
        QTest::newRow("one") << 1;
        QTest::newRow("half") << 22;
        QTest::newRow("empty") << 0;
    }
    void reserveBar() {
        QFETCH(int, reserve);
        Tmainform& form = *f->form;
        form.game().ReserveCount = reserve;
        form.Paint();
        const int pitch = form.layout().field.Pitch;
        const int sideTop = form.layout().SideTop;
        // Integer division rounds the height down: at pitch 52 one stick of 44 gives 364 / 44 = 8,
        // half gives 182 and a full reserve the whole 364-pixel column.
        const int height = 7 * pitch * reserve / 44;
        // At zero the bar is hidden rather than drawn zero pixels high.
        QCOMPARE(form.bar()->isVisible(), reserve > 0);
        if (reserve > 0) {
            // The bar grows upwards from the column's bottom edge at sideTop + 7 * pitch.
            QCOMPARE(form.bar()->geometry(),
                     QRect(form.layout().barLeft, sideTop + 7 * pitch - height,
                           form.layout().barWidth, height));
        }
        if (reserve == 1) {
            QCOMPARE(height, 8);  // at pitch 52
        }
        // The column's outline is drawn however full the bar is.
        const QImage& field = form.box()->surface().image();
        // The outline is one black pixel wide on all four sides of the column, from sideTop down
        // to sideTop + 7 * pitch - 1.
        const int left = form.layout().barLeft, right = left + form.layout().barWidth - 1;
        for (int y = sideTop; y < sideTop + 7 * pitch; ++y) {
            QCOMPARE(field.pixel(left, y), 0xff000000u);
            QCOMPARE(field.pixel(right, y), 0xff000000u);
        }
        for (int x = left; x <= right; ++x) {
            QCOMPARE(field.pixel(x, sideTop), 0xff000000u);
            QCOMPARE(field.pixel(x, sideTop + 7 * pitch - 1), 0xff000000u);
        }
    }

    void applyLanguage_data() {
        QTest::addColumn<int>("tongue");
        QTest::addColumn<bool>("german");
        // Only 1 selects German; unset (-1) and stored values outside the two known ones fall back
        // to English.
        QTest::newRow("not chosen") << -1 << false;
        QTest::newRow("English") << 0 << false;
        QTest::newRow("German") << 1 << true;
        QTest::newRow("stored 2") << 2 << false;
        QTest::newRow("stored 5") << 5 << false;
    }
    void applyLanguage() {
        QFETCH(int, tongue);
        QFETCH(bool, german);
        Tmainform& form = *f->form;
        f->values.Tongue = tongue;
        form.game().Score = 42;
        form.ApplyLanguage();
        const QStringList hints = german ? QStringList{"Ich fang neu an.",
                                                       "Ich brauch eine kurze Pause.",
                                                       "Wer sind die Besten?",
                                                       "",
                                                       "Ich möchte die Einstellungen ändern.",
                                                       "Wer hat diese Spiele nur verbrochen?",
                                                       "Worum geht's da eigentlich?",
                                                       "Ich hab genug!"}
                                         : QStringList{"I start again.",
                                                       "I need a break.",
                                                       "Who are the best?",
                                                       "",
                                                       "I want to modify the options.",
                                                       "Who did these MORVANE?",
                                                       "What's to do here?",
                                                       "I have enough!"};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(form.button(i)->toolTip(), hints[i]);
        }
        QCOMPARE(form.ScoreLabel()->text(), german ? "Punkte:" : "Score:");
        // The caption stands above the first of the two digits and fits in the tool bar.
        const int x1 = (form.width() - 40 - 416) / 2 + 208;
        QCOMPARE(form.ScoreLabel()->pos(), QPoint(x1 + 5, 4));
        // The caption starts at y 4 and must end by y 22, which leaves it at most 18 pixels high.
        QVERIFY(form.ScoreLabel()->height() <= 22 - 4);
        QCOMPARE(f->digitArea(), f->expectedDigitArea("42"));
    }
};

}  // namespace plendor

QTEST_MAIN(plendor::MainformViewTest)
#include "mainform_view_test.moc"
