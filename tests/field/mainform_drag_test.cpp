// Dragging sticks on the real main window with mouse events: pick-up, turns, drops and their
// outcomes under both rule sets.
#include <QtTest>

#include "tests/field/mainform_fixture.h"

namespace plendor {

using Sounds = std::vector<int32_t>;

class MainformDragTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainformFixture> f;

    PlendorGame& game() { return f->form->game(); }
    QImage field() const { return f->form->box()->surface().image().copy(); }

    // The first vertical stick of the start figure.
    StickPlace verticalStick() {
        for (int32_t i = 0; i < kBoardSize; i += 2) {
            for (int32_t j = 1; j < kBoardSize; j += 2) {
                if (game().Board[i][j] != 0) {
                    return {i, j};
                }
            }
        }
        return {-1, -1};
    }
    // A point of the play field off the board, clear of every place.
    PixelPoint offBoard() const {
        const FieldGeometry& g = f->geometry();
        return {g.FieldLeft - g.HalfPitch, g.FieldTop + 3 * g.HalfPitch};
    }
private slots:
    void init() {
        f = std::make_unique<MainformFixture>();
        f->open();
        f->deal(11, false);
        f->sounds.clear();
    }
    void cleanup() { f.reset(); }

    void pickUpEmptiesThePlaceAndTheSpriteFollows() {
        const StickPlace p = verticalStick();
        const QImage before = field();
        f->press(f->centre(p));
        QCOMPARE(f->sounds, Sounds{5});
        QCOMPARE(game().Board[p.column][p.row], 0);
        QVERIFY(game().Dragging);
        QCOMPARE(game().GameState, gsPlaying);
        // Under the pointer the sprite looks just like the stick did.
        QCOMPARE(field(), before);

        f->dragTo(offBoard());
        QVERIFY(f->showsEmpty(p));
        const FieldGeometry& g = f->geometry();
        const QRect sprite(offBoard().x - g.StickHalfWidth, offBoard().y - g.StickHalfLength,
                           2 * g.StickHalfWidth, 2 * g.StickHalfLength);
        QCOMPARE(f->boxBlock(sprite), f->stickBlock(sprite, false));
        QCOMPARE(f->sounds, Sounds{5});
    }

    // The sprite turns at every crossing onto a place of the other orientation, empty or not,
    // and only there; off the board it keeps its shape.
    void spriteTurnsOncePerCrossing() {
        const StickPlace p = verticalStick();
        const QImage before = field();
        f->press(f->centre(p));
        struct Step {
            StickPlace over;
            Sounds sounds;
        };
        const Step steps[] = {
            {{0, 1}, {5}},                              // vertical to vertical
            {{1, 0}, {5, 3}},                           // to horizontal
            {{1, 0}, {5, 3}},                           // the same place again
            {{3, 0}, {5, 3}},                           // horizontal to horizontal
            {{2, 1}, {5, 3, 3}},                        // back to vertical
            {p, {5, 3, 3}},                             // its own place, vertical too
            {{p.column + 1, p.row - 1}, {5, 3, 3, 3}},  // a horizontal neighbour
        };
        for (const Step& s : steps) {
            f->dragTo(f->centre(s.over));
            QCOMPARE(f->sounds, s.sounds);
            // The sprite has the shape of the last place passed and covers it exactly.
            const QRect r = f->placeRect(s.over);
            QCOMPARE(f->boxBlock(r), f->stickBlock(r, s.over.column % 2 == 1));
        }
        f->dragTo(offBoard());
        const FieldGeometry& g = f->geometry();
        const QRect horizontal(offBoard().x - g.StickHalfLength, offBoard().y - g.StickHalfWidth,
                               2 * g.StickHalfLength, 2 * g.StickHalfWidth);
        QCOMPARE(f->boxBlock(horizontal), f->stickBlock(horizontal, true));
        QCOMPARE(f->sounds.size(), size_t(4));

        // Refused off the board: the stick is back and the field as it was before the press.
        f->release(offBoard());
        QCOMPARE(f->sounds, (Sounds{5, 3, 3, 3, 6}));
        QCOMPARE(game().Board[p.column][p.row], 1);
        QCOMPARE(field(), before);
        QCOMPARE(game().Score, 33);
    }

    // A resize repaints the field under the sprite; the sprite must not bring back pixels of the
    // old layout when it moves on.
    void resizeWhileDraggingLeavesNoTrace() {
        const StickPlace p = verticalStick();
        f->press(f->centre(p));
        const PixelPoint pointer = offBoard();
        f->dragTo(pointer);
        f->form->resize(800, 600);
        QTRY_COMPARE(f->form->size(), QSize(800, 600));
        // The stick in hand is still shown under the pointer, at the new size.
        const FieldGeometry& g = f->geometry();
        const QRect sprite(pointer.x - g.StickHalfWidth, pointer.y - g.StickHalfLength,
                           2 * g.StickHalfWidth, 2 * g.StickHalfLength);
        QCOMPARE(f->boxBlock(sprite), f->stickBlock(sprite, false));
        f->dragTo(offBoard());
        f->dragTo({offBoard().x + 3, offBoard().y + 40});
        f->release(offBoard());
        QCOMPARE(game().Board[p.column][p.row], 1);
        const QImage after = field();
        f->form->Paint();
        QCOMPARE(after, field());
    }

    void refusedDrops_data() {
        QTest::addColumn<int>("target");
        QTest::newRow("off the board") << 0;
        QTest::newRow("occupied place") << 1;
        QTest::newRow("would split the sticks") << 2;
    }
    void refusedDrops() {
        QFETCH(int, target);
        const StickPlace p = verticalStick();
        StickPlace occupied{-1, -1};
        for (int32_t i = 0; i < kBoardSize && occupied.column < 0; ++i) {
            for (int32_t j = 0; j < kBoardSize; ++j) {
                if (game().Board[i][j] != 0 && StickPlace{i, j} != p) {
                    occupied = {i, j};
                    break;
                }
            }
        }
        // The start figure lies from column 6 and row 4 on; the corner place is far from it.
        const PixelPoint to = target == 0   ? offBoard()
                              : target == 1 ? f->centre(occupied)
                                            : f->centre({1, 0});
        const Board board = game().Board;
        const QImage before = field();
        f->press(f->centre(p));
        f->dragTo(to);
        f->release(to);
        QCOMPARE(f->sounds.front(), 5);
        QCOMPARE(f->sounds.back(), 6);
        QCOMPARE(game().Score, 33);
        QVERIFY(game().Board == board);
        QVERIFY(!game().Dragging);
        QCOMPARE(field(), before);
        QCOMPARE(f->digitArea(), f->expectedDigitArea("33"));
    }

    void dropOnItsOwnPlaceCostsNothing() {
        const StickPlace p = verticalStick();
        const Board board = game().Board;
        const WantedSlots wanted = game().WantedSlots;
        const QImage before = field();
        f->press(f->centre(p));
        f->dragTo(offBoard());
        f->dragTo(f->centre(p));
        f->release(f->centre(p));
        QCOMPARE(f->sounds, (Sounds{5, 5}));
        QCOMPARE(game().Score, 0);
        QVERIFY(game().Board == board);
        QVERIFY(game().WantedSlots == wanted);
        QCOMPARE(game().GameState, gsPlaying);
        QCOMPARE(field(), before);
    }

    void pressesThatTakeNothing_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("where");
        QTest::newRow("empty place") << int(gsReady) << 0;
        QTest::newRow("lattice point") << int(gsReady) << 1;
        QTest::newRow("off the board") << int(gsReady) << 2;
        QTest::newRow("stick after a win") << int(gsWon) << 3;
        QTest::newRow("stick after a loss") << int(gsLost) << 3;
    }
    void pressesThatTakeNothing() {
        QFETCH(int, state);
        QFETCH(int, where);
        game().GameState = GameState(state);
        const StickPlace p = verticalStick();
        const PixelPoint at[] = {f->centre({1, 0}), f->centre({p.column, p.row - 1}), offBoard(),
                                 f->centre(p)};
        const Board board = game().Board;
        const QImage before = field();
        f->press(at[where]);
        f->dragTo(f->centre({1, 0}));
        f->release(f->centre({1, 0}));
        QVERIFY(f->sounds.empty());
        QCOMPARE(int(game().GameState), state);
        QVERIFY(game().Board == board);
        QCOMPARE(game().Score, 0);
        QCOMPARE(field(), before);
    }

    void pressWhilePausedOnlyResumes() {
        const StickPlace p = verticalStick();
        game().GameState = gsPlaying;
        f->form->PauseBtnClick();
        QVERIFY(f->showsEmpty(p));
        f->press(f->centre(p));
        f->release(f->centre(p));
        QCOMPARE(game().GameState, gsPlaying);
        QCOMPARE(game().Board[p.column][p.row], 1);
        QVERIFY(f->showsStick(p));
        QVERIFY(f->sounds.empty());
    }

    void releasedMoves_data() {
        QTest::addColumn<bool>("rabbit");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<Sounds>("sounds");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("reserve");
        QTest::newRow("normal hit") << false << true << Sounds{5, 5, 7} << 11 << 43;
        QTest::newRow("normal miss") << false << false << Sounds{5, 5, 4} << 25 << 44;
        QTest::newRow("rabbit hit") << true << true << Sounds{5, 5, 7} << 55 << 44;
        QTest::newRow("rabbit miss after the deal") << true << false << Sounds{5, 5, 2} << 0 << 44;
    }
    void releasedMoves() {
        QFETCH(bool, rabbit);
        QFETCH(bool, hit);
        QFETCH(Sounds, sounds);
        QFETCH(int, score);
        QFETCH(int, reserve);
        const Move move = f->dealFor(rabbit, hit);
        const WantedSlots wanted = game().WantedSlots;
        const int32_t refill = game().FigureDeck[44];
        f->sounds.clear();
        f->host.log.clear();
        f->play(move);

        // Turns on the way depend on the move; the outcome's sounds follow them.
        std::erase(f->sounds, kSoundTurn);
        QCOMPARE(f->sounds, sounds);
        QCOMPARE(game().Score, score);
        QCOMPARE(game().ReserveCount, reserve);
        QCOMPARE(game().Board[move.fromColumn][move.fromRow], 0);
        QCOMPARE(game().Board[move.toColumn][move.toRow], 1);
        QVERIFY(f->showsEmpty({move.fromColumn, move.fromRow}));
        QVERIFY(f->showsStick({move.toColumn, move.toRow}));
        QCOMPARE(f->digitArea(), f->expectedDigitArea(QString::number(score)));
        QCOMPARE(f->form->bar()->height(), 7 * f->geometry().Pitch * reserve / 44);

        int changed = 0;
        for (int s = 0; s < kWantedSlotCount; ++s) {
            if (game().WantedSlots[s] != wanted[s]) {
                ++changed;
                QCOMPARE(game().WantedSlots[s], rabbit ? 0 : refill);
            }
        }
        QCOMPARE(changed, hit ? 1 : 0);
        if (rabbit && !hit) {
            QCOMPARE(game().GameState, gsLost);
            QCOMPARE(f->host.log, QStringList{"ask 9"});
            // The field is frozen now.
            f->sounds.clear();
            f->press(f->centre({move.toColumn, move.toRow}));
            QVERIFY(f->sounds.empty());
        } else {
            QCOMPARE(game().GameState, gsPlaying);
            QVERIFY(f->host.log.isEmpty());
            // The animations of the normal rules switch the timer off and on again.
            QCOMPARE(f->form->Timer().isActive(), !rabbit);
        }
    }
};

}  // namespace plendor

QTEST_MAIN(plendor::MainformDragTest)
#include "mainform_drag_test.moc"
