// THighscoreDlg driven through its real controls, with the settings in a scratch file.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "assets/tdlgresources.h"
#include "platform/settingsfile.h"
#include "platform/settingsstore.h"
#include "scores/thighscoredlg.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"
#include "widgets/tskincheckbox.h"

using namespace plendor;

namespace {

// A settings store whose writes can be made to fail at their last step.
class FailingStore : public SettingsStore {
public:
    using SettingsStore::SettingsStore;
    // When set, commit reports failure without calling the base commit, so the file on disk keeps
    // its earlier bytes.
    bool failWrites = false;

protected:
    bool commit(QSaveFile& file) override { return !failWrites && SettingsStore::commit(file); }
};

// One run of the game as far as the dialog sees it: the settings file, the language, a main
// window and the dialog, set up as the main window's first activation leaves it.
struct Fixture {
    explicit Fixture(const TDlgResources& resources) : resources(resources) {
        // Messages the store raises are collected in told instead of reaching an error box, so
        // tests can count and compare them.
        ini.setErrorReporter([this](const std::string& m) { told << QString::fromStdString(m); });
        // The main window is placed and shown before the dialog is built over it; the placement
        // test measures its frame.
        main.setGeometry(100, 80, 640, 480);
        main.show();
        restart();
    }

    // A new dialog over the same settings, as at the next start of the program.
    void restart() {
        // The old dialog is destroyed before the new one is made over the same window and
        // settings.
        dlg.reset();
        // The language test changes f.tongue without restarting and expects new texts, so the
        // dialog reads it again at each opening.
        dlg = std::make_unique<THighscoreDlg>(&main, resources, ini, scrambler, tongue);
        // Direction 1 and list hsa, as in the list tests, so lower scores rank first.
        dlg->SetDirection(1);
        dlg->SetINIString("hsa");
    }

    // Runs one showing; `whileShown` acts on the open dialog and must close it (a dialog left
    // open fails the test). Returns whether the dialog was shown at all.
    bool show(int32_t score, bool viewOnly, const std::function<void()>& whileShown) {
        bool shown = false;
        QTimer act;  // dies with this call, so it never fires into a later showing
        act.setSingleShot(true);
        // The timer fires inside ShowModal's event loop, so whileShown runs while the dialog is
        // open; shown is true only if the dialog was visible at that moment.
        QObject::connect(&act, &QTimer::timeout, [&] {
            shown = dlg->isVisible();
            whileShown();
            if (dlg->isVisible()) {
                // A dialog still open would keep ShowModal from returning, so the test is failed
                // and the dialog rejected to let the run go on.
                QTest::qFail("the dialog stayed open", __FILE__, __LINE__);
                dlg->reject();
            }
        });
        // A zero interval fires on the first pass of the event loop after this point.
        act.start(0);
        dlg->ShowModal(score, viewOnly);
        return shown;
    }

    std::string decodedRow(const std::string& name) {
        // Reads the stored text of a row value from the common section and unscrambles it.
        return scrambler.Decode(ini.readString(kCommonSection, name, ""));
    }
    void storeRow(const std::string& name, const std::string& plain) {
        ini.writeString(kCommonSection, name, scrambler.Encode(plain));
    }
    QByteArray fileBytes() const {
        QFile file(ini.filePath());
        // Empty when the file is missing or cannot be read; tests compare these bytes before and
        // after to show that nothing was written.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString label(const char* prefix, int row) const {
        QLabel* found = dlg->ListLabel(QString::fromLatin1(prefix), row);
        // A missing label shows as <missing> in a failed comparison instead of dereferencing a
        // null pointer.
        return found != nullptr ? found->text() : QStringLiteral("<missing>");
    }

    const TDlgResources& resources;
    QTemporaryDir dir;
    // Members are built in declaration order, so dir exists before its path names the settings
    // file.
    FailingStore ini{dir.filePath(QStringLiteral("V1.ini"))};
    TChiffre scrambler;
    int32_t tongue = 0;
    QStringList told;  // what reached the application's error box
    QWidget main;
    // Declared after main, so the dialog is destroyed before the window it sits over.
    std::unique_ptr<THighscoreDlg> dlg;
};

void clickOk(Fixture& f) {
    // The click lands in the middle of the button and goes through the widget's own event
    // handling.
    QTest::mouseClick(f.dlg->OkBtn(), Qt::LeftButton);
}

void clickCancel(Fixture& f) {
    QTest::mouseClick(f.dlg->CancelBtn(), Qt::LeftButton);
}

// Fills list "hsa" with fifteen rows scored 100, 110, ... 240.
void storeFullList(Fixture& f) {
    // Row i gets score 100 + 10 × i, so row 14 holds 240, the worst under direction 1.
    for (int i = 0; i < HighscoreList::kRowCount; ++i) {
        f.storeRow("hsa" + std::to_string(i),
                   std::to_string(100 + 10 * i) + ",P" + std::to_string(i));
    }
}

}  // namespace

// Resources are built once for the run and lent by reference to every fixture; each slot makes its
// own fixture and scratch directory, so settings never carry over between slots.
class HighscoreDialogTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TDlgResources> resources_;

private slots:
    void initTestCase() { resources_ = std::make_unique<TDlgResources>(); }
    void cleanupTestCase() { resources_.reset(); }

    // Labels are found by object name, prefix plus row, on the list panel: rows are 21 pixels high
    // from y 10, so row 3 has its top at 73.
    void listLabelsByName() {
        Fixture f(*resources_);
        struct Column {
            const char* prefix;
            int left;
            int width;
            Qt::Alignment horizontal;
        };
        const Column columns[] = {{"num", 10, 40, Qt::AlignRight},
                                  {"pla", 50, 140, Qt::AlignLeft},
                                  {"sco", 190, 90, Qt::AlignRight}};
        for (const Column& column : columns) {
            for (int i = 0; i < HighscoreList::kRowCount; ++i) {
                const QString name = QString::fromLatin1(column.prefix) + QString::number(i);
                auto* label = f.dlg->EditBack()->findChild<QLabel*>(name);
                QVERIFY2(label != nullptr, qPrintable(name));
                QCOMPARE(label->geometry(), QRect(column.left, 21 * i + 10, column.width, 21));
                QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, column.horizontal);
                QCOMPARE(label->font().pixelSize(), 13);
                QVERIFY(label->font().bold());
            }
        }
        // The number column reads the row number plus one, a dot and three blanks.
        QCOMPARE(f.label("num", 0), QStringLiteral("1.   "));
        QCOMPARE(f.label("num", 14), QStringLiteral("15.   "));
        // Three columns of fifteen: 45 labels and no others on the panel.
        QCOMPARE(f.dlg->EditBack()->findChildren<QLabel*>().size(), 45);
        // A row past the last gives null rather than a label.
        QVERIFY(f.dlg->ListLabel(QStringLiteral("num"), 15) == nullptr);
    }

    void layoutOfTheWindow() {
        Fixture f(*resources_);
        QCOMPARE(f.dlg->size(), QSize(320, 476));
        QVERIFY(f.dlg->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(f.dlg->EditBack()->geometry(), QRect(11, 48, 298, 329));
        // The client area is the panel inset by 5 on each side: 298 - 10 = 288 wide and 329 - 10 =
        // 319 high.
        QCOMPARE(f.dlg->EditBack()->clientRect(), QRect(5, 5, 288, 319));
        QCOMPARE(f.dlg->title()->geometry(), QRect(12, 4, 273, 25));
        QCOMPARE(f.dlg->title()->parentWidget()->geometry(), QRect(11, 12, 298, 33));
        QCOMPARE(f.dlg->ClearBox()->geometry(), QRect(16, 7, 17, 17));
        QCOMPARE(f.dlg->delcheck()->geometry(), QRect(40, 8, 245, 17));
        QCOMPARE(f.dlg->delcheck()->parentWidget()->geometry(), QRect(11, 380, 298, 29));
        QCOMPARE(f.dlg->CancelBtn()->geometry(), QRect(204, 416, 50, 50));
        QCOMPARE(f.dlg->OkBtn()->geometry(), QRect(260, 416, 50, 50));
        QCOMPARE(f.dlg->OkBtn()->faceItem(), 5);
        QCOMPARE(f.dlg->CancelBtn()->faceItem(), 7);
        // The edit box takes at most 25 characters and gets focus by clicking, not by tabbing.
        QCOMPARE(f.dlg->Edit1()->maxLength(), 25);
        QCOMPARE(f.dlg->Edit1()->focusPolicy(), Qt::ClickFocus);
    }

    void firstEntryOffersDefaultNameAtTopRow() {
        Fixture f(*resources_);
        // 500 on an empty list goes to row 0, so the edit box lies over row 0's name label, at the
        // name column's left edge and width.
        const bool shown = f.show(500, false, [&] {
            QVERIFY(QTest::qWaitForWindowActive(f.dlg.get()));
            QLineEdit* edit = f.dlg->Edit1();
            QVERIFY(edit->isVisible());
            QCOMPARE(edit->geometry(), QRect(50, 10, 140, 17));
            QCOMPARE(edit->text(), QStringLiteral("Mr.Brain"));
            QCOMPARE(QApplication::focusWidget(), edit);
            QVERIFY(f.dlg->CancelBtn()->isVisible());
            // The label under the edit box shows the offered name; the rows below show the empty
            // row.
            QCOMPARE(f.label("pla", 0), QStringLiteral("Mr.Brain"));
            QCOMPARE(f.label("sco", 0), QStringLiteral("500"));
            QCOMPARE(f.label("pla", 1), QStringLiteral("Mr. Brain"));
            QCOMPARE(f.label("sco", 14), QStringLiteral("0"));
            clickCancel(f);
        });
        QVERIFY(shown);
    }

    void typedNameIsStoredAndOfferedNext() {
        Fixture f(*resources_);
        QVERIFY(f.show(500, false, [&] {
            QVERIFY(QTest::qWaitForWindowActive(f.dlg.get()));
            // The offered name is selected: typing replaces it.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann, B"));
            QCOMPARE(f.dlg->Edit1()->text(), QStringLiteral("Ann, B"));
            clickOk(f);
        }));
        // The edit box is hidden once the dialog has closed on OK.
        QVERIFY(!f.dlg->Edit1()->isVisibleTo(f.dlg.get()));
        QCOMPARE(f.decodedRow("hsa0"), std::string("500,Ann, B"));
        QCOMPARE(f.decodedRow("hsa1"), std::string("0,Mr. Brain"));
        QCOMPARE(f.decodedRow("hsa14"), std::string("0,Mr. Brain"));
        QCOMPARE(f.ini.readString(kCommonSection, "player", "?"), std::string("Ann, B"));
        // The raw value differs from the plain row: rows are stored scrambled.
        QVERIFY(f.ini.readString(kCommonSection, "hsa0", "") != "500,Ann, B");  // scrambled

        // A better score later in the same run goes above it, under the same name.
        QVERIFY(f.show(300, false, [&] {
            // 300 beats 500 under direction 1 and goes above it; the box is prefilled with the
            // name just stored as player.
            QCOMPARE(f.dlg->Edit1()->text(), QStringLiteral("Ann, B"));
            QCOMPARE(f.label("sco", 1), QStringLiteral("500"));
            clickOk(f);
        }));
        QCOMPARE(f.decodedRow("hsa0"), std::string("300,Ann, B"));
        QCOMPARE(f.decodedRow("hsa1"), std::string("500,Ann, B"));

        // The next start of the program offers it too; a worse score takes row 2.
        f.restart();
        QVERIFY(f.show(700, false, [&] {
            QCOMPARE(f.dlg->Edit1()->text(), QStringLiteral("Ann, B"));
            // Rows are 21 high from 10, so row 2 puts the box's top at 21 × 2 + 10 = 52.
            QCOMPARE(f.dlg->Edit1()->geometry().top(), 21 * 2 + 10);
            clickCancel(f);
        }));
    }

    void nameLengthIsLimited() {
        Fixture f(*resources_);
        QVERIFY(f.show(500, false, [&] {
            // Thirty characters are typed, but only 25 are accepted.
            QTest::keyClicks(f.dlg->Edit1(), QString(30, QLatin1Char('x')));
            clickOk(f);
        }));
        QCOMPARE(f.decodedRow("hsa0"), "500," + std::string(25, 'x'));
    }

    void closingWithoutOkWritesNothing_data() {
        QTest::addColumn<bool>("byCancelButton");
        QTest::newRow("Cancel button") << true;
        QTest::newRow("window closed") << false;
    }
    // Cancel and closing the window both discard the new row and the typed name, leaving the file
    // byte for byte as before.
    void closingWithoutOkWritesNothing() {
        QFETCH(bool, byCancelButton);
        Fixture f(*resources_);
        f.storeRow("hsa0", "250,Bo");
        f.ini.writeString(kCommonSection, "player", "Bo");
        // The restart comes after the writes so the new dialog reads the stored player and row.
        f.restart();
        const QByteArray before = f.fileBytes();
        QVERIFY(f.show(100, false, [&] {
            QTest::keyClicks(f.dlg->Edit1(), QStringLiteral("Zed"));
            if (byCancelButton) {
                clickCancel(f);
            } else {
                // Closing the window goes the same way as Cancel.
                f.dlg->close();
            }
        }));
        QCOMPARE(f.fileBytes(), before);
        // The next showing has the stored list again, without the dropped row.
        QVERIFY(f.show(0, true, [&] {
            QCOMPARE(f.label("pla", 0), QStringLiteral("Bo"));
            QCOMPARE(f.label("sco", 0), QStringLiteral("250"));
            // View mode keeps the edit box hidden.
            QVERIFY(!f.dlg->Edit1()->isVisible());
            f.dlg->close();
        }));
        // The name typed before cancelling is not offered.
        QVERIFY(f.show(100, false, [&] {
            QCOMPARE(f.dlg->Edit1()->text(), QStringLiteral("Bo"));
            clickCancel(f);
        }));
        QCOMPARE(f.fileBytes(), before);
    }

    void clearAndOkEmptiesTheList_data() {
        QTest::addColumn<bool>("viewOnly");
        QTest::newRow("entry") << false;
        QTest::newRow("view") << true;
    }
    // The clear box works in both modes, and OK with it ticked empties the list.
    void clearAndOkEmptiesTheList() {
        QFETCH(bool, viewOnly);
        Fixture f(*resources_);
        f.storeRow("hsa0", "250,Bo");
        f.storeRow("hsa1", "260,Cy");
        f.ini.writeString(kCommonSection, "player", "Bo");
        f.restart();
        QVERIFY(f.show(100, viewOnly, [&] {
            // The text beside the box does not toggle it.
            QTest::mouseClick(f.dlg->delcheck(), Qt::LeftButton);
            QVERIFY(!f.dlg->ClearBox()->Checked());
            QTest::mouseClick(f.dlg->ClearBox(), Qt::LeftButton);
            QVERIFY(f.dlg->ClearBox()->Checked());
            clickOk(f);
        }));
        // After OK the dialog's own labels already show the cleared list, and the edit box holds
        // the empty row's name.
        for (int i = 0; i < HighscoreList::kRowCount; ++i) {
            QCOMPARE(f.decodedRow("hsa" + std::to_string(i)), std::string("0,Mr. Brain"));
            QCOMPARE(f.label("pla", i), QStringLiteral("Mr. Brain"));
            QCOMPARE(f.label("sco", i), QStringLiteral("0"));
        }
        QCOMPARE(f.ini.readString(kCommonSection, "player", "?"), std::string("Mr. Brain"));
        QCOMPARE(f.dlg->Edit1()->text(), QStringLiteral("Mr. Brain"));
        // The box starts unchecked at the next showing.
        QVERIFY(f.show(0, true, [&] {
            QVERIFY(!f.dlg->ClearBox()->Checked());
            clickOk(f);
        }));
    }

    // In view mode Cancel and the edit box are hidden, and OK writes all fifteen rows and the
    // player, with the player unchanged.
    void viewAndOkWritesTheListBackUnchanged() {
        Fixture f(*resources_);
        f.storeRow("hsa0", "250,A,B");
        f.storeRow("hsa1", "260,");
        f.storeRow("hsa2", "-5,Neg");
        f.ini.writeString(kCommonSection, "player", "Bo");
        f.restart();
        QVERIFY(f.show(0, true, [&] {
            QVERIFY(!f.dlg->CancelBtn()->isVisible());
            QVERIFY(!f.dlg->Edit1()->isVisible());
            QCOMPARE(f.label("pla", 0), QStringLiteral("A,B"));
            // An empty stored name shows as an empty label.
            QCOMPARE(f.label("pla", 1), QString());
            QCOMPARE(f.label("sco", 2), QStringLiteral("-5"));
            clickOk(f);
        }));
        QCOMPARE(f.decodedRow("hsa0"), std::string("250,A,B"));
        QCOMPARE(f.decodedRow("hsa1"), std::string("260,"));
        QCOMPARE(f.decodedRow("hsa2"), std::string("-5,Neg"));
        QCOMPARE(f.decodedRow("hsa3"), std::string("0,Mr. Brain"));  // written out in full now
        QCOMPARE(f.ini.readString(kCommonSection, "player", "?"), std::string("Bo"));
    }

    void otherListAfterSetINIString() {
        Fixture f(*resources_);
        f.storeRow("hsa0", "250,Rabbitless");
        // The list name is switched on the dialog itself before the showing; hsb is empty, so 400
        // goes to row 0.
        f.dlg->SetINIString("hsb");
        QVERIFY(f.show(400, false, [&] {
            QCOMPARE(f.label("sco", 1), QStringLiteral("0"));
            clickOk(f);
        }));
        // The offered name without a blank is stored just as it stood in the box.
        QCOMPARE(f.decodedRow("hsb0"), std::string("400,Mr.Brain"));
        QCOMPARE(f.decodedRow("hsa0"), std::string("250,Rabbitless"));
        // Nothing is written under hsa names beyond the one row stored earlier.
        QCOMPARE(f.ini.readString(kCommonSection, "hsa1", "missing"), std::string("missing"));
        f.dlg->SetINIString("hsa");
        QVERIFY(f.show(0, true, [&] {
            QCOMPARE(f.label("pla", 0), QStringLiteral("Rabbitless"));
            clickOk(f);
        }));
    }

    void badStoredRowIsToldOnceAndTheDialogOpens_data() {
        QTest::addColumn<QString>("stored");  // as it stands in the file, not scrambled
        QTest::addColumn<QString>("message");
        const TChiffre scrambler;
        // Each bad row is scrambled first and then put into the file's value syntax, as a stored
        // row would be.
        const auto scrambled = [&](const char* plain) {
            return QString::fromStdString(EncodeSettingsValue(scrambler.Encode(plain)));
        };
        QTest::newRow("letters before comma")
            << scrambled("x1,Bob") << "'x1' is not a valid integer value";
        QTest::newRow("no comma") << scrambled("Bob") << "'' is not a valid integer value";
        QTest::newRow("blank") << scrambled(" 7,Bob") << "' 7' is not a valid integer value";
        QTest::newRow("too big") << scrambled("2147483648,Bob")
                                 << "'2147483648' is not a valid integer value";
        // A value the settings reader itself cannot parse; its message comes from the store rather
        // than from the row parser.
        QTest::newRow("value cannot be read") << "\"unterminated"
                                              << "Ungültiger Datentyp für 'hsa3'";
    }
    void badStoredRowIsToldOnceAndTheDialogOpens() {
        QFETCH(QString, stored);
        QFETCH(QString, message);
        Fixture f(*resources_);
        f.storeRow("hsa0", "250,Bo");
        QFile file(f.ini.filePath());
        QVERIFY(file.open(QIODevice::Append));
        // Appended after storeRow so row 3 holds the raw value as given, while rows 1 and 2 stay
        // absent.
        file.write("hsa3=" + stored.toUtf8() + "\n");
        file.close();
        // Entry mode opens with the bad row as an empty row (moved down by the new score).
        QVERIFY(f.show(100, false, [&] {
            QCOMPARE(f.told, QStringList{message});
            QCOMPARE(f.label("sco", 0), QStringLiteral("100"));
            QCOMPARE(f.label("sco", 1), QStringLiteral("250"));
            QCOMPARE(f.label("pla", 4), QStringLiteral("Mr. Brain"));
            QCOMPARE(f.label("sco", 4), QStringLiteral("0"));
            clickCancel(f);
        }));
        // Told once in the run; view mode opens too, and its OK writes a readable list.
        QVERIFY(f.show(0, true, [&] {
            // The bad row loads as empty again; this OK then writes it as a readable empty row.
            QCOMPARE(f.label("sco", 3), QStringLiteral("0"));
            clickOk(f);
        }));
        QCOMPARE(f.told, QStringList{message});
        QCOMPARE(f.decodedRow("hsa0"), std::string("250,Bo"));
        QCOMPARE(f.decodedRow("hsa3"), std::string("0,Mr. Brain"));
        // After a restart the rewritten row parses, so nothing further is told.
        f.restart();
        QVERIFY(f.show(0, true, [&] { clickOk(f); }));
        QCOMPARE(f.told, QStringList{message});
    }

    void scoreOutsideAFullListShowsNothing_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("placed");
        QTest::newRow("worse than all") << 241 << false;
        QTest::newRow("equal to the last") << 240 << false;
        QTest::newRow("just better than the last") << 239 << true;
    }
    // A full list of 100 to 240: neither 241 nor a tie with 240 is placed, so the dialog does not
    // open, while 239 replaces row 14.
    void scoreOutsideAFullListShowsNothing() {
        QFETCH(int, score);
        QFETCH(bool, placed);
        Fixture f(*resources_);
        storeFullList(f);
        const QByteArray before = f.fileBytes();
        // The click only runs if the dialog opens.
        const bool shown = f.show(score, false, [&] { clickOk(f); });
        QCOMPARE(shown, placed);
        QCOMPARE(f.dlg->list().InsertIndex, placed ? 14 : -1);
        if (placed) {
            QCOMPARE(f.decodedRow("hsa14"), std::to_string(score) + ",Mr.Brain");
            QCOMPARE(f.decodedRow("hsa13"), std::string("230,P13"));
        } else {
            // An unplaced score writes nothing.
            QCOMPARE(f.fileBytes(), before);
        }
    }

    // Tongue 1 gives German texts; 0, -1 and 2 all give English.
    void textsFollowTheLanguageAtEachOpening() {
        Fixture f(*resources_);
        struct Case {
            int32_t tongue;
            const char* title;
            const char* delcheck;
            const char* cancel;
            const char* ok;
        };
        const Case cases[] = {
            {1, "Plendor - Bestenliste", "alle Einträge löschen", "Abbrechen",
             "In Liste aufnehmen"},
            {0, "Plendor - Highscore", "remove all entries", "Cancel", "put in list"},
            {-1, "Plendor - Highscore", "remove all entries", "Cancel", "put in list"},
            {2, "Plendor - Highscore", "remove all entries", "Cancel", "put in list"},
        };
        for (const Case& c : cases) {
            f.tongue = c.tongue;  // as the options dialog switches it while the dialog is hidden
            QVERIFY(f.show(0, true, [&] {
                QCOMPARE(f.dlg->title()->text(), QString::fromUtf8(c.title));
                QCOMPARE(f.dlg->delcheck()->text(), QString::fromUtf8(c.delcheck));
                QCOMPARE(f.dlg->CancelBtn()->toolTip(), QString::fromUtf8(c.cancel));
                QCOMPARE(f.dlg->OkBtn()->toolTip(), QString::fromUtf8(c.ok));
                // What a screen reader says: names, the hints as descriptions, the box's text.
                QCOMPARE(f.dlg->OkBtn()->accessibleName(), QString("OK"));
                QCOMPARE(f.dlg->OkBtn()->accessibleDescription(), QString::fromUtf8(c.ok));
                QCOMPARE(f.dlg->CancelBtn()->accessibleName(), QString::fromUtf8(c.cancel));
                QCOMPARE(f.dlg->ClearBox()->accessibleName(), QString::fromUtf8(c.delcheck));
                QVERIFY(!f.dlg->ClearBox()->accessibleDescription().isEmpty());
                clickOk(f);
            }));
        }
    }

    void placedOverTheMainWindow_data() {
        QTest::addColumn<QRect>("mainWindow");  // outer frame
        QTest::addColumn<QPoint>("expected");
        // The 320 by 476 dialog is centred on the outer frame and raised by 2: for the wide frame
        // x = 100 + (641 - 320) / 2 = 260 and y = 80 + (481 - 476) / 2 - 2 = 80, with the halves
        // truncated.
        QTest::newRow("wide") << QRect(100, 80, 641, 481) << QPoint(100 + 160, 80 + 2 - 2);
        QTest::newRow("other place") << QRect(7, 300, 800, 600) << QPoint(7 + 240, 300 + 62 - 2);
        // Narrower and lower than the dialog: the halves truncate toward zero.
        QTest::newRow("small") << QRect(200, 200, 301, 401) << QPoint(200 - 9, 200 - 37 - 2);
    }
    void placedOverTheMainWindow() {
        QFETCH(QRect, mainWindow);
        QFETCH(QPoint, expected);
        Fixture f(*resources_);
        // The main window's outer frame is what counts, so its border is set apart.
        const QRect frame = f.main.frameGeometry();
        const QRect client = f.main.geometry();
        // The border is measured from the window as shown, so the client geometry can be set to
        // give exactly the wanted outer frame.
        const QMargins border(client.left() - frame.left(), client.top() - frame.top(),
                              frame.right() - client.right(), frame.bottom() - client.bottom());
        f.main.setGeometry(mainWindow.marginsRemoved(border));
        QCOMPARE(f.main.frameGeometry(), mainWindow);
        QPoint seen;
        QVERIFY(f.show(0, true, [&] {
            seen = f.dlg->pos();
            clickOk(f);
        }));
        QCOMPARE(seen, expected);
    }

    void enterAndEscapeDoNotClose() {
        Fixture f(*resources_);
        QVERIFY(f.show(500, false, [&] {
            QVERIFY(QTest::qWaitForWindowActive(f.dlg.get()));
            // Neither Escape, Return nor Enter closes the dialog, whether it is sent to the edit
            // box or to the dialog.
            for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
                QTest::keyClick(f.dlg->Edit1(), key);
                QTest::keyClick(f.dlg.get(), key);
                QVERIFY(f.dlg->isVisible());
            }
            QCOMPARE(f.dlg->Edit1()->text(), QStringLiteral("Mr.Brain"));
            clickCancel(f);
        }));
        // After Cancel no settings file exists at all, because nothing was ever written.
        QVERIFY(!QFile::exists(f.ini.filePath()));
    }

    void ctrlEnterIsTheOkButton() {
        Fixture f(*resources_);
        QVERIFY(f.show(500, false, [&] {
            QVERIFY(QTest::qWaitForWindowActive(f.dlg.get()));
            f.dlg->Edit1()->setText(QStringLiteral("Keys"));
            // Control with Return acts as OK: it closes the dialog and saves the name set in the
            // box.
            QTest::keyClick(f.dlg->Edit1(), Qt::Key_Return, Qt::ControlModifier);
            QVERIFY(!f.dlg->isVisible());
        }));
        QCOMPARE(f.decodedRow("hsa0"), std::string("500,Keys"));
    }

    // Alt and the first letter of the box's verb ticks and unticks it in either mode, also while
    // the name is being typed, and types nothing; the other language's letter leaves the box.
    void altLetterTicksTheClearBox_data() {
        QTest::addColumn<int>("tongue");
        QTest::addColumn<bool>("viewOnly");
        QTest::addColumn<int>("ownKey");
        QTest::addColumn<int>("otherKey");
        QTest::newRow("English entry") << 0 << false << int(Qt::Key_R) << int(Qt::Key_L);
        QTest::newRow("English view") << 0 << true << int(Qt::Key_R) << int(Qt::Key_L);
        QTest::newRow("German entry") << 1 << false << int(Qt::Key_L) << int(Qt::Key_R);
        QTest::newRow("German view") << 1 << true << int(Qt::Key_L) << int(Qt::Key_R);
    }
    void altLetterTicksTheClearBox() {
        QFETCH(int, tongue);
        QFETCH(bool, viewOnly);
        QFETCH(int, ownKey);
        QFETCH(int, otherKey);
        Fixture f(*resources_);
        f.storeRow("hsa0", "250,Bo");
        f.tongue = tongue;
        f.restart();
        QVERIFY(f.show(100, viewOnly, [&] {
            QVERIFY(QTest::qWaitForWindowActive(f.dlg.get()));
            // When no widget has focus, the keys go to the dialog itself.
            QWidget* focus =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : f.dlg.get();
            const QString name = f.dlg->Edit1()->text();
            QTest::keyClick(focus, static_cast<Qt::Key>(ownKey), Qt::AltModifier);
            QVERIFY(f.dlg->ClearBox()->Checked());
            QTest::keyClick(focus, static_cast<Qt::Key>(ownKey), Qt::AltModifier);
            QVERIFY(!f.dlg->ClearBox()->Checked());
            QTest::keyClick(focus, static_cast<Qt::Key>(ownKey), Qt::AltModifier);
            QVERIFY(f.dlg->ClearBox()->Checked());
            // The name is unchanged, so the Alt presses typed nothing into it.
            QCOMPARE(f.dlg->Edit1()->text(), name);
            QTest::keyClick(focus, static_cast<Qt::Key>(otherKey), Qt::AltModifier);
            QVERIFY(f.dlg->ClearBox()->Checked());
            // Confirms with the box ticked.
            QTest::keyClick(focus, Qt::Key_Return, Qt::ControlModifier);
            QVERIFY(!f.dlg->isVisible());
        }));
        // Confirmed with the box ticked: the list is empty.
        QCOMPARE(f.decodedRow("hsa0"), std::string("0,Mr. Brain"));
    }

    // The picture of an entry in progress; with PLENDOR_SCREENSHOT_DIR set it is also saved there
    // as highscore-entry.png.
    void entryPicture() {
        Fixture f(*resources_);
        // Five rows in ascending order: 640 falls after 538, in row 2, and the texts are German.
        const char* rows[] = {"412,Tom", "538,Lena", "701,Mr. Brain", "955,Kai", "1230,Ute"};
        for (int i = 0; i < 5; ++i) {
            f.storeRow("hsa" + std::to_string(i), rows[i]);
        }
        f.tongue = 1;
        QImage picture;
        QImage emptyEdit;
        QVERIFY(f.show(640, false, [&] {
            // Cleared first so the grab below shows the empty box.
            f.dlg->Edit1()->clear();
            QLineEdit* edit = f.dlg->Edit1();
            // The edit box's rectangle in dialog coordinates, so that only that area is grabbed.
            const QRect onDialog(edit->mapTo(f.dlg.get(), QPoint(0, 0)), edit->size());
            emptyEdit = f.dlg->grab(onDialog).toImage();
            QTest::keyClicks(f.dlg->Edit1(), QStringLiteral("Jo"));
            picture = f.dlg->grab().toImage();
            clickCancel(f);
        }));
        // The empty edit box hides the name label beneath it (past the text cursor).
        for (int y = 0; y < emptyEdit.height(); ++y) {
            for (int x = 6; x < emptyEdit.width(); ++x) {
                QCOMPARE(QColor(emptyEdit.pixel(x, y)), QColor(Qt::black));
            }
        }
        QCOMPARE(picture.size(), QSize(320, 476));
        // The black frame of the window and of the list panel; the edit box over row 2.
        const QPoint black[] = {
            {0, 0}, {4, 200}, {319, 475}, {11 + 4, 48 + 100}, {60 + 130, 48 + 62}};
        for (const QPoint& at : black) {
            QCOMPARE(QColor(picture.pixel(at)), QColor(Qt::black));
        }
        // The pixel just inside the window's left edge is not black.
        QVERIFY(QColor(picture.pixel(5, 200)) != QColor(Qt::black));  // granite inside the frame
        const QByteArray dir = qgetenv("PLENDOR_SCREENSHOT_DIR");
        // The picture is saved only when the variable is set.
        if (!dir.isEmpty()) {
            QVERIFY(picture.save(QString::fromLocal8Bit(dir) + "/highscore-entry.png"));
        }
    }

    void failedWriteKeepsTheDialogOpenForAnotherTry_data() {
        QTest::addColumn<bool>("clear");
        QTest::newRow("new row") << false;
        QTest::newRow("clear box checked") << true;
    }
    void failedWriteKeepsTheDialogOpenForAnotherTry() {
        QFETCH(bool, clear);
        Fixture f(*resources_);
        f.storeRow("hsa0", "250,Bo");
        const QByteArray before = f.fileBytes();
        // Every commit fails from here until the flag is reset inside the showing.
        f.ini.failWrites = true;
        QVERIFY(f.show(100, false, [&] {
            QTest::keyClicks(f.dlg->Edit1(), QStringLiteral("Zed"));
            if (clear) {
                QTest::mouseClick(f.dlg->ClearBox(), Qt::LeftButton);
            }
            clickOk(f);
            // The failed write is told once, naming the player value.
            QCOMPARE(f.told,
                     QStringList{QString::fromUtf8("Fehler beim Setzen der Daten für 'player'")});
            QCOMPARE(f.fileBytes(), before);
            // Still open, as it was: the new row, the typed name, the box.
            QVERIFY(f.dlg->isVisible());
            QVERIFY(f.dlg->Edit1()->isVisible());
            QCOMPARE(f.dlg->Edit1()->text(), QStringLiteral("Zed"));
            // A top of 10 is row 0, where 100 was placed.
            QCOMPARE(f.dlg->Edit1()->geometry().top(), 10);
            QCOMPARE(f.label("sco", 0), QStringLiteral("100"));
            QCOMPARE(f.label("pla", 1), QStringLiteral("Bo"));
            QCOMPARE(f.dlg->ClearBox()->Checked(), clear);
            // Once the file can be written again, OK stores what was asked.
            f.ini.failWrites = false;
            clickOk(f);
        }));
        // The second OK succeeds without telling anything more.
        QCOMPARE(f.told.size(), 1);
        // With the box ticked, clearing wins over the new row: every row is empty and the player
        // is reset.
        QCOMPARE(f.decodedRow("hsa0"), clear ? std::string("0,Mr. Brain") : "100,Zed");
        QCOMPARE(f.decodedRow("hsa1"), clear ? std::string("0,Mr. Brain") : "250,Bo");
        QCOMPARE(f.ini.readString(kCommonSection, "player", "?"),
                 clear ? std::string("Mr. Brain") : "Zed");
    }
};

// QTEST_MAIN supplies main, creates the application and runs each private slot; the moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(HighscoreDialogTest)
#include "thighscoredlg_test.moc"
