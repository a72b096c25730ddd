// Tests of the settings store: reads with defaults, writes, errors, damage, atomicity, locking.
#include "platform/settingsstore.h"

#include "platform/settingsfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <thread>

namespace plendor {
namespace {

// Fixture giving each test its own temporary folder, with the settings file two folders below it,
// so the first write must also create folders. The helpers write and read raw bytes directly and
// never go through a store.
class SettingsStoreTest : public ::testing::Test {
protected:
    // The nested folders do not exist until putFile or a store write makes them, and tests such as
    // the delete one rely on the file being absent at first.
    QString path() const { return dir_.path() + "/Morvane/Plendor/V1.ini"; }

    // Truncate makes a shorter text fully replace an earlier, longer one. An ASSERT failing in
    // this void helper only returns from the helper, so the calling test goes on after recording
    // the failure.
    void putFile(std::string_view bytes) const {
        ASSERT_TRUE(QDir().mkpath(dir_.path() + "/Morvane/Plendor"));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Gives "<missing>" when the file cannot be opened, so an absent file compares unequal to any
    // expected content instead of aborting the test.
    std::string fileText() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }

    // Hidden is included so that a dot-named file left beside V1.ini would also be listed; tests
    // use this to check that no extra file remains.
    QStringList folderEntries() const {
        return QDir(dir_.path() + "/Morvane/Plendor").entryList(QDir::Files | QDir::Hidden);
    }

    // QTemporaryDir deletes the folder and everything in it when the fixture is destroyed, so
    // every test starts from an empty tree.
    QTemporaryDir dir_;
};

// Each row fixes one file content and what all four readers return on it, with the defaults named
// in the field comments. For example, "sound=2 rabbit=-5" gives true for rabbit, whose default is
// false, so any nonzero integer reads as true. "yes", "+1", "0x1" and an out-of-range number fall
// back to the default. The quoted "\"0\"" reads as false, so a value is decoded before the integer
// rule applies.
TEST_F(SettingsStoreTest, ReadsStoredTextsByTheRulesOfEachKind) {
    struct Case {
        const char* file;    // nullptr: no file at all
        bool sound;          // readBool("sound", true)
        bool rabbit;         // readBool("rabbit", false)
        int32_t tongue;      // readInteger("tongue", -1)
        std::string player;  // readString("player", "Mr.Brain")
    };
    const Case cases[] = {
        {nullptr, true, false, -1, "Mr.Brain"},
        {"", true, false, -1, "Mr.Brain"},
        {"[other]\nsound=0\ntongue=1\n", true, false, -1, "Mr.Brain"},  // no section common
        {"[common]\n", true, false, -1, "Mr.Brain"},
        {"[common]\nsound=0\nrabbit=1\ntongue=0\nplayer=Ann\n", false, true, 0, "Ann"},
        {"[common]\nsound=2\nrabbit=-5\ntongue=1\n", true, true, 1, "Mr.Brain"},
        {"[common]\nsound=yes\nrabbit=yes\ntongue=yes\n", true, false, -1, "Mr.Brain"},
        {"[common]\nsound=\nrabbit=\ntongue=\nplayer=\n", true, false, -1, ""},
        {"[common]\ntongue=+1\nsound=\"0\"\n", false, false, -1, "Mr.Brain"},
        {"[common]\ntongue=\" 1\"\nplayer=\" Ann \"\n", true, false, -1, " Ann "},
        {"[common]\ntongue=99999999999\nrabbit=0x1\n", true, false, -1, "Mr.Brain"},
        {"[common]\ntongue=-2147483648\n", true, false, INT32_MIN, "Mr.Brain"},
    };
    for (const Case& c : cases) {
        // Removing the file first keeps each row independent of the row before. A null file then
        // exercises the path where no file exists.
        QFile::remove(path());
        if (c.file)
            putFile(c.file);
        SettingsStore store(path());
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        EXPECT_EQ(store.readBool("common", "sound", true), c.sound);
        EXPECT_EQ(store.readBool("common", "rabbit", false), c.rabbit);
        EXPECT_EQ(store.readInteger("common", "tongue", -1), c.tongue);
        EXPECT_EQ(store.readString("common", "player", "Mr.Brain"), c.player);
        // No row produces a damage notice: a value that is not a number only falls back to the
        // default.
        EXPECT_EQ(store.takeDamageNotice(false), std::nullopt);
    }
}

// Booleans are written as 1 and 0, and values appear in call order under a single section created
// by the first write.
TEST_F(SettingsStoreTest, WritesTheEncodingsOfEachKind) {
    SettingsStore store(path());
    store.writeBool("common", "sound", true);
    store.writeBool("common", "music", false);
    store.writeInteger("common", "tongue", -1);
    store.writeString("common", "player", "512,A,B");
    EXPECT_EQ(fileText(), "[common]\nsound=1\nmusic=0\ntongue=-1\nplayer=512,A,B\n");
    // INT32_MIN is written and read back to show that the lowest value survives both formatting
    // and strict parsing.
    store.writeInteger("common", "tongue", INT32_MIN);
    EXPECT_EQ(store.readInteger("common", "tongue", 0), INT32_MIN);
    EXPECT_FALSE(store.readBool("common", "music", true));
}

TEST_F(SettingsStoreTest, AwkwardStringsComeBackByteForByte) {
    const std::string values[] = {
        "",
        "  blanks  ",
        "a,b,",
        "\"quoted\"",
        "; semi",
        "# hash",
        "k=v",
        "back\\slash",
        "Mr. Brain Größe ÄÖÜ ß",
        "two\nlines\r\n",
        "\ttab",
        std::string("nul\0x", 5),
        "\xFF not utf-8",
    };
    SettingsStore store(path());
    for (size_t i = 0; i < std::size(values); ++i) {
        store.writeString("common", "v" + std::to_string(i), values[i]);
    }
    // A second store reads the values, so nothing the first store may hold in memory can hide a
    // byte lost on the way through the file.
    SettingsStore fresh(path());
    for (size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(fresh.readString("common", "v" + std::to_string(i), "<default>"), values[i]);
    }
    // Every value written keeps the file readable, so nothing counts as damaged.
    EXPECT_TRUE(SettingsDocument::parse(fileText()));
    EXPECT_EQ(fresh.takeDamageNotice(false), std::nullopt);
}

// Store instances keep nothing between calls. The external change to Bob is seen by the read, and
// the next write starts from that current file, so Bob survives beside the new tongue.
TEST_F(SettingsStoreTest, NothingIsCachedBetweenOperations) {
    SettingsStore store(path());
    store.writeString("common", "player", "Ann");
    putFile("[common]\nplayer=Bob\n");  // changed behind the store's back
    EXPECT_EQ(store.readString("common", "player", ""), "Bob");
    store.writeInteger("common", "tongue", 1);
    EXPECT_EQ(fileText(), "[common]\nplayer=Bob\ntongue=1\n");
}

// Deleting from a missing file must not create it. Deleting an absent name or an absent section
// leaves the text unchanged.
TEST_F(SettingsStoreTest, DeleteRemovesOnlyThatValueAndCreatesNothing) {
    SettingsStore store(path());
    store.deleteValue("common", "MainFormColor");
    EXPECT_FALSE(QFile::exists(path()));
    store.writeString("common", "MainForm", "200,0,1,0,0,640,480");
    store.writeString("common", "MainFormFont", "x");
    store.deleteValue("common", "MainFormFont");
    store.deleteValue("common", "MainFormColor");
    store.deleteValue("absent", "MainForm");
    EXPECT_EQ(fileText(), "[common]\nMainForm=200,0,1,0,0,640,480\n");
}

TEST_F(SettingsStoreTest, ErrorsCarryTheNameAndTheirMessage) {
    SettingsStore store(path());
    // Returns the what() text of a SettingsError, or a marker when nothing is thrown. Exceptions
    // of other types are not caught and fail the test.
    const auto message = [&](auto operation) {
        try {
            operation();
        } catch (const SettingsError& e) {
            return std::string(e.what());
        }
        return std::string("<no error>");
    };
    // A section name containing ']' is refused as a key that cannot be created, while a value name
    // containing '=' is refused as data that cannot be set.
    EXPECT_EQ(message([&] { store.writeString("a]b", "x", "1"); }),
              "Erzeugung von Schlüssel a]b misslungen");
    EXPECT_EQ(message([&] { store.writeString("common", "a=b", "1"); }),
              "Fehler beim Setzen der Daten für 'a=b'");

    // A folder that cannot be made: a plain file stands where a folder of the path should be.
    putFile("");
    // putFile just made V1.ini a plain file, so "V1.ini/sub" cannot become a folder. The write
    // fails, and its message names only the value.
    SettingsStore blocked(path() + "/sub/V1.ini");
    EXPECT_EQ(message([&] { blocked.writeBool("common", "sound", true); }),
              "Fehler beim Setzen der Daten für 'sound'");
}

TEST_F(SettingsStoreTest, AValueThatCannotBeReadIsToldOnceAndReadsAsTheDefault) {
    // Four values with broken quoting. Each must read as the caller's default in both rounds and
    // be reported only on its first read.
    putFile("[common]\nplayer=\"unterminated\nsound=\"\\q\"\ntongue=\"1\nMainForm=\"200,\n");
    SettingsStore store(path());
    std::vector<std::string> told;
    store.setErrorReporter([&](const std::string& m) { told.push_back(m); });
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(store.readString("common", "player", "Mr.Brain"), "Mr.Brain");
        // Reading sound with both defaults shows that an unreadable value yields whichever default
        // the caller passes, not a fixed one.
        EXPECT_TRUE(store.readBool("common", "sound", true));
        EXPECT_FALSE(store.readBool("common", "sound", false));
        EXPECT_EQ(store.readInteger("common", "tongue", -1), -1);
        EXPECT_EQ(store.readString("common", "MainForm", ""), "");
        // A missing name returns its default without any report, unlike an unreadable one.
        EXPECT_EQ(store.readInteger("common", "other", 3), 3);  // the rest of the file still reads
    }
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Ungültiger Datentyp für 'player'", "Ungültiger Datentyp für 'sound'",
                        "Ungültiger Datentyp für 'tongue'", "Ungültiger Datentyp für 'MainForm'"}));
    // Nothing else counts as damage, and the file is left alone.
    EXPECT_EQ(store.takeDamageNotice(false), std::nullopt);
    // Other failures are told every time.
    store.reportError("disk full");
    store.reportError("disk full");
    // Four unreadable-value reports plus two identical disk-full reports make six, so reportError
    // does not drop repeats.
    EXPECT_EQ(told.size(), 6u);

    // Read together, the values that cannot be read are told in one message, once.
    putFile("[common]\nhsa0=\"x\nhsa1=ok\nhsa2=\"y\n");
    told.clear();
    // readStrings joins the unreadable values of one call into a single newline-separated message.
    // The second round adds nothing because both were already told.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(store.readStrings("common", {"hsa0", "hsa1", "hsa2", "hsa3"}, "-"),
                  (std::vector<std::string>{"-", "ok", "-", "-"}));
    }
    EXPECT_EQ(told, std::vector<std::string>{"Ungültiger Datentyp für 'hsa0'\n"
                                             "Ungültiger Datentyp für 'hsa2'"});
    // Repeated messages are told once within one message too.
    told.clear();
    // Repeats are dropped within the first call and across calls: the second call tells nothing
    // new and the empty list tells nothing, leaving one two-line message.
    store.reportUnreadable({"'' is not a valid integer value", "'x' is not a valid integer value",
                            "'' is not a valid integer value"});
    store.reportUnreadable({"'' is not a valid integer value", "'x' is not a valid integer value"});
    store.reportUnreadable({});
    EXPECT_EQ(told, std::vector<std::string>{"'' is not a valid integer value\n"
                                             "'x' is not a valid integer value"});
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder standing at the file path cannot be read. Reads give defaults, and the write throws
    // instead of replacing the folder, so its "keep" entry survives.
    ASSERT_TRUE(QDir().mkpath(path()));  // a folder where the file should be
    ASSERT_TRUE(QFile(path() + "/keep").open(QIODevice::WriteOnly));
    SettingsStore store(path());
    EXPECT_EQ(store.readInteger("common", "tongue", -1), -1);
    EXPECT_THROW(store.writeInteger("common", "tongue", 1), SettingsError);
    EXPECT_TRUE(QFile::exists(path() + "/keep"));
}

TEST_F(SettingsStoreTest, AFileThatIsNoTextReadsDefaultsIsReportedOnceAndKeptAside) {
    // Twenty-two bytes: valid lines followed by NUL and control bytes. A NUL makes the whole file
    // count as no text, so even tongue=1 reads as the default.
    const std::string damaged = std::string("[common]\ntongue=1\n\0\0\x01\x02", 22);
    putFile(damaged);
    SettingsStore store(path());
    EXPECT_EQ(store.readInteger("common", "tongue", -1), -1);
    store.deleteValue("common", "tongue");  // deleting never writes over it
    EXPECT_EQ(fileText(), damaged);

    // The notice contains the file path, and it can be taken only once.
    const auto notice = store.takeDamageNotice(true);
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find(path().toStdString()), std::string::npos);
    EXPECT_NE(notice->find("beschädigt"), std::string::npos);
    EXPECT_EQ(store.takeDamageNotice(true), std::nullopt);

    // The first write after damage replaces the file with only the new value and keeps the old
    // bytes unchanged in a copy named V1.ini.damaged-*.
    store.writeBool("common", "sound", false);
    EXPECT_EQ(fileText(), "[common]\nsound=0\n");
    const QStringList kept = QDir(dir_.path() + "/Morvane/Plendor")
                                 .entryList(QStringList{"V1.ini.damaged-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile copy(dir_.path() + "/Morvane/Plendor/" + kept[0]);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll().toStdString(), damaged);

    // A second damaged file in the same second gets a name of its own.
    putFile("\xFF\xFF");
    // Two more damaged contents, written moments apart, each get a copy of their own, giving three
    // in total. A second copy made in the same second therefore does not replace the first.
    store.writeBool("common", "sound", true);
    putFile("\xFE\xFE");
    store.writeBool("common", "sound", true);
    EXPECT_EQ(QDir(dir_.path() + "/Morvane/Plendor")
                  .entryList(QStringList{"V1.ini.damaged-*"}, QDir::Files)
                  .size(),
              3);
    // The notice was already taken, so later damage found in the same run gives none.
    EXPECT_EQ(store.takeDamageNotice(false), std::nullopt);  // once per run
}

TEST_F(SettingsStoreTest, LinesThatCannotBeReadAreSkippedToldOnceAndKeptByWrites) {
    // A valid quoted value of 30 x's, which must decode to its bare characters while the
    // unreadable lines around it are skipped.
    const std::string hsb0 = "\"" + std::string(30, 'x') + "\"";
    const std::string text =
        "; my notes\n[common]\ntongue=1\nplayer=J\xF6rg\nsou\nhsb0=" + hsb0 + "\nrabbit=0\n";
    putFile(text);
    SettingsStore store(path());
    EXPECT_EQ(store.readInteger("common", "tongue", -1), 1);
    EXPECT_EQ(store.readString("common", "player", "Mr.Brain"), "Mr.Brain");
    EXPECT_EQ(store.readString("common", "hsb0", ""), std::string(30, 'x'));
    EXPECT_FALSE(store.readBool("common", "rabbit", true));

    const auto notice = store.takeDamageNotice(false);
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find(path().toStdString()), std::string::npos);
    EXPECT_NE(notice->find("(line 4, 5)"), std::string::npos) << *notice;
    EXPECT_EQ(store.takeDamageNotice(false), std::nullopt);

    // What the close writes leaves every line of the file as it was.
    store.writeBool("common", "sound", true);
    // tongue is changed in place and sound is appended after the readable lines. The unreadable
    // lines stay byte for byte, and no damaged copy is made because the file still parses.
    store.writeInteger("common", "tongue", 0);
    store.deleteValue("common", "MainFormColor");
    EXPECT_EQ(fileText(), "; my notes\n[common]\ntongue=0\nplayer=J\xF6rg\nsou\nhsb0=" + hsb0 +
                              "\nrabbit=0\nsound=1\n");
    EXPECT_TRUE(folderEntries().filter("damaged").isEmpty());
    EXPECT_EQ(store.takeDamageNotice(false), std::nullopt);
    // Many such lines: the notice names the first few.
    std::string many = "[common]\n";
    for (int k = 0; k < 12; ++k)
        many += "junk\n";
    putFile(many);
    SettingsStore other(path());
    EXPECT_EQ(other.readInteger("common", "tongue", -1), -1);
    const auto manyNotice = other.takeDamageNotice(true);
    ASSERT_TRUE(manyNotice);
    EXPECT_NE(manyNotice->find("(Zeile 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, …)"), std::string::npos)
        << *manyNotice;
}

// A store whose final rename fails, as when the machine stops between writing and renaming.
class FailingCommitStore : public SettingsStore {
public:
    using SettingsStore::SettingsStore;

protected:
    // Flushes the temporary file but reports failure without renaming it, imitating a stop between
    // the write and the rename.
    bool commit(QSaveFile& file) override {
        file.flush();  // the temporary file is complete; the rename never happens
        return false;
    }
};

// After the failed commit the old text remains, and the folder holds only V1.ini, so the unrenamed
// temporary file was removed.
TEST_F(SettingsStoreTest, AnInterruptedWriteLeavesTheOldFileIntact) {
    putFile("[common]\ntongue=1\n");
    FailingCommitStore failing(path());
    EXPECT_THROW(failing.writeInteger("common", "tongue", 0), SettingsError);
    EXPECT_EQ(fileText(), "[common]\ntongue=1\n");
    EXPECT_EQ(folderEntries(), QStringList{"V1.ini"});  // no temporary file left behind

    // A temporary file left by a crashed copy of the game disturbs neither reads nor writes.
    QFile leftover(dir_.path() + "/Morvane/Plendor/V1.ini.AbCdEf");
    // A half-written file whose name starts with V1.ini. Reads ignore it, and a later write still
    // replaces V1.ini in full.
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("[common]\ntongue=");
    leftover.close();
    SettingsStore store(path());
    EXPECT_EQ(store.readInteger("common", "tongue", -1), 1);
    store.writeInteger("common", "tongue", 0);
    EXPECT_EQ(fileText(), "[common]\ntongue=0\n");
}

TEST_F(SettingsStoreTest, SeveralStringsAreWrittenTogetherOrNotAtAll) {
    putFile("[common]\nhsa0=old\nplayer=Ann\n");
    const std::vector<std::pair<std::string, std::string>> values = {
        {"player", "Bob, the 2nd"}, {"hsa0", " 512,A "}, {"hsa1", ""}};
    // writeStrings under a failing commit must leave the old content untouched; with a normal
    // store all three values land, including leading blanks, a comma and an empty value.
    FailingCommitStore failing(path());
    EXPECT_THROW(failing.writeStrings("common", values), SettingsError);
    EXPECT_EQ(fileText(), "[common]\nhsa0=old\nplayer=Ann\n");

    SettingsStore store(path());
    store.writeStrings("common", values);
    EXPECT_EQ(store.readString("common", "player", "-"), "Bob, the 2nd");
    EXPECT_EQ(store.readString("common", "hsa0", "-"), " 512,A ");
    EXPECT_EQ(store.readString("common", "hsa1", "-"), "");

    // A name the file cannot hold refuses the whole batch before anything is written.
    EXPECT_THROW(store.writeStrings("common", {{"hsa2", "x"}, {"bad=name", "y"}}), SettingsError);
    // The whole batch was refused before writing, so hsa2, which came before the bad name, is
    // absent as well.
    EXPECT_EQ(store.readString("common", "hsa2", "-"), "-");
}

TEST_F(SettingsStoreTest, AProcessKilledWhileWritingNeverLeavesAPartialFile) {
    const std::string filler(20000, 'x');
    SettingsStore store(path());
    store.writeString("common", "filler", filler);
    for (int round = 1; round <= 10; ++round) {
        const int32_t base = round * 1000000;
        // The child writes increasing counters forever and never returns from its loop; only
        // SIGKILL ends it.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore writer(path());
            for (int32_t i = base;; ++i)
                writer.writeInteger("common", "counter", i);
        }
        // Every look at the file while the child rewrites it finds a whole file. A child killed
        // while taking the lock leaves a stale lock the next one waits out.
        bool started = false;
        // Polls roughly every millisecond, up to 15000 times, checking on each pass that the file
        // parses and holds the whole filler. The poll stops once this round's child has written a
        // counter at or above base.
        for (int tries = 0; tries < 15000 && !started; ++tries) {
            const auto doc = SettingsDocument::parse(fileText());
            ASSERT_TRUE(doc && doc->find("common", "filler") == filler);
            // A missing counter gives nullopt, and nullopt compared with a number is always
            // smaller, so a missing value counts as not started.
            started = ParseDecimalInt32(doc->find("common", "counter").value_or("")) >= base;
            if (!started)
                usleep(1000);
        }
        // The kill delay grows by 1.5 ms per round so that the kills land at different points of a
        // rewrite.
        usleep(static_cast<useconds_t>(round * 1500));
        kill(child, SIGKILL);
        // Reaping the child before inspecting guarantees it has stopped writing.
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(started) << "round " << round;
        const auto doc = SettingsDocument::parse(fileText());
        ASSERT_TRUE(doc) << "round " << round;
        EXPECT_EQ(doc->find("common", "filler"), filler);
        // After the kill the file still parses and holds a counter of at least base, so the last
        // completed write survived.
        EXPECT_GE(ParseDecimalInt32(doc->find("common", "counter").value_or("")), base);
    }
}

// Two stores on one path alternate writes, odd indices going to the second. Each write rereads the
// file, so neither store drops the other's values.
TEST_F(SettingsStoreTest, TwoStoresWritingInTurnLoseNoValue) {
    SettingsStore first(path());
    SettingsStore second(path());
    for (int i = 0; i < 15; ++i) {
        (i % 2 ? second : first).writeString("common", "hsa" + std::to_string(i), "row");
    }
    // An integer written over the string "row" reads back as the text "7", since integers are
    // stored as plain decimal text.
    first.writeInteger("common", "hsa3", 7);
    second.deleteValue("common", "hsa4");
    for (int i = 0; i < 15; ++i) {
        const std::string expected = i == 3 ? "7" : i == 4 ? "<none>" : "row";
        EXPECT_EQ(first.readString("common", "hsa" + std::to_string(i), "<none>"), expected);
    }
}

// Each writer sets its own values; the lock must keep every one of them.
void WriteMany(const QString& path, const std::string& prefix, int count) {
    // Each call opens its own store, so every process or thread works through a separate instance
    // and shares only the file.
    SettingsStore store(path);
    for (int i = 0; i < count; ++i)
        store.writeInteger("common", prefix + std::to_string(i), i);
}

void ExpectAllWritten(const QString& path, const std::vector<std::string>& prefixes, int count) {
    // The default -1 cannot equal any written value from 0 to 39, so a lost value always shows up.
    SettingsStore store(path);
    for (const std::string& prefix : prefixes) {
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(store.readInteger("common", prefix + std::to_string(i), -1), i)
                << prefix << i;
        }
    }
}

TEST_F(SettingsStoreTest, ConcurrentProcessesLoseNothingUnderTheLock) {
    constexpr int kCount = 40;
    const std::vector<std::string> prefixes = {"p", "q", "r"};
    std::vector<pid_t> children;
    for (const std::string& prefix : prefixes) {
        // Three children each write 40 names of their own. A write that read the file before
        // another child's commit and then replaced it would lose that child's values.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteMany(path(), prefix, kCount);
            // _exit ends the child without running gtest teardown or exit handlers, so only the
            // parent reports results.
            _exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child that crashed or was killed fails here even if its values happened to land.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ExpectAllWritten(path(), prefixes, kCount);
}

// The same check with threads in one process, so the lock must also serialise writers that share a
// process.
TEST_F(SettingsStoreTest, ConcurrentThreadsLoseNothingUnderTheLock) {
    constexpr int kCount = 40;
    const std::vector<std::string> prefixes = {"a", "b"};
    std::vector<std::thread> threads;
    for (const std::string& prefix : prefixes)
        threads.emplace_back(WriteMany, path(), prefix, kCount);
    for (std::thread& thread : threads)
        thread.join();
    ExpectAllWritten(path(), prefixes, kCount);
}

// An empty or relative XDG_CONFIG_HOME is ignored in favour of the home folder's .config, exactly
// as when the variable is unset. The saved value is put back at the end.
TEST(SettingsPathTest, FollowsXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const QString home = QDir::homePath();
    qputenv("XDG_CONFIG_HOME", "/some/where");
    EXPECT_EQ(SettingsStore::defaultPath(), "/some/where/Morvane/Plendor/V1.ini");
    for (const char* unusable : {"", "relative/path"}) {
        qputenv("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(SettingsStore::defaultPath(), home + "/.config/Morvane/Plendor/V1.ini");
    }
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsStore::defaultPath(), home + "/.config/Morvane/Plendor/V1.ini");
    qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
}  // namespace plendor
