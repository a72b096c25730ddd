// The whole program object: its windows wired together, the first start's language question,
// the close and the next start, and a won game's way into the high-score list.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "field/tmainform.h"
#include "platform/settingsstore.h"
#include "scores/thighscoredlg.h"
#include "shell/plendorapp.h"
#include "shell/toptiondlg.h"
#include "shell/ttonguedlg.h"
#include "shell/tyesnodlg.h"
#include "tests/field/fieldgestures.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/shell/modaldriver.h"

namespace plendor {

class AppTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir_;
    QTemporaryDir configDir_;
    std::unique_ptr<PlendorApp> app_;
    std::unique_ptr<ModalDriver> driver_;

    QString settingsFile() const { return configDir_.filePath("V1.ini"); }
    PlendorApp& app() { return *app_; }

    // Starts the program; a language question is answered by `choose`, or else rejected.
    void launch(std::function<void(TTongueDlg&)> choose = {}) {
        driver_ = std::make_unique<ModalDriver>();
        app_ = std::make_unique<PlendorApp>(programDir_.path() + "/", settingsFile(),
                                            QStringLiteral(PLENDOR_AUDIO_MODULE));
        if (choose) {
            driver_->answer = [this, choose](QWidget* modal) {
                if (modal == &app().tongue()) {
                    choose(app().tongue());
                }
            };
        }
        app().show();
    }
    // Starts the program and waits until its first activation has been handled.
    void start() {
        launch();
        QVERIFY(QTest::qWaitForWindowExposed(&app().mainform()));
        // The first activation ends by telling the high-score list its ranking direction.
        QTRY_COMPARE(app().highscores().list().Direction, 1);
    }
    // Exit answered Yes, then the program ends.
    void closeAndEnd() {
        driver_->answer = [this](QWidget* modal) {
            if (modal == &app().yesNo()) {
                QCOMPARE(app().yesNo().MessageCode, 3);
                clickButton(app().yesNo().YesBtn());
            }
        };
        QTest::mouseClick(app().mainform().button(Tmainform::ExitBtn), Qt::LeftButton, {},
                          QPoint(25, 25));
        QVERIFY(!app().mainform().isVisible());
        app_.reset();
        driver_.reset();
    }
    QString stored(const char* name) {
        SettingsStore ini(settingsFile());
        return QString::fromStdString(ini.readString(kCommonSection, name, "(none)"));
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { QVERIFY(QFile::remove(settingsFile()) || !QFile::exists(settingsFile())); }
    void cleanup() {
        app_.reset();
        driver_.reset();
        QFile::remove(programDir_.filePath("01-piece.mid"));
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    // Without a sound device: the first start with music on says so once, in the player's
    // language, and stores the music off; the next start says nothing; the music button is still
    // there and tries again.
    void noSoundDeviceIsToldOnceAndTheMusicGoesOff() {
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        QVERIFY(QFile::copy(
            qEnvironmentVariable("PLENDOR_SOURCE_DIR") + "/assets/music/01-morning-lattice.mid",
            programDir_.filePath("01-piece.mid")));
        {
            SettingsStore ini(settingsFile());
            ini.writeInteger(kCommonSection, "tongue", 1);
        }
        QStringList messages;
        const auto noteMessages = [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
            }
        };
        start();
        driver_->answer = noteMessages;
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 10000);
        QVERIFY2(messages[0].startsWith("Es gibt kein Gerät für die Tonausgabe"),
                 qPrintable(messages[0]));
        QVERIFY(!app().values().MusicOn);
        QVERIFY(app().values().MusicFound);
        QTest::qWait(1000);
        QCOMPARE(messages.size(), 1);
        closeAndEnd();
        QCOMPARE(stored("music"), "0");

        start();
        driver_->answer = noteMessages;
        QTest::qWait(1000);
        QCOMPARE(driver_->seen, QStringList{});
        QVERIFY(!app().values().MusicOn);
        TOptionDlg& options = app().options();
        options.BuildTexts();
        QVERIFY(options.MusicBtn()->isEnabled());
        QCOMPARE(options.MusicLabel()->text(), "Musik ist aus.");
        options.MusicBtnClick();
        QVERIFY(app().values().MusicOn);
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 2, 10000);
        QVERIFY(!app().values().MusicOn);
    }

    // Without a sound device at the first start, the device is tried while the language
    // question is open: the message waits for the answer and speaks the language chosen.
    void noSoundDeviceAtTheFirstStartIsToldAfterTheLanguageQuestion() {
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        QVERIFY(QFile::copy(
            qEnvironmentVariable("PLENDOR_SOURCE_DIR") + "/assets/music/01-morning-lattice.mid",
            programDir_.filePath("01-piece.mid")));
        QStringList messages;
        const auto noteMessage = [&messages](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->accept();
            }
        };
        launch([&](TTongueDlg& dlg) {
            // The driver waits in here, so a message over the question is taken by a timer.
            QTimer overQuestion;
            overQuestion.callOnTimeout([&] { noteMessage(QApplication::activeModalWidget()); });
            overQuestion.start(10);
            QTest::qWait(2000);  // the sound thread fails to open the device meanwhile
            QCOMPARE(messages, QStringList{});
            clickButton(dlg.GermanBtn());
        });
        driver_->answer = [&, tongue = driver_->answer](QWidget* modal) {
            tongue(modal);
            noteMessage(modal);
        };
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 10000);
        QVERIFY2(messages[0].startsWith("Es gibt kein Gerät für die Tonausgabe"),
                 qPrintable(messages[0]));
        QCOMPARE(driver_->seen.first(), "plendor::TTongueDlg");
        QVERIFY(!app().values().MusicOn);
    }

    // A first start asks for the language; after a choice and a normal close the next start
    // does not ask again and speaks the chosen language.
    void firstStartAsksForTheLanguageOnce() {
        launch([](TTongueDlg& dlg) { clickButton(dlg.GermanBtn()); });
        QTRY_COMPARE(app().values().Tongue, 1);
        QCOMPARE(driver_->seen, QStringList{"plendor::TTongueDlg"});
        QTRY_COMPARE(app().highscores().list().ListName, std::string("hsb"));
        QCOMPARE(app().highscores().list().Direction, 1);
        QCOMPARE(app().mainform().ScoreLabel()->text(), "Punkte:");
        QCOMPARE(app().mainform().button(Tmainform::OptionBtn)->toolTip(),
                 "Ich möchte die Einstellungen ändern.");
        // Fresh settings: sound, music and the rabbit rules are on.
        QVERIFY(app().values().SoundOn && app().values().MusicOn &&
                app().mainform().game().RabbitMode);
        QVERIFY(!app().values().MusicFound);
        closeAndEnd();
        QCOMPARE(stored("tongue"), "1");
        QVERIFY(stored("MainForm").startsWith("200,"));

        start();
        QTest::qWait(100);
        QCOMPARE(driver_->seen, QStringList{});
        QCOMPARE(app().values().Tongue, 1);
        QCOMPARE(app().mainform().ScoreLabel()->text(), "Punkte:");
    }

    // Closed without a choice: English texts, and -1 goes back to the store so the question
    // comes again at the next start.
    void languageDialogClosedWithoutAChoice() {
        launch([](TTongueDlg& dlg) { dlg.close(); });
        QTRY_COMPARE(driver_->seen, QStringList{"plendor::TTongueDlg"});
        QTRY_COMPARE(app().highscores().list().ListName, std::string("hsb"));
        QCOMPARE(app().values().Tongue, -1);
        QCOMPARE(app().mainform().ScoreLabel()->text(), "Score:");
        QCOMPARE(app().mainform().button(Tmainform::StartBtn)->toolTip(), "I start again.");
        closeAndEnd();
        QCOMPARE(stored("tongue"), "-1");

        launch([](TTongueDlg& dlg) { clickButton(dlg.EnglishBtn()); });
        QTRY_COMPARE(app().values().Tongue, 0);
        QCOMPARE(driver_->seen, QStringList{"plendor::TTongueDlg"});
    }

    // The high-score dialog is made when first asked for. Made after the first activation, it
    // holds the ranking direction and the list (normal rules: "hsa") that the activation chose.
    void highscoreDialogMadeAfterTheActivationHoldsItsList() {
        {
            SettingsStore ini(settingsFile());
            ini.writeInteger(kCommonSection, "tongue", 0);
            ini.writeBool(kCommonSection, "rabbit", false);
        }
        launch();
        QVERIFY(QTest::qWaitForWindowExposed(&app().mainform()));
        // The first activation is queued by the first show.
        QCoreApplication::processEvents();
        QCOMPARE(driver_->seen, QStringList{});
        QCOMPARE(app().highscores().list().ListName, std::string("hsa"));
        QCOMPARE(app().highscores().list().Direction, 1);
    }

    // The winning move shows message 1, then the high-score dialog for the final score, whose
    // OK writes the new row.
    void wonGameEntersTheHighScoreList() {
        {
            SettingsStore ini(settingsFile());
            ini.writeInteger(kCommonSection, "tongue", 0);
        }
        start();
        QCOMPARE(app().highscores().list().ListName, std::string("hsb"));
        Tmainform& form = app().mainform();
        PlendorGame& game = form.game();
        // Rabbit rules with one wanted figure left, one move away.
        game.DealGame(4);
        Move last{};
        for (int32_t figure = 1; figure <= kFigureCount; ++figure) {
            const std::vector<Move> path = ShortestPathToFigure(game.Board, figure);
            if (path.size() == 1) {
                game.WantedSlots = {};
                game.WantedSlots[6] = figure;
                last = path.front();
                break;
            }
        }
        QVERIFY(game.WantedSlots[6] != 0);
        form.Paint();

        int32_t offered = -1;
        driver_->answer = [&](QWidget* modal) {
            if (modal == &app().yesNo()) {
                QCOMPARE(app().yesNo().MessageCode, 1);
                QVERIFY(app().yesNo().NoBtn()->isHidden());
                clickButton(app().yesNo().YesBtn());
            } else if (modal == &app().highscores()) {
                offered = game.Score;
                app().highscores().Edit1()->setText("Tester");
                clickButton(app().highscores().OkBtn());
            }
        };
        playMove(form.box(), form.layout().field, last);
        QCOMPARE(game.GameState, gsWon);
        QCOMPARE(driver_->seen, (QStringList{"plendor::TYesNoDlg", "plendor::THighscoreDlg"}));
        QVERIFY(game.Score >= 55);
        QCOMPARE(offered, game.Score);
        QCOMPARE(app().highscores().list().EntryNames[0], std::string("Tester"));
        QCOMPARE(app().highscores().list().EntryScores[0], game.Score);
        QVERIFY(stored("hsb0") != "(none)");
        QCOMPARE(stored("hsa0"), "(none)");
        QCOMPARE(stored("player"), "Tester");
    }
};

}  // namespace plendor

QTEST_MAIN(plendor::AppTest)
#include "app_test.moc"
