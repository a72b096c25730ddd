// The real main window's life cycle: first activation, tool-bar buttons, the rabbit button, the
// timer, the close question and what the window leaves in the settings file.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "platform/placement.h"
#include "tests/field/mainform_fixture.h"

namespace plendor {

// Each test builds its own fixture but opens the window itself, so it can set host callbacks,
// stored settings or answers before the first activation.
class MainformLifeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainformFixture> f;

    Tmainform& form() { return *f->form; }
    PlendorGame& game() { return f->form->game(); }
    void click(int button) {
        // A left click at (25,25) on the button widget, well inside the button.
        QTest::mouseClick(form().button(button), Qt::LeftButton, {}, QPoint(25, 25));
    }
    TImageButton* rabbitBtn() { return form().button(Tmainform::RabbitBtn); }

private slots:
    // Only the fixture is made here. Opening is left to each test, because some tests must prepare
    // what happens during the first activation.
    void init() { f = std::make_unique<MainformFixture>(); }
    void cleanup() { f.reset(); }

    // Fresh settings: the language is asked first, the texts follow the answer, and the
    // high-score list is the rabbit rules' one.
    void firstActivationAsksForTheLanguage() {
        // Stands in for the player choosing language 1 in the dialog. The score label's text then
        // follows that choice.
        f->host.onAskLanguage = [this] { f->values.Tongue = 1; };
        f->open();
        // The order matters: the language comes first, then the high-score direction and the list
        // for the rabbit rules.
        QCOMPARE(f->host.log, (QStringList{"language", "direction 1", "list hsb"}));
        QCOMPARE(form().ScoreLabel()->text(), "Punkte:");
        // With no stored settings, sound, music and the rabbit rules all start on.
        QVERIFY(f->values.SoundOn && f->values.MusicOn && game().RabbitMode);
        QVERIFY(rabbitBtn()->Pressed());

        // Later activations do nothing.
        QEvent activation(QEvent::ActivationChange);
        // Both a raw activation event and a real activation must leave the log at its three
        // entries. The short wait lets queued events run.
        QApplication::sendEvent(&form(), &activation);
        form().activateWindow();
        QTest::qWait(20);
        QCOMPARE(f->host.log.size(), 3);
    }

    void storedLanguageIsNotAskedAgain() {
        // Values written before the window opens: with a stored language nothing is asked, and
        // normal rules pick list hsa.
        f->ini->writeInteger(kCommonSection, "tongue", 0);
        f->ini->writeBool(kCommonSection, "rabbit", false);
        f->open();
        QCOMPARE(f->host.log, (QStringList{"direction 1", "list hsa"}));
        QVERIFY(!rabbitBtn()->Pressed());
        QVERIFY(!game().RabbitMode);
    }

    void toolButtonsReachTheirDialogs_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("request");
        QTest::newRow("high scores") << int(Tmainform::HighScoreBtn) << "highscores 0 view";
        QTest::newRow("options") << int(Tmainform::OptionBtn) << "options";
        QTest::newRow("info") << int(Tmainform::InfoBtn) << "about";
        QTest::newRow("rules") << int(Tmainform::RulesBtn) << "rules";
        QTest::newRow("exit") << int(Tmainform::ExitBtn) << "ask 3";
    }
    void toolButtonsReachTheirDialogs() {
        QFETCH(int, button);
        QFETCH(QString, request);
        f->open();
        f->host.log.clear();
        // No is answered so that the Exit row keeps the window open. The score digits must come
        // out of the click unchanged.
        f->host.answers = {kAnswerNo};
        click(button);
        QCOMPARE(f->host.log, QStringList{request});
        QVERIFY(form().isVisible());
        QCOMPARE(f->digitArea(), f->expectedDigitArea("0"));
    }

    // The timer runs from the creation step: on a first start the music begins while the
    // language question is still open, and the waiting game is not charged.
    void timerTicksFromCreation() {
        bool runningAtQuestion = false;
        bool tickedDuringQuestion = false;
        // Runs inside AskLanguage. It records whether the timer is already running and waits, up
        // to QTest's default timeout, for a music tick while the question is still open.
        f->host.onAskLanguage = [&] {
            runningAtQuestion = form().Timer().isActive();
            tickedDuringQuestion = QTest::qWaitFor([&] { return f->host.musicTicks > 0; });
        };
        f->open();
        QVERIFY(runningAtQuestion);
        QVERIFY(tickedDuringQuestion);
        QCOMPARE(game().Score, 0);
    }

    void timerChargesOnlyWhilePlaying() {
        f->open();
        // Ticks are called directly, and the open's timer is already stopped, so the counts are
        // exact.
        f->host.musicTicks = 0;  // ticks of the start-up do not count here
        // Not playing yet: the tick plays music but adds nothing to the score.
        form().Timer1Timer();
        QCOMPARE(game().Score, 0);
        game().GameState = gsPlaying;
        form().Timer1Timer();
        form().Timer1Timer();
        // Each tick while playing adds 1. The music ticked on all three calls, whatever the state,
        // and the digits redraw as "2".
        QCOMPARE(game().Score, 2);
        QCOMPARE(f->digitArea(), f->expectedDigitArea("2"));
        QCOMPARE(f->host.musicTicks, 3);
        QCOMPARE(form().Timer().interval(), 333);
    }

    void startButtonAsksOnlyDuringPlay() {
        f->open();
        f->deal(3, false);
        const Board board = game().Board;
        game().GameState = gsPlaying;
        game().Score = 17;
        f->host.log.clear();
        f->host.answers = {kAnswerNo};
        // During play the start button asks first. No keeps the deal and the score 17.
        click(Tmainform::StartBtn);
        QCOMPARE(f->host.log, QStringList{"ask 4"});
        QVERIFY(game().Board == board);
        QCOMPARE(game().Score, 17);

        // The answer queue is now empty, so the host answers Yes: a new game is made ready with
        // the score and its digits back at 0.
        click(Tmainform::StartBtn);
        QCOMPARE(f->host.log, (QStringList{"ask 4", "ask 4"}));
        QCOMPARE(game().GameState, gsReady);
        QCOMPARE(game().Score, 0);
        QCOMPARE(f->digitArea(), f->expectedDigitArea("0"));
    }

    // The button toggles its own look when clicked; wherever the click changes nothing the look
    // must come back to the rule set in force.
    void rabbitButton_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("switches");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("playing, answered No")
            << int(gsPlaying) << kAnswerNo << false << QStringList{"ask 4"};
        QTest::newRow("paused") << int(gsPaused) << kAnswerYes << false << QStringList{};
        QTest::newRow("playing, answered Yes")
            << int(gsPlaying) << kAnswerYes << true << QStringList{"ask 4", "list hsa"};
        QTest::newRow("ready") << int(gsReady) << kAnswerYes << true << QStringList{"list hsa"};
        QTest::newRow("won") << int(gsWon) << kAnswerYes << true << QStringList{"list hsa"};
    }
    void rabbitButton() {
        QFETCH(int, state);
        QFETCH(int, answer);
        QFETCH(bool, switches);
        QFETCH(QStringList, requests);
        f->open();
        // A rabbit-rules deal, so every switching row goes to the normal rules and asks for list
        // hsa.
        f->deal(5, true);
        game().GameState = GameState(state);
        game().Score = 9;
        const Board board = game().Board;
        f->host.log.clear();
        f->host.answers = {answer};
        click(Tmainform::RabbitBtn);
        QCOMPARE(f->host.log, requests);
        QCOMPARE(game().RabbitMode, !switches);
        QCOMPARE(rabbitBtn()->Pressed(), game().RabbitMode);
        // A switch starts a fresh ready game with the score reset; otherwise state, score and
        // board must stay as they were.
        if (switches) {
            QCOMPARE(game().GameState, gsReady);
            QCOMPARE(game().Score, 0);
            QCOMPARE(game().ReserveCount, 44);
        } else {
            QCOMPARE(int(game().GameState), state);
            QCOMPARE(game().Score, 9);
            QVERIFY(game().Board == board);
        }
    }

    void rabbitButtonSwitchesBackAndForth() {
        f->open();
        f->host.log.clear();
        // The game is ready after opening, so neither click asks. The rules go to normal and back,
        // and each switch selects its own list.
        click(Tmainform::RabbitBtn);
        click(Tmainform::RabbitBtn);
        QCOMPARE(f->host.log, (QStringList{"list hsa", "list hsb"}));
        QVERIFY(game().RabbitMode);
        QVERIFY(rabbitBtn()->Pressed());
    }

    void closeAnsweredNoKeepsTheGame() {
        f->open();
        f->deal(9, false);
        game().GameState = gsPlaying;
        game().Score = 120;
        const Board board = game().Board;
        QSignalSpy closed(&form(), &Tmainform::closed);
        // The window is maximised first, to show that even a refused close leaves it in its normal
        // state.
        form().showMaximized();
        QTRY_VERIFY(form().isMaximized());
        f->host.log.clear();
        f->host.answers = {kAnswerNo};
        // close() returns false when No is answered. No closed signal is sent and nothing is
        // written to the settings file.
        QVERIFY(!form().close());
        QCOMPARE(f->host.log, QStringList{"ask 3"});
        QVERIFY(form().isVisible());
        QVERIFY(!(form().windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)));
        QCOMPARE(closed.count(), 0);
        QVERIFY(game().Board == board);
        QCOMPARE(game().GameState, gsPlaying);
        QCOMPARE(game().Score, 120);
        QVERIFY(f->storedNames().isEmpty());
    }

    // Yes writes this run's four values at the close and the placement when the window goes;
    // the next window starts from them.
    void closeAnsweredYesStoresTheRun() {
        f->open();
        const QRect placed(37, 41, 700, 520);
        form().setGeometry(placed);
        QTRY_COMPARE(form().geometry(), placed);
        // Ready after opening, so the click switches without a question. The other two values are
        // changed directly, as the options would.
        click(Tmainform::RabbitBtn);  // ready: switches to the normal rules without a question
        f->values.SoundOn = false;
        f->values.Tongue = 1;
        QVERIFY(f->storedNames().isEmpty());

        QSignalSpy closed(&form(), &Tmainform::closed);
        f->host.log.clear();
        // An empty answer queue means Yes: the close is accepted, help is told to quit, the timer
        // stops and the four values are written in this order.
        QVERIFY(form().close());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(f->host.log, (QStringList{"ask 3", "quit help"}));
        QVERIFY(!form().Timer().isActive());
        QCOMPARE(f->storedNames(), (QStringList{"sound", "music", "rabbit", "tongue"}));
        QCOMPARE(f->ini->readString(kCommonSection, "sound", ""), "0");
        QCOMPARE(f->ini->readString(kCommonSection, "music", ""), "1");
        QCOMPARE(f->ini->readString(kCommonSection, "rabbit", ""), "0");
        QCOMPARE(f->ini->readString(kCommonSection, "tongue", ""), "1");

        // Destroying the window adds the placement. Its last four numbers are left, top, right and
        // bottom: 37+700=737 and 41+520=561.
        f->form.reset();
        QCOMPARE(f->storedNames(), (QStringList{"sound", "music", "rabbit", "tongue", "MainForm"}));
        QCOMPARE(f->ini->readString(kCommonSection, "MainForm", ""), "200,0,1,37,41,737,561");

        // Fresh program values and a new window must take everything from the file: the geometry,
        // the stored language (no question), the normal rules' list and sound off.
        f->values = ProgramValues{};
        f->host.log.clear();
        f->open();
        QCOMPARE(form().geometry(), placed);
        QCOMPARE(f->host.log, (QStringList{"direction 1", "list hsa"}));
        QVERIFY(!f->values.SoundOn);
        QVERIFY(f->values.MusicOn);
        QCOMPARE(f->values.Tongue, 1);
        QVERIFY(!game().RabbitMode);
        QVERIFY(!rabbitBtn()->Pressed());
    }

    // Logging off closes the window as the Exit button does: one question, and a minimised or
    // maximised window back in its normal state first, so the next start opens normally. Yes
    // writes the settings and closes; No refuses the log-off and the game goes on.
    void closeFromAnyStateAsksOnce_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("state");
        QTest::newRow("yes, minimised") << int(kAnswerYes) << int(Qt::WindowMinimized);
        QTest::newRow("yes, maximised") << int(kAnswerYes) << int(Qt::WindowMaximized);
        QTest::newRow("yes, normal") << int(kAnswerYes) << int(Qt::WindowNoState);
        QTest::newRow("no, minimised") << int(kAnswerNo) << int(Qt::WindowMinimized);
    }
    void closeFromAnyStateAsksOnce() {
        QFETCH(int, answer);
        QFETCH(int, state);
        f->open();
        const QRect placed(50, 40, 680, 500);
        form().setGeometry(placed);
        QTRY_COMPARE(form().geometry(), placed);
        // The state is set after the normal geometry, so the geometry stays the one the placement
        // must store.
        form().setWindowState(Qt::WindowState(state));
        QTRY_COMPARE(int(form().windowState()), state);
        f->values.Tongue = 0;
        QSignalSpy closed(&form(), &Tmainform::closed);
        f->host.log.clear();
        f->host.answers = {answer};
        // close() succeeds only on Yes, and the window leaves its minimised or maximised state
        // whatever the answer.
        QCOMPARE(form().close(), answer == kAnswerYes);
        QCOMPARE(form().windowState(), Qt::WindowNoState);
        if (answer == kAnswerNo) {
            QCOMPARE(f->host.log, QStringList{"ask 3"});
            QVERIFY(form().isVisible());
            QCOMPARE(closed.count(), 0);
            QVERIFY(f->storedNames().isEmpty());
            return;
        }
        // A second request of the ending session asks nothing more.
        QVERIFY(form().close());
        QCOMPARE(f->host.log, (QStringList{"ask 3", "quit help"}));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!form().isVisible());
        QCOMPARE(f->storedNames(), (QStringList{"sound", "music", "rabbit", "tongue"}));
        QCOMPARE(f->ini->readString(kCommonSection, "tongue", ""), "0");
        f->form.reset();
        // The stored placement is the normal geometry: 50+680=730 and 40+500=540.
        QCOMPARE(f->ini->readString(kCommonSection, "MainForm", ""), "200,0,1,50,40,730,540");
    }

    void closingMaximisedKeepsTheNormalPlacement() {
        f->open();
        const QRect placed(60, 30, 660, 500);
        form().setGeometry(placed);
        QTRY_COMPARE(form().geometry(), placed);
        form().showMaximized();
        QTRY_VERIFY(form().isMaximized());
        f->form.reset();
        // Even though the window was maximised, the normal rectangle is kept (60+660=720,
        // 30+500=530); only the third number differs from the normal case.
        QCOMPARE(f->ini->readString(kCommonSection, "MainForm", ""), "200,0,3,60,30,720,530");
        f->open();
        // The next window opens maximised and goes back to the stored rectangle when shown
        // normally.
        QTRY_VERIFY(form().isMaximized());
        form().showNormal();
        QTRY_COMPARE(form().geometry(), placed);
    }
};

}  // namespace plendor

// QTEST_MAIN builds the application and runs the private slots in order, with init and cleanup
// around each test.
QTEST_MAIN(plendor::MainformLifeTest)
#include "mainform_life_test.moc"
