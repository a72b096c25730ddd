// Playing the real main window with keys only: the cursor's frame, moves by keys with the sprite,
// the tool-bar keys, and the names a screen reader gives for the window's parts.
#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include "field/mainformaccess.h"
#include "field/mainformtexts.h"
#include "tests/core/keypath.h"
#include "tests/field/mainform_fixture.h"

namespace plendor {

using Sounds = std::vector<int32_t>;

namespace {
// The exact colour every frame pixel must have; framed() compares pixels against it with no
// tolerance.
constexpr QRgb kCursorColour = qRgb(0, 224, 255);
}  // namespace

// Each test gets a freshly opened window with a known deal, sends key clicks to the window itself
// and judges the play field by comparing its pixels with the fixture's expected blocks.
class MainformKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainformFixture> f;

    PlendorGame& game() { return f->form->game(); }
    // A deep copy, so the picture keeps what the field showed when it was taken, even after a
    // later repaint.
    QImage field() const { return f->form->box()->surface().image().copy(); }

    // Keys go to the main window rather than to the play field, so the window decides where each
    // key ends up.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(f->form.get(), k, modifiers);
    }
    // Walks the cursor from where it is now to `to` by turning each heading from ArrowsBetween
    // into one arrow key. The final compare confirms the keys really led there.
    void arrows(StickPlace to) {
        for (const Heading h : testing::ArrowsBetween(f->form->keys().Cursor(), to)) {
            key(h == Heading::Left    ? Qt::Key_Left
                : h == Heading::Right ? Qt::Key_Right
                : h == Heading::Up    ? Qt::Key_Up
                                      : Qt::Key_Down);
        }
        QCOMPARE(f->form->keys().Cursor(), to);
    }
    // The place shows the frame: two cyan rings round its edge.
    bool framed(StickPlace p) const {
        // Only the top-left and bottom-right corners of each ring are checked. For a 10×40 place,
        // ring 0 tests (0,0) and (9,39), and ring 1 tests (1,1) and (8,38).
        const QRect r = f->placeRect(p);
        const QImage block = f->boxBlock(r);
        for (int ring = 0; ring < 2; ++ring) {
            const QRect inner = block.rect().adjusted(ring, ring, -ring, -ring);
            for (const QPoint corner : {inner.topLeft(), inner.bottomRight()}) {
                if (block.pixel(corner) != kCursorColour) {
                    return false;
                }
            }
        }
        return true;
    }
    // Inside its frame the place shows a stick (or the wood of an empty place).
    bool insideFrameShows(StickPlace p, bool stick) const {
        const QRect r = f->placeRect(p);
        // Shrinking by 2 on every side leaves the pixels that the two frame rings do not cover.
        const QRect inside = r.adjusted(2, 2, -2, -2);
        const QImage expected = stick ? f->stickBlock(r, p.column % 2 == 1) : f->woodBlock(r);
        // The expected block covers the whole place in its own coordinates, so the inner rectangle
        // is moved by the place's top-left. For example, it picks the area from (2,2) that is 4
        // pixels narrower and 4 pixels lower than the place.
        return f->boxBlock(inside) == expected.copy(inside.translated(-r.topLeft()));
    }
    // A point of the play field off the board.
    PixelPoint offBoard() const {
        const FieldGeometry& g = f->geometry();
        // Half a pitch left of the field's left edge, so a press here hits no stick place.
        return {g.FieldLeft - g.HalfPitch, g.FieldTop + 3 * g.HalfPitch};
    }
    // Whatever the keys drew is gone: the field is what a full repaint gives.
    void checkNoTrace() {
        const QImage now = field();
        // A full repaint draws only what the game holds. Any leftover from key drawing (frame,
        // sprite) would make the two pictures differ.
        f->form->Paint();
        QCOMPARE(now, field());
    }
    StickPlace firstStick() {
        // The board is indexed [column][row], so this scans column by column and returns the first
        // occupied place. {-1,-1} comes back only on an empty board.
        for (int32_t i = 0; i < kBoardSize; ++i) {
            for (int32_t j = 0; j < kBoardSize; ++j) {
                if (game().Board[i][j] != 0) {
                    return {i, j};
                }
            }
        }
        return {-1, -1};
    }
private slots:
    // A fresh fixture per test. Waiting for activation makes sure the key clicks reach the form.
    // The deal sets normal rules but does not touch the rabbit button, so its look is set to
    // match. Clearing the sounds drops those of the start-up.
    void init() {
        f = std::make_unique<MainformFixture>();
        f->open();
        QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
        f->deal(11, false);
        f->form->button(Tmainform::RabbitBtn)->setPressed(false);
        f->sounds.clear();
    }
    // Destroying the fixture closes the window first and removes the temporary settings directory
    // last, since the directory is its first member.
    void cleanup() { f.reset(); }

    // The first key, here Down, only shows the frame; it does not move it, so the frame lands on
    // the first stick in firstStick's scan order.
    void theFirstKeyShowsTheFrameOnTheFirstStickAndTheMouseTakesItAway() {
        const QImage before = field();
        const StickPlace p = firstStick();
        key(Qt::Key_Down);
        QVERIFY(f->form->keys().Shown());
        QCOMPARE(f->form->keys().Cursor(), p);
        QVERIFY(framed(p));
        QVERIFY(insideFrameShows(p, true));
        // Nothing else on the field changed, and the key did nothing else.
        QImage outside = field();
        // Pasting the old picture of the framed place over the new field leaves only changes
        // outside that place to show up in the compare.
        QPainter(&outside).drawImage(f->placeRect(p).topLeft(), before.copy(f->placeRect(p)));
        QCOMPARE(outside, before);
        QCOMPARE(f->sounds, Sounds{});

        // A mouse press and release off the board hide the frame and must restore the field
        // exactly.
        f->press(offBoard());
        f->release(offBoard());
        QVERIFY(!f->form->keys().Shown());
        QCOMPARE(field(), before);
    }

    void theFrameMovesOverEmptyPlacesAndSticksWithoutATrace() {
        // This first key only shows the frame, so `start` is where the frame first appears.
        key(Qt::Key_Right);
        const StickPlace start = f->form->keys().Cursor();
        // The eight keys add up to one step left and one step up. The frame is checked at every
        // stop, over sticks and empty places alike.
        for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up,
                                Qt::Key_Right, Qt::Key_Up, Qt::Key_Up}) {
            key(k);
            const StickPlace at = f->form->keys().Cursor();
            QVERIFY(framed(at));
            QVERIFY(insideFrameShows(at, game().Board[at.column][at.row] != 0));
        }
        QVERIFY(f->form->keys().Cursor() != start);
        checkNoTrace();  // the frame is part of the place, so a repaint draws it again
        f->press(offBoard());
        f->release(offBoard());
        checkNoTrace();
        QCOMPARE(f->sounds, Sounds{});
        // Moving the frame costs nothing and makes no sound.
        QCOMPARE(game().Score, 0);
    }

    void aWholeMoveByKeys() {
        // A deal whose shortest path to a wanted figure is a single move, so dropping at its
        // target makes a figure at once.
        const Move m = f->dealFor(false, true);
        const StickPlace from{m.fromColumn, m.fromRow}, to{m.toColumn, m.toRow};
        f->sounds.clear();
        key(Qt::Key_Left);
        arrows(from);
        // Space picks up the stick under the cursor: the put sound plays, the place empties in the
        // board and the game is playing.
        key(Qt::Key_Space);
        QCOMPARE(f->sounds, Sounds{kSoundPut});
        QCOMPARE(game().Board[from.column][from.row], 0);
        QCOMPARE(game().GameState, gsPlaying);
        // The sprite lies at the cursor, with the frame over it.
        QVERIFY(framed(from));
        QVERIFY(insideFrameShows(from, true));

        // The path is taken before walking it to count the expected turn sounds. Each Up or Down
        // heading adds one kSoundTurn, so Left, Up, Up expects two.
        const std::vector<Heading> path = testing::ArrowsBetween(from, to);
        arrows(to);
        QVERIFY(f->showsEmpty(from));
        QVERIFY(framed(to));
        QVERIFY(insideFrameShows(to, true));
        const size_t turns = std::count(f->sounds.begin(), f->sounds.end(), kSoundTurn);
        QCOMPARE(turns, size_t(std::count_if(path.begin(), path.end(), [](Heading h) {
                     return h == Heading::Up || h == Heading::Down;
                 })));

        // Return drops the stick: it completes the figure, charges kCostFigure, plays the figure
        // sound and uses one stick of the reserve.
        key(Qt::Key_Return);
        QCOMPARE(game().Board[to.column][to.row], 1);
        QCOMPARE(game().Score, kCostFigure);
        QCOMPARE(f->sounds.back(), kSoundFigure);
        QCOMPARE(game().ReserveCount, kReserveAfterDeal - 1);
        QVERIFY(framed(to));
        QVERIFY(insideFrameShows(to, true));
        checkNoTrace();
    }

    void escapeAndTheMousePutTheStickBack_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Escape") << false;
        QTest::newRow("a mouse press") << true;
    }
    // Up only shows the frame, keypad Enter picks up, and Down and Right carry the stick before it
    // is put back. The put sound plays at both ends. Afterwards the frame stays shown after Escape
    // but is gone after a mouse press, and the cursor is back at the stick's home.
    void escapeAndTheMousePutTheStickBack() {
        QFETCH(bool, byMouse);
        const Board board = game().Board;
        const StickPlace p = firstStick();
        key(Qt::Key_Up);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        QVERIFY(game().Dragging);
        if (byMouse) {
            f->press(offBoard());
            f->release(offBoard());
        } else {
            key(Qt::Key_Escape);
        }
        QVERIFY(!game().Dragging);
        QVERIFY(game().Board == board);
        QCOMPARE(game().Score, 0);
        QCOMPARE(f->sounds.front(), kSoundPut);
        QCOMPARE(f->sounds.back(), kSoundPut);
        QCOMPARE(f->form->keys().Shown(), !byMouse);
        QCOMPARE(f->form->keys().Cursor(), p);
        checkNoTrace();
    }

    void aRefusedDropSendsTheStickHome() {
        const Board board = game().Board;
        // Up only shows the frame and Space picks up the stick under it.
        key(Qt::Key_Up);
        key(Qt::Key_Space);
        const StickPlace from = f->form->keys().Cursor();
        arrows({1, 0});  // far from the start figure: the sticks would fall apart
        // The drop at {1,0} is refused. The board is as before, only kCostRejected is charged, and
        // the frame stays at the drop place over bare wood.
        key(Qt::Key_Space);
        QVERIFY(game().Board == board);
        QCOMPARE(game().Score, kCostRejected);
        QCOMPARE(f->sounds.back(), kSoundRejected);
        QVERIFY(framed({1, 0}));
        QVERIFY(insideFrameShows({1, 0}, false));
        QVERIFY(!framed(from));
        checkNoTrace();
    }

    void resizeWhileCarryingKeepsTheStickAtTheCursor() {
        key(Qt::Key_Up);
        key(Qt::Key_Space);
        key(Qt::Key_Down);
        const StickPlace at = f->form->keys().Cursor();
        f->form->resize(800, 600);
        // The window system applies the new size asynchronously, so the compare is retried until
        // it matches.
        QTRY_COMPARE(f->form->size(), QSize(800, 600));
        QVERIFY(framed(at));
        QVERIFY(insideFrameShows(at, true));
        key(Qt::Key_Escape);
        checkNoTrace();
    }

    // One row per shortcut. Rows that start or restart a game are answered Yes and end ready,
    // pausing asks nothing, and the dialogs leave the game playing.
    void toolBarKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("request");  // to the dialogs, or empty
        QTest::addColumn<int>("state");        // the game state afterwards
        QTest::addColumn<bool>("putsBack");    // a stick in hand goes back first
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "ask 4" << int(gsReady) << true;
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "ask 4" << int(gsReady) << true;
        QTest::newRow("P") << int(Qt::Key_P) << 0 << "" << int(gsPaused) << true;
        QTest::newRow("Pause") << int(Qt::Key_Pause) << 0 << "" << int(gsPaused) << true;
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << "ask 4" << int(gsReady) << true;
        // The dialogs leave the game as it is, a stick in hand included.
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << ctrl << "highscores 0 view" << int(gsPlaying)
                                << false;
        QTest::newRow("Ctrl+,") << int(Qt::Key_Comma) << ctrl << "options" << int(gsPlaying)
                                << false;
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << "about" << int(gsPlaying) << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "rules" << int(gsPlaying) << false;
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << ctrl << "ask 3" << int(gsPlaying) << false;
    }
    // The game is forced to playing so that giving up needs a question. A stick is picked up
    // before the shortcut to see whether the shortcut puts it back first.
    void toolBarKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, request);
        QFETCH(int, state);
        QFETCH(bool, putsBack);
        const Board board = game().Board;
        const bool rabbit = game().RabbitMode;
        game().GameState = gsPlaying;
        // Yes to giving up the game; No to closing, so the window stays.
        f->host.answers = {key == Qt::Key_Q ? kAnswerNo : kAnswerYes};
        this->key(Qt::Key_Up);
        this->key(Qt::Key_Space);
        QVERIFY(game().Dragging);
        // The log is cleared after the pick-up so that its first entry is the shortcut's request.
        // QStringList::value(0) gives an empty string when nothing was asked, which matches the
        // empty rows.
        f->host.log.clear();
        this->key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f->host.log.value(0), request);
        QCOMPARE(int(game().GameState), state);
        // Only Ctrl+R changes the rules, and the button's look must follow either way.
        QCOMPARE(game().RabbitMode, key == Qt::Key_R ? !rabbit : rabbit);
        QCOMPARE(f->form->button(Tmainform::RabbitBtn)->Pressed(), game().RabbitMode);
        QCOMPARE(game().Dragging, !putsBack);
        QCOMPARE(f->form->keys().Carrying(), !putsBack);
        // Escape puts back any stick still carried. The board is compared only when no new game
        // was dealt, because a new game replaces it.
        this->key(Qt::Key_Escape);
        if (state != gsReady) {
            QVERIFY(game().Board == board);
        }
        QVERIFY(!game().Dragging);
        // Still visible because Ctrl+Q was answered No.
        QVERIFY(f->form->isVisible());
        checkNoTrace();
    }

    void keysWaitWhileTheMouseDrags() {
        const StickPlace p = firstStick();
        // A mouse press on a stick starts a mouse drag. Every key that follows must be ignored: no
        // frame, no pause, no new game and no dialog request.
        f->press(f->centre(p));
        QVERIFY(game().Dragging);
        f->host.log.clear();
        for (const Qt::Key k :
             {Qt::Key_Down, Qt::Key_Space, Qt::Key_Escape, Qt::Key_P, Qt::Key_F2}) {
            key(k);
        }
        QVERIFY(!f->form->keys().Shown());
        QVERIFY(game().Dragging);
        QCOMPARE(game().GameState, gsPlaying);
        QVERIFY(f->host.log.isEmpty());
        // Releasing on the stick's own place puts it back there.
        f->release(f->centre(p));
        QCOMPARE(game().Board[p.column][p.row], 1);
    }

    void screenReadersHearNamesAndHintsInThePlayersLanguage_data() {
        QTest::addColumn<bool>("german");
        QTest::newRow("English") << false;
        QTest::newRow("German") << true;
    }
    void screenReadersHearNamesAndHintsInThePlayersLanguage() {
        QFETCH(bool, german);
        // Switches the language at run time, as the options would, before reading the texts a
        // screen reader gets.
        f->values.Tongue = german ? kTongueGerman : 0;
        f->form->ApplyLanguage();
        const MainFormTexts hints = MainFormTextsFor(german);
        const MainFormAccessTexts a = MainFormAccessTextsFor(german);
        // Indexed like the tool-bar buttons 0 to 7. The fourth entry is empty, so the button at
        // index 3 must have no tooltip.
        const QString hintOf[] = {hints.start,  hints.pause, hints.highScore, QString(),
                                  hints.option, hints.info,  hints.rules,     hints.exit};
        for (int i = 0; i < 8; ++i) {
            TImageButton* button = f->form->button(i);
            // The hints stay as they were.
            QCOMPARE(button->toolTip(), hintOf[i]);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(button);
            QVERIFY(reader);
            QCOMPARE(reader->role(), QAccessible::Button);
            QCOMPARE(reader->text(QAccessible::Name), a.buttonNames[i]);
            // The rabbit button has its own description; every other button repeats its tooltip.
            QCOMPARE(reader->text(QAccessible::Description),
                     i == Tmainform::RabbitBtn ? a.rabbitDescription : hintOf[i]);
            // Each button must offer a press action with at least one key binding.
            QVERIFY(reader->actionInterface());
            QVERIFY(!reader->actionInterface()
                         ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                         .isEmpty());
        }
        QAccessibleInterface* rabbit =
            QAccessible::queryAccessibleInterface(f->form->button(Tmainform::RabbitBtn));
        // The rabbit button reads as checkable, and its checked state is the current rule set.
        QVERIFY(rabbit->state().checkable);
        QCOMPARE(bool(rabbit->state().checked), game().RabbitMode);

        // The score label's accessible name is its text with the score after it, so the repaint
        // must have refreshed it.
        game().Score = 123;
        f->form->Paint();
        QAccessibleInterface* score = QAccessible::queryAccessibleInterface(f->form->ScoreLabel());
        QCOMPARE(score->text(QAccessible::Name), (german ? "Punkte: 123" : "Score: 123"));
        QCOMPARE(score->text(QAccessible::Description), a.scoreDescription);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f->form->box());
        QCOMPARE(box->text(QAccessible::Name), a.fieldName);
    }

    void aReaderPressesTheButtonAsAClickWould() {
        QAccessibleInterface* rabbit =
            QAccessible::queryAccessibleInterface(f->form->button(Tmainform::RabbitBtn));
        const bool before = game().RabbitMode;
        // A screen reader's press action must switch the rules as a mouse click would, and the
        // checked state must follow.
        rabbit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(game().RabbitMode, !before);
        QCOMPARE(bool(rabbit->state().checked), !before);
    }
};

}  // namespace plendor

// QTEST_MAIN builds the application and runs the private slots in order, with init and cleanup
// around each test.
QTEST_MAIN(plendor::MainformKeysTest)
#include "mainform_keys_test.moc"
