// Whole games on the real main window, played by the solver through mouse events; with
// PLENDOR_SCREENSHOT_DIR set, a game in progress is saved there as screenshot.png (docs/ has it).
#include <QDir>
#include <QFontDatabase>
#include <QtTest>

#include "tests/field/mainform_fixture.h"

namespace plendor {

class MainformPlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainformFixture> f;

    PlendorGame& game() { return f->form->game(); }
    bool running() { return game().GameState == gsReady || game().GameState == gsPlaying; }

    // Plays the solver's shortest path to the next wanted figure; returns its number of moves.
    int formNextFigure() {
        const std::vector<Move> path = ShortestPathToAnyWanted(game().Board, game().WantedSlots);
        for (const Move& m : path) {
            f->play(m);
        }
        return int(path.size());
    }

private slots:
    void initTestCase() {
        // The title's own font, as the program registers it from its folder.
        QFontDatabase::addApplicationFont(qEnvironmentVariable("PLENDOR_SOURCE_DIR") +
                                          "/assets/font/plen.ttf");
    }
    void init() {
        f = std::make_unique<MainformFixture>();
        f->open();
    }
    void cleanup() { f.reset(); }

    void normalGameWonByTheSolver() {
        f->deal(2026, false);
        f->host.log.clear();
        int figures = 0, moves = 0;
        while (running()) {
            const int formed = int(std::count(f->sounds.begin(), f->sounds.end(), kSoundFigure));
            const int length = formNextFigure();
            QVERIFY(length > 0);
            moves += length;
            // Only the last move of a shortest path forms a wanted figure.
            QCOMPARE(int(std::count(f->sounds.begin(), f->sounds.end(), kSoundFigure)), formed + 1);
            ++figures;
            QVERIFY(figures <= 54);
        }
        QCOMPARE(game().GameState, gsWon);
        QCOMPARE(figures, 54);
        const int misses = int(std::count(f->sounds.begin(), f->sounds.end(), kSoundMiss));
        QCOMPARE(misses, moves - 54);
        QCOMPARE(std::count(f->sounds.begin(), f->sounds.end(), kSoundRejected), 0);
        QCOMPARE(f->sounds.back(), kSoundWon);
        QCOMPARE(game().Score, 54 * 11 + 25 * misses);
        QCOMPARE(f->host.log,
                 (QStringList{"ask 1", QString("highscores %1 entry").arg(game().Score)}));
        QCOMPARE(f->digitArea(), f->expectedDigitArea(QString::number(game().Score)));
        QCOMPARE(game().ReserveCount, 0);
        QVERIFY(!f->form->bar()->isVisible());

        // The field is frozen after the win.
        const size_t heard = f->sounds.size();
        f->play(ShortestPathToFigure(game().Board, 1).front());
        QCOMPARE(f->sounds.size(), heard);
    }

    void screenshotOfAGameInProgress() {
        Tmainform& form = *f->form;
        form.resize(800, 600);
        QTRY_COMPARE(form.size(), QSize(800, 600));
        f->deal(55, false);
        for (int figure = 0; figure < 3; ++figure) {
            QVERIFY(formNextFigure() > 0);
        }
        // A stick in hand, off the lattice between two places.
        const std::vector<Move> path = ShortestPathToAnyWanted(game().Board, game().WantedSlots);
        const PixelPoint from = f->centre({path[0].fromColumn, path[0].fromRow});
        const PixelPoint to = f->centre({path[0].toColumn, path[0].toRow});
        f->press(from);
        f->dragTo({(from.x + to.x) / 2 + 9, (from.y + to.y) / 2 + 5});
        for (int tick = 0; tick < 95; ++tick) {
            form.Timer1Timer();
        }
        QCOMPARE(game().GameState, gsPlaying);
        QCOMPARE(game().ReserveCount, 41);

        const QImage shot = form.grab().toImage();
        QCOMPARE(shot.size(), QSize(800, 600));
        // The picture shows the window's own surfaces: the score on the tool bar, the sticks.
        const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
        const int x0 = (800 - 516) / 2 + 208;
        QCOMPARE(rgb.copy(x0, 22, 100, 27), f->expectedDigitArea(QString::number(game().Score)));
        StickPlace lying{};
        for (int32_t i = kBoardSize - 1; i >= 0; --i) {
            for (int32_t j = 0; j < kBoardSize; ++j) {
                if (game().Board[i][j] != 0) {
                    lying = {i, j};
                }
            }
        }
        QVERIFY(f->showsStick(lying));
        QCOMPARE(rgb.copy(f->placeRect(lying).translated(0, 60)), f->boxBlock(f->placeRect(lying)));
        const QString folder = qEnvironmentVariable("PLENDOR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QVERIFY(shot.save(QDir(folder).filePath("screenshot.png")));
        }
        f->release(from);
    }
};

}  // namespace plendor

QTEST_MAIN(plendor::MainformPlayTest)
#include "mainform_play_test.moc"
