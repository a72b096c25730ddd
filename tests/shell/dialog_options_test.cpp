// Tests of TOptionDlg: its texts, the language, sound and music toggles, and where it appears.
#include <QLabel>
#include <QTemporaryDir>
#include <limits>

#include "platform/musicbox.h"
#include "shell/toptiondlg.h"
#include "tests/shell/dialog_fixture.h"
#include "widgets/tgraphiclabel.h"
#include "widgets/tpanelfill.h"

namespace plendor {

// Each private slot is one Qt Test case. initTestCase shows the main window once for the class,
// and init runs before every case so each starts with default values, a reset fake player, a new
// music box, no apply calls and an empty music folder.
class DialogOptionsTest : public QObject {
    Q_OBJECT
private:
    DialogFixture fixture_;
    // Every dialog gets this by reference. The cases set fields before building a dialog and read
    // back what its clicks and keys wrote.
    ProgramValues values_;
    // Shared by all cases and removed when the test object is destroyed. init deletes the files an
    // earlier case left in it.
    QTemporaryDir musicDir_;
    FakePlayer player_;
    // Held by pointer so init can build a new box over player_ after the player has been reset.
    std::unique_ptr<MusicBox> musicBox_;
    // Counts calls of the apply callback handed to makeDialog. languageToggle expects one per
    // language change and soundToggle none.
    int applied_ = 0;

    // The callback only counts, so a case can check whether and how often the dialog asked the
    // program to apply a change.
    std::unique_ptr<TOptionDlg> makeDialog() {
        return std::make_unique<TOptionDlg>(&fixture_.mainWindow, fixture_.resources, values_,
                                            *musicBox_, [this] { ++applied_; });
    }

    // A music folder with these pieces, discovered as at start, music on.
    void discoverMusic(const QStringList& names) {
        // Empty files are enough, since FakePlayer only compares names and never reads content.
        for (const QString& name : names) {
            QFile file(musicDir_.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // musicToggleNamesThePiece relies on this picking up the .mid files in name order and
        // leaving notes.txt out.
        musicBox_->discover(musicDir_.path().toStdString());
        // Copies what the box found into the values the dialog reads, as the program does after
        // the same scan.
        values_.MusicFound = musicBox_->musicFound();
        values_.MusicOn = musicBox_->musicOn();
    }

private slots:
    // Placement cases compare against this window's frame geometry, so it must be shown and
    // exposed first.
    void initTestCase() { fixture_.showMainWindow(); }

    void init() {
        values_ = ProgramValues();
        // Clears unreadable and the play state before the new MusicBox is built over this player.
        player_ = FakePlayer();
        musicBox_ = std::make_unique<MusicBox>(player_);
        applied_ = 0;
        // The folder outlives each case, so leftover pieces would change what discoverMusic finds.
        for (const QString& name : QDir(musicDir_.path()).entryList(QDir::Files)) {
            QFile::remove(musicDir_.filePath(name));
        }
    }

    void layout() {
        auto dlg = makeDialog();
        // 497 by 416 is also the size the placement case passes to placeOver.
        QCOMPARE(dlg->size(), QSize(497, 416));
        QVERIFY(dlg->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dlg->ProgLabel()->font().pixelSize(), 37);
        QVERIFY(dlg->ProgLabel()->font().bold());
        // The title is drawn as two copies: black at offset 0, then white shifted by 2.
        const std::vector<EffectCopy> copies = dlg->ProgLabel()->copies();
        QCOMPARE(copies.size(), std::size_t(2));
        QCOMPARE(copies[0].offset, 0);
        QCOMPARE(copies[0].colour, QColor(Qt::black));
        QCOMPARE(copies[1].offset, 2);
        QCOMPARE(copies[1].colour, QColor(Qt::white));
        QCOMPARE(dlg->VersionLabel()->font().pixelSize(), 16);
        QCOMPARE(dlg->OptLabel()->font().pixelSize(), 21);
        QCOMPARE(dlg->TongueLabel()->font().pixelSize(), 16);
        // Everything inside the dialog and the rows inside their panel.
        for (QWidget* child : dlg->findChildren<QWidget*>()) {
            // Each child's rectangle, in its parent's coordinates, must fit inside the parent. On
            // failure the class name is printed.
            const QRect inParent = child->geometry();
            QVERIFY2(QRect(QPoint(), child->parentWidget()->size()).contains(inParent),
                     qPrintable(child->metaObject()->className()));
        }
        // The three toggles sit in panel p7 at 50 by 50, which clickButton's point (25, 25) relies
        // on to hit the middle.
        for (TImageButton* button : {dlg->TongueBtn(), dlg->SoundBtn(), dlg->MusicBtn()}) {
            QCOMPARE(button->parentWidget(), dlg->p7());
            QCOMPARE(button->size(), QSize(50, 50));
        }
        // Pixels run 0 to 496 across and 0 to 415 down, so this leaves columns 483 to 496 and rows
        // 402 to 415, 14 pixels each, below and right of the button.
        QCOMPARE(dlg->OKBtn()->geometry().bottomRight(), QPoint(482, 401));
    }

    // Only tongue 1 gives German. The rows with -1, 5 and 2 all expect English.
    void texts_data() {
        QTest::addColumn<int>("tongue");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("texts");
        // OKBtn, OptLabel, TongueBtn, TongueLabel, SoundBtn, SoundLabel, MusicBtn, MusicLabel
        const QStringList german = {"Zurück zum Spiel",
                                    "Einstellungen:",
                                    "Sprache ändern",
                                    "Ich spreche deutsch.",
                                    "Geräusche ein- und ausschalten.",
                                    "Geräusche sind an.",
                                    "Musik ein- und ausschalten.",
                                    "Keine Musikdateien vorhanden."};
        const QStringList english = {
            "Back to game",    "Options:",     "Change language",  "I speak English.",
            "Sound on or off", "Sound is on.", "Music on or off.", "No music files available."};
        // The sound-off variants differ only at index 5, the SoundLabel text.
        QStringList germanOff = german, englishOff = english;
        germanOff[5] = "Geräusche sind aus.";
        englishOff[5] = "Sound is off.";
        QTest::newRow("German") << 1 << true << german;
        QTest::newRow("German, sound off") << 1 << false << germanOff;
        QTest::newRow("English") << 0 << true << english;
        QTest::newRow("English, sound off") << 0 << false << englishOff;
        QTest::newRow("not chosen") << -1 << true << english;
        QTest::newRow("stored 5") << 5 << true << english;
        QTest::newRow("stored 2") << 2 << true << english;
    }
    void texts() {
        QFETCH(int, tongue);
        QFETCH(bool, soundOn);
        QFETCH(QStringList, texts);
        values_.Tongue = tongue;
        values_.SoundOn = soundOn;
        auto dlg = makeDialog();
        // Texts are built by an explicit call here, not by the constructor alone.
        dlg->BuildTexts();
        // Same order as the data lists: four tooltips and four label texts, alternating button and
        // label.
        const QStringList shown = {dlg->OKBtn()->toolTip(),     dlg->OptLabel()->text(),
                                   dlg->TongueBtn()->toolTip(), dlg->TongueLabel()->text(),
                                   dlg->SoundBtn()->toolTip(),  dlg->SoundLabel()->text(),
                                   dlg->MusicBtn()->toolTip(),  dlg->MusicLabel()->text()};
        QCOMPARE(shown, texts);
        // A screen reader names each button and reads its hint.
        const bool german = tongue == 1;
        const QList<TImageButton*> buttons = {dlg->OKBtn(), dlg->TongueBtn(), dlg->SoundBtn(),
                                              dlg->MusicBtn()};
        const QStringList names = german ? QStringList{"Zurück", "Sprache", "Geräusche", "Musik"}
                                         : QStringList{"Back", "Language", "Sound", "Music"};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->accessibleName(), names[i]);
            // The accessible description must equal the tooltip in either language.
            QCOMPARE(buttons[i]->accessibleDescription(), buttons[i]->toolTip());
        }
        // Title and version captions do not change with the language.
        QCOMPARE(dlg->ProgLabel()->caption(), QString("Plendor"));
        QCOMPARE(dlg->VersionLabel()->caption(), QString("Version  V1.1"));
    }

    // The expected values fit (before + 1) % 2 with C++'s sign-keeping remainder. For example 2
    // gives 3 % 2 = 1, -2 gives -1, and the largest int gives 0 rather than overflowing. The label
    // is German only when the result is 1.
    void languageToggle_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("label");
        QTest::newRow("not chosen") << -1 << 0 << "I speak English.";
        QTest::newRow("English") << 0 << 1 << "Ich spreche deutsch.";
        QTest::newRow("German") << 1 << 0 << "I speak English.";
        QTest::newRow("stored 5") << 5 << 0 << "I speak English.";
        QTest::newRow("stored 2") << 2 << 1 << "Ich spreche deutsch.";
        QTest::newRow("stored -2") << -2 << -1 << "I speak English.";
        QTest::newRow("largest") << std::numeric_limits<int32_t>::max() << 0 << "I speak English.";
    }
    void languageToggle() {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, label);
        values_.Tongue = before;
        auto dlg = makeDialog();
        dlg->BuildTexts();
        QCOMPARE(dlg->TongueLabel()->text(),
                 QString(before == 1 ? "Ich spreche deutsch." : "I speak English."));
        // Called directly, without a click, so the dialog need not be shown.
        dlg->TongueBtnClick();
        QCOMPARE(values_.Tongue, after);
        QCOMPARE(dlg->TongueLabel()->text(), label);
        // One language change gives exactly one apply call.
        QCOMPARE(applied_, 1);
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("tongue");  // afterwards, from English
        QTest::addColumn<bool>("soundOn");
        // Starting from English with sound on: Enter and y close, l switches to German, S turns
        // sound off, and Escape and x change nothing.
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true << 0 << true;
        QTest::newRow("Y") << int(Qt::Key_Y) << "y" << true << 0 << true;
        QTest::newRow("L") << int(Qt::Key_L) << "l" << false << 1 << true;
        QTest::newRow("S") << int(Qt::Key_S) << "S" << false << 0 << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << false << 0 << true;
        QTest::newRow("x") << int(Qt::Key_X) << "x" << false << 0 << true;
    }
    // Without a mouse: the letters press the buttons, Enter closes as the back button does.
    void keys() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, closes);
        QFETCH(int, tongue);
        QFETCH(bool, soundOn);
        values_.Tongue = 0;
        values_.SoundOn = true;
        auto dlg = makeDialog();
        dlg->BuildTexts();
        dlg->show();
        // The event goes straight to the dialog, so no modal loop is needed. The dialog is shown
        // so that closing shows up in isVisible.
        typeKey(dlg.get(), key, text);
        QCOMPARE(dlg->isVisible(), !closes);
        QCOMPARE(values_.Tongue, tongue);
        QCOMPARE(values_.SoundOn, soundOn);
    }

    // The main window follows the language while the dialog is still open.
    void mainWindowFollowsAtOnce() {
        values_.Tongue = 0;
        QList<int> tongueWhenApplied;
        bool openWhenApplied = false;
        // Filled in after construction because the callback needs the dialog. The callback only
        // runs on clicks, which come after this is set.
        TOptionDlg* shown = nullptr;
        auto dlg = std::make_unique<TOptionDlg>(&fixture_.mainWindow, fixture_.resources, values_,
                                                *musicBox_, [&] {
                                                    tongueWhenApplied.append(values_.Tongue);
                                                    openWhenApplied = shown->isVisible();
                                                });
        shown = dlg.get();
        QString heading;
        // These clicks run inside ShowModal's event loop, after the dialog is up.
        whenShown([&] {
            clickButton(dlg->TongueBtn());
            // Read between the two clicks, so it shows the German heading while the dialog stays
            // open.
            heading = dlg->OptLabel()->text();
            clickButton(dlg->TongueBtn());
            clickButton(dlg->OKBtn());
        });
        dlg->ShowModal();
        // The callback saw German, then English again. openWhenApplied holds the visibility at the
        // last call.
        QCOMPARE(tongueWhenApplied, (QList<int>{1, 0}));
        QVERIFY(openWhenApplied);
        QCOMPARE(heading, QString("Einstellungen:"));
        QVERIFY(!dlg->isVisible());
    }

    void soundToggle() {
        values_.Tongue = 1;
        auto dlg = makeDialog();
        // Default values have sound on, so this first click turns it off. No BuildTexts or show is
        // needed before clicking.
        clickButton(dlg->SoundBtn());
        QVERIFY(!values_.SoundOn);
        QCOMPARE(dlg->SoundLabel()->text(), QString("Geräusche sind aus."));
        clickButton(dlg->SoundBtn());
        QVERIFY(values_.SoundOn);
        QCOMPARE(dlg->SoundLabel()->text(), QString("Geräusche sind an."));
        // Toggling sound never calls the apply callback.
        QCOMPARE(applied_, 0);
    }

    void noMusicFiles() {
        // An empty folder leaves MusicFound false.
        discoverMusic({});
        QVERIFY(!values_.MusicFound);
        auto dlg = makeDialog();
        dlg->BuildTexts();
        QVERIFY(!dlg->MusicBtn()->isEnabled());
        QCOMPARE(dlg->MusicBtn()->state(), int(TImageButton::kDisabled));
        QCOMPARE(dlg->MusicLabel()->text(), QString("No music files available."));
        // A click on the disabled button leaves MusicOn as discovered and starts no piece.
        clickButton(dlg->MusicBtn());
        QVERIFY(values_.MusicOn);
        QCOMPARE(player_.played, std::string());
    }

    // Each off-and-on moves to the next piece and wraps round; the label names the piece.
    void musicToggleNamesThePiece() {
        // Only the two .mid files count, and name order puts 01-first.mid first.
        discoverMusic({"02 second.mid", "01-first.mid", "notes.txt"});
        auto dlg = makeDialog();
        dlg->BuildTexts();
        QVERIFY(dlg->MusicBtn()->isEnabled());
        QCOMPARE(dlg->MusicLabel()->text(), QString("Music: 01-first.mid"));
        // Each off then on moves to the next piece. After 02 second.mid it wraps back to
        // 01-first.mid.
        const QStringList expected = {"Music is off.", "Music: 02 second.mid", "Music is off.",
                                      "Music: 01-first.mid"};
        QStringList shown;
        QList<bool> musicOn;
        for (int i = 0; i < expected.size(); ++i) {
            clickButton(dlg->MusicBtn());
            shown.append(dlg->MusicLabel()->text());
            musicOn.append(values_.MusicOn);
        }
        QCOMPARE(shown, expected);
        QCOMPARE(musicOn, (QList<bool>{false, true, false, true}));
        QVERIFY(player_.isPlaying);
        // The player is given the full path inside the music folder, not the bare name.
        QCOMPARE(QString::fromStdString(player_.played), musicDir_.filePath("01-first.mid"));

        // Rebuilding texts after a language change switches the label prefix to German while
        // keeping the piece name.
        values_.Tongue = 1;
        dlg->BuildTexts();
        QCOMPARE(dlg->MusicLabel()->text(), QString("Musik: 01-first.mid"));
        clickButton(dlg->MusicBtn());
        QCOMPARE(dlg->MusicLabel()->text(), QString("Musik ist aus."));
    }

    // A piece that cannot be opened leaves the music off and says why.
    void musicErrorIsShown() {
        discoverMusic({"a.mid", "b.mid"});
        // Only the second piece fails. The first click turns music off, and the second tries
        // b.mid.
        player_.unreadable = QStringList{musicDir_.filePath("b.mid")};
        auto dlg = makeDialog();
        clickButton(dlg->MusicBtn());
        clickButton(dlg->MusicBtn());
        QVERIFY(!values_.MusicOn);
        QVERIFY(!musicBox_->musicOn());
        // The player's error text is appended on its own line under the off message.
        QCOMPARE(dlg->MusicLabel()->text(),
                 QString("Music is off.\nThe music file cannot be opened."));
        // The next opening of the dialog starts afresh; the next toggle plays the first piece.
        whenShown([&] { dlg->exitClick(); });
        // exitClick ends this modal loop. Reopening rebuilds the label without the old error.
        dlg->ShowModal();
        QCOMPARE(dlg->MusicLabel()->text(), QString("Music is off."));
        clickButton(dlg->MusicBtn());
        // After the failure the next toggle starts again at the first piece rather than retrying
        // b.mid.
        QCOMPARE(dlg->MusicLabel()->text(), QString("Music: a.mid"));
    }

    void placement() {
        auto dlg = makeDialog();
        QPoint shownAt;
        whenShown([&] {
            shownAt = dlg->pos();
            dlg->exitClick();
        });
        dlg->ShowModal();
        // Without a window frame this is (100 + (640 - 497) / 2, 50 + 480 - (480 + 416) / 2) =
        // (171, 82). A frame shifts it by its borders.
        QCOMPARE(shownAt, placeOver(fixture_.mainWindow, QSize(497, 416)));

        // With the main window out of sight the dialog stays where it was.
        fixture_.mainWindow.hide();
        // With the main window hidden, the dialog keeps whatever position it was given.
        dlg->move(7, 9);
        whenShown([&] {
            shownAt = dlg->pos();
            dlg->exitClick();
        });
        dlg->ShowModal();
        // Shown again so later cases find the main window where they expect it.
        fixture_.showMainWindow();
        QCOMPARE(shownAt, QPoint(7, 9));
    }
};

}  // namespace plendor

// Builds the application and runs every private slot, with each _data slot supplying rows for the
// case of the same name.
QTEST_MAIN(plendor::DialogOptionsTest)
#include "dialog_options_test.moc"
