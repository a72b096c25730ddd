// Cases of the program's life: language and close questions, settings, placement, opening effect.
#include <QDir>
#include <QSet>

#include "tests/e2e/e2ecase.h"
#include "tests/e2e/statusview.h"

namespace plendor::e2e {

namespace {

using namespace std::chrono_literals;

constexpr int kMinClientWidth = 640;
constexpr int kMinClientHeight = 480;
constexpr QRgb kScoreCaptionColour = qRgb(254, 201, 18);

QPoint centredOn(QSize screen, int width, int height) {
    return {(screen.width() - width) / 2, (screen.height() - height) / 2};
}

// How many pixel columns of the tool bar's caption row carry the score caption's yellow, between
// the left button group and the right one.
int scoreCaptionWidth(const QImage& shot, const QRect& client) {
    int first = -1, last = -1;
    for (int x = client.left() + 212; x < client.right() - 210; ++x) {
        for (int y = client.top() + 4; y < client.top() + 18; ++y) {
            const QRgb p = shot.pixel(x, y);
            if (qRed(p) > 170 && qGreen(p) > 110 && qBlue(p) < 90 &&
                qAbs(qGreen(p) - qGreen(kScoreCaptionColour)) < 90) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

void closeWithYes(GameRun& game) {
    game.answer(game.askToClose(), Answer::Yes);
    check(game.waitForExit() == 0, "the game did not exit with 0 after Yes; see " + game.log());
}

void firstStartAsksLanguage(CaseContext& c) {
    GameRun game = c.run();
    game.start();
    const XWindow main = game.waitForMainWindow();
    const QSize screen = c.x.screenSize();
    check(main.rect.size() == QSize(kMinClientWidth, kMinClientHeight) &&
              main.rect.topLeft() == centredOn(screen, kMinClientWidth, kMinClientHeight),
          "the first start's window is not 640x480 centred on the screen");
    std::optional<XWindow> dialog;
    check(waitUntil([&] { return (dialog = game.languageDialog()).has_value(); }, 30s),
          "the first start asked no language question");
    check(dialog->rect.topLeft() == centredOn(screen, kLanguageDialogWidth, kLanguageDialogHeight),
          "the language question is not centred on the screen");
    // A painted dialog shows its textures and pictures, not one flat colour. The music's first
    // piece may be loading meanwhile, so the picture may come a moment after the window.
    const auto painted = [&] {
        const QImage shot = c.x.screenshot().copy(dialog->rect);
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3) {
            for (int x = 0; x < shot.width(); x += 3) {
                colours.insert(shot.pixel(x, y));
            }
        }
        return colours.size() > 50;
    };
    check(waitUntil(painted, 20s), "the language question's window shows no picture");
    // The tool bar beside the question is drawn whole: the score of the dealt game, 0.
    const StatusView status(main.rect);
    check(waitUntil([&] { return status.readScore(c.x.screenshot()) == 0; }, 10s),
          "the score does not show behind the language question");
    game.chooseLanguage(false);
    closeWithYes(game);
    checkSetting(game, "tongue", "0", "English was chosen");
}

void germanGivesGermanTexts(CaseContext& c) {
    GameRun game = c.run();
    game.start();
    const QRect client = game.waitForMainWindow().rect;
    check(waitUntil([&] { return game.languageDialog().has_value(); }, 30s),
          "the first start asked no language question");
    // Until a language is chosen the texts are English: "Score:". German reads "Punkte:". The
    // music's first piece may be loading meanwhile, so the picture may come a moment later.
    int englishWidth = 0;
    check(waitUntil(
              [&] {
                  englishWidth = scoreCaptionWidth(c.x.screenshot(), client);
                  return englishWidth > 10;
              },
              20s),
          "no score caption on the tool bar");
    // Chosen by keys only: three moves of the frame go German, English, German; Enter presses it.
    const XWindow question = *game.languageDialog();
    for (const char* key : {"Down", "Tab", "Up", "Return"}) {
        c.x.key(question, key);
    }
    check(waitUntil([&] { return !game.languageDialog(); }, 10s),
          "the language question did not close after Down, Tab, Up and Return");
    int germanWidth = 0;
    check(waitUntil(
              [&] {
                  germanWidth = scoreCaptionWidth(c.x.screenshot(), client);
                  return germanWidth >= englishWidth + 3;
              },
              10s),
          QString("the score caption did not change to the longer German text (%1 px before, "
                  "%2 px after)")
              .arg(englishWidth)
              .arg(germanWidth));
    // "J" is the German answer key for Yes.
    const XWindow dialog = game.askToClose();
    c.x.key(dialog, "j");
    check(game.waitForExit() == 0, "the game did not exit with 0 after J; see " + game.log());
    checkSetting(game, "tongue", "1", "German was chosen");
}

void closeQuestion(CaseContext& c) {
    GameRun game = c.run();
    game.start();
    const XWindow main = game.waitForMainWindow();
    game.chooseLanguage(false);
    const FieldView field(main.rect);
    const Board board = waitForBoard(c, field);

    const XWindow dialog = game.askToClose();
    const QPoint expected(
        main.rect.left() + (main.rect.width() - kMessageDialogWidth) / 2,
        main.rect.top() + main.rect.height() - (main.rect.height() + kMessageDialogHeight) / 2);
    check(dialog.rect.topLeft() == expected, "the close question is not centred on the window");
    game.answer(dialog, Answer::No);
    check(waitUntil([&] { return !c.x.windowOfSize(kMessageDialogWidth, kMessageDialogHeight); },
                    10s),
          "the close question stayed after No");
    sleepFor(500ms);
    check(game.running(), "the game ended although the close was answered No");
    check(game.mainWindow().rect == main.rect, "the main window changed after No");
    check(field.read(c.x.screenshot()) == board, "the game changed after No");

    closeWithYes(game);
    const SettingsLines lines = readSettings(game.settingsFile());
    QStringList names;
    for (const auto& [name, value] : lines.at("common")) {
        names << name;
    }
    names.sort();
    check(lines.size() == 1 &&
              names == QStringList({"MainForm", "music", "rabbit", "sound", "tongue"}),
          "after a normal close the settings file holds: " +
              QString::fromUtf8(readFile(game.settingsFile())));
    const QStringList files = QDir(game.settingsFolder()).entryList(QDir::Files | QDir::Hidden);
    check(files == QStringList{"V1.ini"},
          "the settings folder holds more than the settings file: " + files.join(", "));
}

void restartKeepsLanguageAndPlace(CaseContext& c) {
    const QPoint place(40, 50);
    {
        GameRun game = c.run();
        game.start();
        const XWindow main = game.waitForMainWindow();
        game.chooseLanguage(false);
        c.x.moveWindow(main, place);
        check(waitUntil([&] { return game.mainWindow().rect.topLeft() == place; }, 10s),
              "the window could not be moved");
        // Enter answers Yes.
        c.x.key(game.askToClose(), "Return");
        check(game.waitForExit() == 0, "the game did not exit with 0 after Enter");
    }
    GameRun game = c.run();
    game.start();
    const XWindow main = game.waitForMainWindow();
    check(main.rect == QRect(place, QSize(kMinClientWidth, kMinClientHeight)),
          QString("the window came back at %1,%2 %3x%4 instead of where it was closed")
              .arg(main.rect.left())
              .arg(main.rect.top())
              .arg(main.rect.width())
              .arg(main.rect.height()));
    waitForBoard(c, FieldView(main.rect));
    // Nothing on screen tells that the first activation is over: give a question time to show.
    sleepFor(2s);
    check(!game.languageDialog(), "the language was asked again although it was stored");
    c.x.key(game.askToClose(), "Escape");
    sleepFor(500ms);
    check(game.running(), "Escape at the close question ended the game");
    closeWithYes(game);
    checkSetting(game, "tongue", "0", "the language was stored before");
}

// The opening effect runs before the window appears and takes its rectangles away again: outside
// the game's windows the screen is exactly as it was before the start.
void openingEffectLeavesNoTrace(CaseContext& c) {
    // Far from the centred window, so the rectangles cross much of the bare screen.
    c.x.moveTo(QPoint(40, 30));
    const QImage before = c.x.screenshot();
    GameRun game = c.run();
    game.start();
    const XWindow main = game.waitForMainWindow();
    std::optional<XWindow> dialog;
    check(waitUntil([&] { return (dialog = game.languageDialog()).has_value(); }, 30s),
          "the first start asked no language question");
    const QImage after = c.x.screenshot();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QPoint p(x, y);
            changed += !main.rect.contains(p) && !dialog->rect.contains(p) &&
                       after.pixel(p) != before.pixel(p);
        }
    }
    check(changed == 0, QString("%1 pixels outside the game's windows differ from the screen "
                                "before the start")
                            .arg(changed));
    game.chooseLanguage(false);
    closeWithYes(game);
}

}  // namespace

std::vector<CaseEntry> sessionCases() {
    return {{"first_start", firstStartAsksLanguage},
            {"german", germanGivesGermanTexts},
            {"close_question", closeQuestion},
            {"restart", restartKeepsLanguageAndPlace},
            {"opening_no_trace", openingEffectLeavesNoTrace}};
}

}  // namespace plendor::e2e
