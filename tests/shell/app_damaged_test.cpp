// The whole program started on a settings file with one damaged value: it tells at most once per
// damaged value, runs, and loses no readable value at the next close.
#include <QTemporaryDir>
#include <QtTest>

#include "field/tmainform.h"
#include "platform/settingsfile.h"
#include "platform/settingsstore.h"
#include "scores/tchiffre.h"
#include "scores/thighscoredlg.h"
#include "shell/plendorapp.h"
#include "shell/tyesnodlg.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/shell/modaldriver.h"

namespace plendor {

namespace {

enum class Damage { UnterminatedQuote, WrongType, NotANumber, HugeNumber, Empty, NotUtf8 };

struct DamageKind {
    Damage damage;
    const char* name;
    QByteArray stored;  // as it stands in the file
};

const DamageKind kDamages[] = {
    {Damage::UnterminatedQuote, "unterminated quote", "\"abc"},
    {Damage::WrongType, "wrong type", "\"a\\qb\""},
    {Damage::NotANumber, "not a number", "abc"},
    {Damage::HugeNumber, "huge number", "99999999999999999999"},
    {Damage::Empty, "empty", ""},
    {Damage::NotUtf8, "not UTF-8", "\xFF\xFE\xC0"},
};

enum class Kind { Integer, Boolean, Text, Row };

// Every value the game reads; the rows of a list stand for all fifteen, damaged together.
struct ValueName {
    const char* name;
    Kind kind;
};

const ValueName kValues[] = {
    {"tongue", Kind::Integer}, {"sound", Kind::Boolean}, {"music", Kind::Boolean},
    {"rabbit", Kind::Boolean}, {"MainForm", Kind::Text}, {"player", Kind::Text},
    {"hsa", Kind::Row},        {"hsb", Kind::Row},
};

// Does the damage make the value unreadable as what it is?
bool ReadsAsDefault(Kind kind, Damage damage) {
    switch (damage) {
        case Damage::UnterminatedQuote:
        case Damage::WrongType:
        case Damage::NotUtf8:
            return true;
        case Damage::NotANumber:
        case Damage::HugeNumber:
            return kind != Kind::Text;
        case Damage::Empty:
            return kind != Kind::Text;  // an empty row is the empty row
    }
    return false;
}

// Does the player hear of it? Numbers that are not numbers quietly give their default, and an
// empty row is an empty row.
bool IsTold(Kind kind, Damage damage) {
    return ReadsAsDefault(kind, damage) &&
           (kind == Kind::Row ? damage != Damage::Empty
                              : damage != Damage::NotANumber && damage != Damage::HugeNumber &&
                                    damage != Damage::Empty);
}

const char* const kRowNames[] = {"Ann", "Bo, the 2nd", "Zoë"};

}  // namespace

class AppDamagedTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir_;
    QTemporaryDir configDir_;
    const TChiffre scrambler_;

    QString settingsFile() const { return configDir_.filePath("V1.ini"); }

    // A settings file as a run of the game leaves it, with a note of the player's own, both
    // lists filled and every setting away from its default; rabbit picks the list to be read.
    QList<QPair<QByteArray, QByteArray>> readableValues(bool rabbit) const {
        QList<QPair<QByteArray, QByteArray>> values = {
            {"tongue", "0"},
            {"sound", "0"},
            {"music", "0"},
            {"rabbit", rabbit ? "1" : "0"},
            {"MainForm", "200,0,1,10,20,650,500"},
            {"player", "Zoë"},
        };
        for (const char* list : {"hsa", "hsb"}) {
            for (int i = 0; i < HighscoreList::kRowCount; ++i) {
                const std::string row = std::to_string(100 + i) + "," + kRowNames[i % 3];
                values.append({list + QByteArray::number(i),
                               QByteArray::fromStdString(scrambler_.Encode(row))});
            }
        }
        return values;
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void startsTellsOnceRunsAndKeepsTheRest_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("damage");
        for (int v = 0; v < int(std::size(kValues)); ++v) {
            for (int d = 0; d < int(std::size(kDamages)); ++d) {
                QTest::addRow("%s %s", kValues[v].name, kDamages[d].name) << v << d;
            }
        }
    }
    void startsTellsOnceRunsAndKeepsTheRest() {
        QFETCH(int, value);
        QFETCH(int, damage);
        const ValueName& damaged = kValues[value];
        const DamageKind& kind = kDamages[damage];
        const bool asDefault = ReadsAsDefault(damaged.kind, kind.damage);
        const auto isDamaged = [&](const QByteArray& name) {
            return damaged.kind == Kind::Row ? name.startsWith(damaged.name) : name == damaged.name;
        };

        const auto values = readableValues(QByteArray(damaged.name) == "hsb");
        QByteArray file = "; kept note\n[common]\n";
        for (const auto& [name, stored] : values) {
            file += name + "=" + (isDamaged(name) ? kind.stored : stored) + "\n";
        }
        QFile out(settingsFile());
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(file);
        out.close();

        ModalDriver driver;
        std::unique_ptr<PlendorApp> app;
        driver.answer = [&](QWidget* modal) {
            if (!app) {
                return;  // still being made: an error box
            }
            if (modal == &app->highscores()) {
                clickButton(app->highscores().OkBtn());
            } else if (modal == &app->yesNo()) {
                clickButton(app->yesNo().YesBtn());
            }
        };
        app = std::make_unique<PlendorApp>(programDir_.path() + "/", settingsFile());
        app->show();
        Tmainform& form = app->mainform();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The first activation ends by telling the high-score list its ranking direction.
        QTRY_COMPARE(app->highscores().list().Direction, 1);

        // The damaged value reads as its default, the others as stored.
        QCOMPARE(app->values().Tongue, damaged.name == std::string("tongue") && asDefault ? -1 : 0);
        QCOMPARE(app->values().SoundOn, damaged.name == std::string("sound") && asDefault);
        QCOMPARE(app->values().MusicOn, damaged.name == std::string("music") && asDefault);
        QCOMPARE(app->mainform().game().RabbitMode,
                 (damaged.name == std::string("rabbit") && asDefault) ||
                     damaged.name == std::string("hsb"));
        const bool playerDamaged = damaged.name == std::string("player");
        QCOMPARE(QString::fromStdString(app->highscores().list().PlayerName),
                 playerDamaged ? (asDefault ? "Mr.Brain" : QString::fromUtf8(kind.stored))
                               : QStringLiteral("Zoë"));

        // The list in use opens; the rows that cannot be read are empty rows.
        QTest::mouseClick(form.button(Tmainform::HighScoreBtn), Qt::LeftButton, {}, QPoint(25, 25));
        const HighscoreList& list = app->highscores().list();
        for (int i = 0; i < HighscoreList::kRowCount; ++i) {
            const bool empty = damaged.kind == Kind::Row && asDefault;
            QCOMPARE(list.EntryScores[i], empty ? 0 : 100 + i);
        }

        QTest::mouseClick(form.button(Tmainform::ExitBtn), Qt::LeftButton, {}, QPoint(25, 25));
        QVERIFY(!form.isVisible());
        app.reset();

        QStringList expected;
        if (IsTold(damaged.kind, kind.damage)) {
            expected << "QMessageBox";
        }
        if (damaged.kind == Kind::Integer && asDefault) {
            expected << "plendor::TTongueDlg";  // the language is asked again
        }
        expected << "plendor::THighscoreDlg"
                 << "plendor::TYesNoDlg";
        QCOMPARE(driver.seen, expected);

        // Nothing readable is lost: every other value, both lists and the note are kept, and a
        // line that could not be read stands as it was.
        QFile in(settingsFile());
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray after = in.readAll();
        QVERIFY(after.startsWith("; kept note\n"));
        const auto doc = SettingsDocument::parse(after.toStdString());
        QVERIFY(doc.has_value());
        for (const auto& [name, stored] : values) {
            if (isDamaged(name) || name == "MainForm") {
                continue;
            }
            QCOMPARE(QByteArray::fromStdString(
                         doc->find(kCommonSection, name.toStdString()).value_or("<lost>")),
                     stored);
        }
        if (kind.damage == Damage::NotUtf8) {
            QCOMPARE(int(doc->unreadableLines().size()),
                     damaged.kind == Kind::Row ? HighscoreList::kRowCount : 1);
        }
        QVERIFY(doc->find(kCommonSection, "MainForm").value_or("").starts_with("200,"));
    }
};

}  // namespace plendor

QTEST_MAIN(plendor::AppDamagedTest)
#include "app_damaged_test.moc"
