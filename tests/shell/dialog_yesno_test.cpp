// Tests of TYesNoDlg: messages in both languages, buttons per message, keys, answers, placement.
#include <QTest>

#include "shell/tyesnodlg.h"
#include "tests/shell/dialog_fixture.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"
#include "widgets/tsimplelabel.h"

namespace plendor {

// Each slot builds its own TYesNoDlg over the same visible main window. Yes answers come back as 6
// and no answers as 7. Ask runs the dialog modally, so the lambda handed to whenShown has to end
// the dialog itself, or Ask would not return.
class DialogYesNoTest : public QObject {
    Q_OBJECT
private:
    TDlgResources resources_;
    // Settings handed to every dialog. Only Tongue is changed here, and it picks the language of
    // the message and of the button names.
    ProgramValues values_;
    // The parent that every dialog is placed over. placedOverTheMainWindow moves and resizes it,
    // then puts it back.
    QWidget mainWindow_;

private slots:
    void initTestCase() {
        mainWindow_.setGeometry(100, 50, 640, 480);
        mainWindow_.show();
        // The window must be exposed before any dialog is shown. Placement reads its frame
        // geometry, which is only settled once the window is mapped.
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow_));
    }

    // Resetting Tongue to 0 before every slot stops a language row in texts from carrying over
    // into later slots.
    void init() { values_.Tongue = 0; }

    void layout() {
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        QCOMPARE(dlg.size(), QSize(319, 158));
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dlg.Pan()->geometry(), QRect(11, 12, 298, 77));
        // The label is inset 5 pixels on every side of the panel: 298 - 2 * 5 = 288 wide and 77 -
        // 2 * 5 = 67 high.
        QCOMPARE(dlg.txt()->geometry(), QRect(5, 5, 288, 67));
        QCOMPARE(dlg.NoBtn()->geometry(), QRect(204, 100, 50, 50));
        // Yes sits 6 pixels right of No (204 + 50 + 6 = 260) and ends at 310, 9 pixels inside the
        // 319-wide dialog.
        QCOMPARE(dlg.YesBtn()->geometry(), QRect(260, 100, 50, 50));
        QCOMPARE(dlg.txt()->font().pixelSize(), 16);
        QVERIFY(dlg.txt()->font().bold());
    }

    // Only Tongue 1 gives German. The values 0, -1 and 2 all give the English text. Code 2 has no
    // message, so the label stays empty.
    void texts_data() {
        QTest::addColumn<int>("tongue");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 de") << 1 << 1 << "Hurra, geschafft!";
        QTest::newRow("3 de") << 1 << 3 << "Willst Du wirklich schon aufhören?";
        QTest::newRow("4 de") << 1 << 4 << "Willst Du die Partie wirklich aufgeben?";
        QTest::newRow("9 de") << 1 << 9 << "Du hast leider verloren!";
        QTest::newRow("1 en") << 0 << 1 << "Hurrah, you did it!";
        QTest::newRow("3 en") << 0 << 3 << "Do you really want to go?";
        QTest::newRow("4 en") << 0 << 4 << "Do you really want to give up the game?";
        QTest::newRow("9 en") << 0 << 9 << "Sorry, that was it!";
        QTest::newRow("3 unset") << -1 << 3 << "Do you really want to go?";
        QTest::newRow("9 unset") << -1 << 9 << "Sorry, that was it!";
        QTest::newRow("3 stored 2") << 2 << 3 << "Do you really want to go?";
        QTest::newRow("no such code") << 1 << 2 << "";
    }
    void texts() {
        QFETCH(int, tongue);
        QFETCH(int, code);
        QFETCH(QString, text);
        values_.Tongue = tongue;
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        QString shown;
        QStringList reader;
        whenShown([&] {
            shown = dlg.txt()->caption();
            reader = {dlg.YesBtn()->accessibleName(), dlg.YesBtn()->accessibleDescription(),
                      dlg.NoBtn()->accessibleName(), dlg.NoBtn()->accessibleDescription()};
            dlg.ByesClick();
        });
        // Ask returns 6 for a yes answer whatever the message is, and it keeps the asked code in
        // MessageCode.
        QCOMPARE(dlg.Ask(code), 6);
        QCOMPARE(shown, text);
        QCOMPARE(dlg.MessageCode, code);
        // A screen reader names the answers in the player's language and reads the message.
        const bool german = tongue == 1;
        // Only codes 3 and 4 are questions, and their yes button is named Ja or Yes. For the other
        // codes it is named OK. The no button keeps its name and the message as description even
        // when only Yes is shown.
        const bool question = code == 3 || code == 4;
        QCOMPARE(reader, (QStringList{question ? (german ? "Ja" : "Yes") : "OK", text,
                                      german ? "Nein" : "No", text}));
    }

    // The umlaut must survive as one character, not as two bytes of its encoding.
    void umlautIsOneCharacter() {
        values_.Tongue = 1;
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        // The German text of code 3 holds this character. A length of 34 counts it once, which
        // proves it was not split into bytes.
        QVERIFY(dlg.MessageText(3).contains(QChar(0x00F6)));
        QCOMPARE(dlg.MessageText(3).size(), 34);
    }

    void keys_data() {
        QTest::addColumn<int>("buttonMode");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");  // 0: the dialog stays open
        // Both button modes get the same rows, so Escape and N answer no even when the no button
        // is hidden.
        for (int mode : {1, 2}) {
            auto row = [mode](const char* name) -> QTestData& {
                return QTest::addRow("mode %d %s", mode, name);
            };
            // Enter, Y and J answer yes with 6, and Escape and N answer no with 7, in either case.
            // Any other key leaves result 0 and the dialog open.
            row("Enter") << mode << int(Qt::Key_Return) << "\r" << 6;
            row("keypad Enter") << mode << int(Qt::Key_Enter) << "\r" << 6;
            row("Y") << mode << int(Qt::Key_Y) << "Y" << 6;
            row("y") << mode << int(Qt::Key_Y) << "y" << 6;
            row("J") << mode << int(Qt::Key_J) << "J" << 6;
            row("j") << mode << int(Qt::Key_J) << "j" << 6;
            row("Escape") << mode << int(Qt::Key_Escape) << "\x1b" << 7;
            row("N") << mode << int(Qt::Key_N) << "N" << 7;
            row("n") << mode << int(Qt::Key_N) << "n" << 7;
            row("a") << mode << int(Qt::Key_A) << "a" << 0;
            row("space") << mode << int(Qt::Key_Space) << " " << 0;
            row("Tab") << mode << int(Qt::Key_Tab) << "\t" << 0;
            // F1 has no text, so only its key code reaches the dialog.
            row("F1") << mode << int(Qt::Key_F1) << "" << 0;
        }
    }
    void keys() {
        QFETCH(int, buttonMode);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, result);
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        // The dialog is shown directly rather than through Ask. MessageCode and ButtonMode are
        // therefore set by hand, and result() is read without a modal loop.
        dlg.MessageCode = 3;
        dlg.ButtonMode = buttonMode;
        dlg.show();
        typeKey(&dlg, key, text);
        QCOMPARE(dlg.result(), result);
        QCOMPARE(dlg.isVisible(), result == 0);
    }

    void askAnswersWithTheKeyPressed() {
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        bool noShown = false;
        whenShown([&] {
            noShown = dlg.NoBtn()->isVisible();
            QTest::keyClick(&dlg, 'n');
        });
        // Asking question 3 switches ButtonMode to 2 and shows No. The key n then ends the loop
        // with 7.
        QCOMPARE(dlg.Ask(3), 7);
        QVERIFY(noShown);
        QCOMPARE(dlg.ButtonMode, 2);
    }

    void buttonClicksAnswer() {
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        for (auto [button, answer] : {std::pair{dlg.YesBtn(), 6}, std::pair{dlg.NoBtn(), 7}}) {
            // The button is copied into the capture by name because a structured binding cannot be
            // captured directly before C++20.
            whenShown([&, button = button] { clickButton(button); });
            QCOMPARE(dlg.Ask(4), answer);
        }
    }

    void yesOnlyMessageStillAnswersNoByEscape() {
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        bool noShown = true, yesShown = false;
        whenShown([&] {
            noShown = dlg.NoBtn()->isVisible();
            yesShown = dlg.YesBtn()->isVisible();
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
        // Message 1 shows only Yes with ButtonMode 1, yet Escape still answers no with 7.
        QCOMPARE(dlg.Ask(1), 7);
        QVERIFY(!noShown);
        QVERIFY(yesShown);
        QCOMPARE(dlg.ButtonMode, 1);
    }

    void noButtonHiddenAgainAfterAQuestion() {
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        QList<bool> noShown;
        // Questions and plain messages alternate. Each plain message after a question must hide No
        // again rather than keep it from the earlier showing.
        for (int code : {4, 9, 3, 1}) {
            whenShown([&] {
                noShown.append(dlg.NoBtn()->isVisible());
                dlg.ByesClick();
            });
            dlg.Ask(code);
        }
        QCOMPARE(noShown, (QList<bool>{true, false, true, false}));
    }

    // A code without a message keeps the buttons of the message before.
    void unknownCodeKeepsButtonMode() {
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        // Codes 7 and 0 have no message. ButtonMode therefore stays 2 after question 4 and stays 1
        // after message 1.
        for (auto [code, mode] : {std::pair{4, 2}, {7, 2}, {1, 1}, {0, 1}}) {
            whenShown([&] { dlg.ByesClick(); });
            dlg.Ask(code);
            QCOMPARE(dlg.ButtonMode, mode);
        }
    }

    void closedOtherwiseAnswersNo() {
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        // Closing the window without either button counts as no.
        whenShown([&] { dlg.close(); });
        QCOMPARE(dlg.Ask(4), 7);
    }

    // Centred on the main window's width and on its client area, at every showing.
    void placedOverTheMainWindow() {
        TYesNoDlg dlg(&mainWindow_, resources_, values_);
        // x centres the 319-wide dialog across the frame width. y takes the frame's bottom edge,
        // then goes up by half of the client height plus the dialog height, which centres the
        // dialog on the client area below the title bar. With a frame 640 wide at x 100, x = 100 +
        // (640 - 319) / 2 = 260.
        auto expected = [this] {
            const QRect outer = mainWindow_.frameGeometry();
            return QPoint(outer.left() + (outer.width() - 319) / 2,
                          outer.top() + outer.height() - (mainWindow_.height() + 158) / 2);
        };
        // The second geometry has odd sizes, so the halvings round down. For example, (601 + 158)
        // / 2 = 379.
        for (QRect where : {QRect(100, 50, 640, 480), QRect(20, 30, 801, 601)}) {
            mainWindow_.setGeometry(where);
            QPoint shownAt;
            whenShown([&] {
                shownAt = dlg.pos();
                dlg.ByesClick();
            });
            dlg.Ask(1);
            QCOMPARE(shownAt, expected());
            // Centred across the window, and below its middle by half the title bar's height.
            const QRect outer = mainWindow_.frameGeometry();
            // One pixel of slack covers the integer halving, since 319 / 2 is 159.
            QVERIFY(qAbs(shownAt.x() + 319 / 2 - outer.center().x()) <= 1);
            QVERIFY(shownAt.y() + 158 / 2 >= outer.center().y());
        }
        // The starting geometry is restored so that slots run after this one see the window as
        // initTestCase left it.
        mainWindow_.setGeometry(100, 50, 640, 480);
    }
};

}  // namespace plendor

QTEST_MAIN(plendor::DialogYesNoTest)
#include "dialog_yesno_test.moc"
