// The whole program object: its windows wired together, the first start's language question,
// the close and the next start, and a won game's way into the high-score list.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "field/tmainform.h"
#include "platform/settingsstore.h"
#include "scores/thighscoredlg.h"
#include "shell/plendorapp.h"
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
        app_ = std::make_unique<PlendorApp>(programDir_.path() + "/", settingsFile());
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
