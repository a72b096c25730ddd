// Cases of hand-damaged settings: the game starts, answers and ends normally, and keeps the data.
#include <unistd.h>
#include <QDir>

#include "tests/e2e/e2ecase.h"

namespace plendor::e2e {

namespace {

using namespace std::chrono_literals;

// Lines a damage must not cost: a hand-written comment and a stored name with umlauts.
const QByteArray kKeptLines = "; my notes\nplayer=Zoë Wälder\n";

// Which path runDamage makes read-only before the start: nothing, the settings file or its folder.
enum class Rights { Normal, ReadOnlyFile, ReadOnlyFolder };
enum class Kept {
    DamagedCopy,    // the unreadable file is kept aside byte for byte
    LinesKept,      // the file is rewritten around the kept lines
    FileUnchanged,  // nothing could be written
};

// Each field is checked in one step. asksLanguage is checked in startPastQuestions, centred right
// after the start, reported after the exit, and kept in checkKept.
struct Damage {
    const char* name;
    QByteArray content;
    Rights rights;
    Kept kept;
    bool asksLanguage;
    bool centred;                  // no usable placement: the window is centred on the screen
    std::optional<bool> reported;  // an error box is shown (unset: either is fine)
};

// 4096 bytes from a fixed formula, identical on every run, so the kept copy can be compared byte
// for byte. For example, k = 300 gives (11100 + 1) & 0xff = 93.
QByteArray binaryGarbage() {
    QByteArray bytes;
    for (int k = 0; k < 4096; ++k) {
        bytes.append(static_cast<char>((k * 37 + k / 256) & 0xff));
    }
    return bytes;
}

// 60000 lines, most of them 36 bytes long, which is over two million bytes. That passes the
// one-million-byte threshold in checkKept, so the check for lost lines applies.
QByteArray hugeFile() {
    QByteArray bytes = "[common]\ntongue=0\n" + kKeptLines;
    for (int k = 0; k < 60000; ++k) {
        bytes += "junk" + QByteArray::number(k) + "=a value that nobody reads\n";
    }
    return bytes;
}

// Valid settings with a placement, used for the read-only cases, so only the write rights are
// damaged and the window is not expected centred.
const QByteArray kPlain = "[common]\ntongue=0\nsound=1\nmusic=0\nrabbit=1\n" + kKeptLines +
                          "MainForm=200,0,1,10,20,650,500\n";

// Only tongue_not_a_number and binary_garbage expect the language question. An unset reported
// accepts either outcome.
std::vector<Damage> damages() {
    return {
        {"binary_garbage", binaryGarbage(), Rights::Normal, Kept::DamagedCopy, true, true, true},
        {"truncated_line", "[common]\ntongue=0\n" + kKeptLines + "sou", Rights::Normal,
         Kept::LinesKept, false, true, true},
        {"unterminated_quote", "[common]\ntongue=0\nsound=\"1\n" + kKeptLines, Rights::Normal,
         Kept::LinesKept, false, true, true},
        {"player_unterminated_quote", "[common]\ntongue=0\nplayer=\"abc\n" + kKeptLines,
         Rights::Normal, Kept::LinesKept, false, true, true},
        {"placement_unterminated_quote", "[common]\ntongue=0\nMainForm=\"200,0,1\n" + kKeptLines,
         Rights::Normal, Kept::LinesKept, false, true, true},
        {"huge_file", hugeFile(), Rights::Normal, Kept::LinesKept, false, true, false},
        {"tongue_not_a_number", "[common]\ntongue=abc\n" + kKeptLines, Rights::Normal,
         Kept::LinesKept, true, true, false},
        {"placement_not_numbers", "[common]\ntongue=0\nMainForm=200,0,1,x,y,z,w\n" + kKeptLines,
         Rights::Normal, Kept::LinesKept, false, true, std::nullopt},
        {"read_only_file", kPlain, Rights::ReadOnlyFile, Kept::FileUnchanged, false, false, true},
        {"read_only_folder", kPlain, Rights::ReadOnlyFolder, Kept::FileUnchanged, false, false,
         true},
    };
}

// Under root, file modes alone do not stop writes. This only probes whether setpriv can drop the
// override right, by running true through it, and skips the case if it cannot.
void requireFileRightsBind() {
    if (geteuid() != 0) {
        return;
    }
    try {
        runTool("setpriv", {"--bounding-set=-dac_override", "--", "true"});
    } catch (const Failure&) {
        throw Skipped("running as root and setpriv cannot drop the right to write anywhere");
    }
}

// Brings the game up past its error boxes and, if asked, the language question.
XWindow startPastQuestions(CaseContext& c, GameRun& game, const Damage& d) {
    game.start(d.rights != Rights::Normal);
    XWindow main = game.waitForMainWindow();
    bool languageAsked = false;
    // The window shows five sticks and no dialog is left: the game is up and answers.
    const FieldView field(main.rect);
    // Polls every 300 ms for up to 60 s. Each round clears error boxes and answers any language
    // question, then returns false so the board is read again in the next round.
    check(waitUntil(
              [&] {
                  check(game.running(), "the game ended at start; see " + game.log());
                  game.dismissErrorBoxes();
                  if (game.languageDialog()) {
                      languageAsked = true;
                      game.chooseLanguage(false);
                      return false;
                  }
                  return stickCount(field.read(c.x.screenshot())) == 5;
              },
              60s, 300ms),
          "the game did not come up");
    // An exact match, so a question asked when none was expected also fails.
    check(languageAsked == d.asksLanguage,
          languageAsked ? "the language was asked although it was readable"
                        : "the language was not asked although it could not be read");
    return main;
}

void checkKept(const Damage& d, GameRun& game) {
    const QByteArray now = readFile(game.settingsFile());
    // A read-only case compares the whole file with what was written and returns before the tongue
    // check.
    if (d.kept == Kept::FileUnchanged) {
        check(now == d.content, "the settings file was changed although it cannot be written");
        return;
    }
    if (d.kept == Kept::DamagedCopy) {
        // Exactly one copy matching the pattern must exist next to the settings file.
        const QStringList copies =
            QDir(game.settingsFolder()).entryList({"V1.ini.damaged-*"}, QDir::Files);
        check(copies.size() == 1, "the damaged file was not kept aside: " +
                                      QDir(game.settingsFolder()).entryList().join(", "));
        check(readFile(game.settingsFolder() + "/" + copies[0]) == d.content,
              "the copy of the damaged file differs from it");
    } else {
        check(now.contains(kKeptLines), "values of the file were lost:\n" + now.left(400));
        // Only the huge file exceeds the limit. It may shrink by at most 100 bytes.
        if (d.content.size() > 1000000) {
            check(now.size() >= d.content.size() - 100, "the large file lost lines");
        }
    }
    // Every writable case must end with tongue stored as 0.
    checkSetting(game, "tongue", "0", "English was chosen or stored");
}

void runDamage(CaseContext& c, const Damage& d) {
    GameRun game = c.run();
    // The file is written before the rights are taken away, so it exists when it is locked.
    writeFile(game.settingsFile(), d.content);
    if (d.rights != Rights::Normal) {
        requireFileRightsBind();
    }
    const QString locked =
        d.rights == Rights::ReadOnlyFolder ? game.settingsFolder() : game.settingsFile();
    // The Restore destructor puts the saved rights back on every exit, including when a failed
    // check throws, so no file or folder is left read-only.
    const QFile::Permissions before = QFile::permissions(locked);
    if (d.rights != Rights::Normal) {
        // Read and execute for everyone and no write bits. A folder needs execute to be entered.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    struct Restore {
        QString path;
        QFile::Permissions rights;
        ~Restore() { QFile::setPermissions(path, rights); }
    } restore{locked, before};

    const XWindow main = startPastQuestions(c, game, d);
    // The centre uses integer halving: a screen 1920 wide with a window 650 wide expects x = 635.
    if (d.centred) {
        const QSize screen = c.x.screenSize();
        check(main.rect.topLeft() == QPoint((screen.width() - main.rect.width()) / 2,
                                            (screen.height() - main.rect.height()) / 2),
              "the window is not centred although no placement could be read");
    }
    // Half a second of waiting, so that a crash shortly after the start is caught.
    sleepFor(500ms);
    check(game.running(), "the game ended after start; see " + game.log());
    game.answer(game.askToClose(), Answer::Yes);
    check(game.waitForExit() == 0, "the game did not exit with 0; see " + game.log());
    // An unset expectation skips this check.
    if (d.reported) {
        check((game.errorBoxes() > 0) == *d.reported,
              *d.reported ? "the damage was not reported" : "an error box was shown");
    }
    checkKept(d, game);
}

}  // namespace

std::vector<CaseEntry> damagedCases() {
    std::vector<CaseEntry> cases;
    for (const Damage& d : damages()) {
        // The lambda holds its own copy of the Damage, so the entry outlives the vector returned
        // by damages().
        cases.push_back({QString("damaged_") + d.name, [d](CaseContext& c) { runDamage(c, d); }});
    }
    return cases;
}

}  // namespace plendor::e2e
