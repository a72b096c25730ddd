// Draws every dialog offscreen as the player sees it; with PLENDOR_SCREENSHOT_DIR set, the pictures
// are saved there as dialogs-<name>.png (the ones in docs/ come from here).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/musicbox.h"
#include "shell/taboutbox.h"
#include "shell/toptiondlg.h"
#include "shell/ttonguedlg.h"
#include "shell/tyesnodlg.h"
#include "tests/shell/dialog_fixture.h"

namespace plendor {

// There is no init, so values_ carries over between slots. Each slot sets the fields its pictures
// depend on.
class DialogScreenshotsTest : public QObject {
    Q_OBJECT
private:
    DialogFixture fixture_;
    ProgramValues values_;

    // Shows the dialog, grabs it and checks that its black frame runs round the whole picture.
    void take(QDialog& dialog, const QString& name) {
        dialog.show();
        // Waiting for exposure makes the grab contain painted content.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = dialog.grab().toImage();
        dialog.hide();
        QCOMPARE(shot.size(), dialog.size());
        // Top-left, bottom-right and a point 4 pixels in on the left edge's middle must all be
        // black.
        for (QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, shot.height() - 1),
                              QPoint(4, shot.height() / 2)}) {
            QCOMPARE(QColor(shot.pixel(corner)), QColor(Qt::black));
        }
        // Five rows down at the top middle must not be black, so the frame does not fill the top
        // edge that deep there.
        QVERIFY(QColor(shot.pixel(shot.width() / 2, 5)) != QColor(Qt::black));
        const QString folder = qEnvironmentVariable("PLENDOR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            // Saved only when the variable is set. A failed save fails the case.
            QVERIFY(shot.save(QDir(folder).filePath("dialogs-" + name + ".png")));
        }
    }

private slots:
    void initTestCase() { fixture_.showMainWindow(); }

    void messages() {
        TYesNoDlg dlg(&fixture_.mainWindow, fixture_.resources, values_);
        // Fields are set after construction and before take, so the dialog is expected to read
        // them when it is shown.
        values_.Tongue = 1;
        dlg.MessageCode = 4;
        dlg.ButtonMode = 2;
        take(dlg, "message-question");
        values_.Tongue = 0;
        dlg.MessageCode = 1;
        dlg.ButtonMode = 1;
        take(dlg, "message-won");
    }

    void about() {
        TAboutBox box(&fixture_.mainWindow, fixture_.resources, values_);
        values_.Tongue = 0;
        take(box, "about");
    }

    void language() {
        TTongueDlg dlg(&fixture_.mainWindow, fixture_.resources, values_);
        take(dlg, "language");
    }

    void options() {
        QTemporaryDir folder;
        QFile piece(folder.filePath("01-morning-lattice.mid"));
        QVERIFY(piece.open(QIODevice::WriteOnly));
        FakePlayer player;
        MusicBox musicBox(player);
        musicBox.discover(folder.path().toStdString());
        // A folder with a single .mid piece, discovered before the dialog is built, with German
        // texts.
        values_.Tongue = 1;
        values_.MusicFound = musicBox.musicFound();
        values_.MusicOn = musicBox.musicOn();
        TOptionDlg dlg(&fixture_.mainWindow, fixture_.resources, values_, musicBox, [] {});
        dlg.BuildTexts();
        take(dlg, "options");

        // A second box that scans nothing, with MusicFound forced false, English texts and sound
        // off, gives the no-music picture.
        FakePlayer silent;
        MusicBox noMusic(silent);
        values_.Tongue = 0;
        values_.SoundOn = false;
        values_.MusicFound = false;
        TOptionDlg bare(&fixture_.mainWindow, fixture_.resources, values_, noMusic, [] {});
        bare.BuildTexts();
        take(bare, "options-no-music");
    }
};

}  // namespace plendor

// Runs every private slot in order, each saving its pictures when the folder is set.
QTEST_MAIN(plendor::DialogScreenshotsTest)
#include "dialog_screenshots_test.moc"
