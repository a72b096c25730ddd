// What every end-to-end case gets: the display, the game's path, its folders and shared checks.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "tests/e2e/boardview.h"
#include "tests/e2e/gamerun.h"
#include "tests/e2e/xsession.h"

namespace plendor::e2e {

// A case that cannot run here; the reason is printed and the test counts as skipped.
class Skipped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// English, normal rules (a miss does not end the game), no music.
inline constexpr char kNormalRulesSettings[] = "[common]\ntongue=0\nsound=1\nmusic=0\nrabbit=0\n";

struct CaseContext {
    XSession x;
    QString gameBinary;
    QString workDir;
    QString artifactDir;

    // A game run in a folder of the case's own; the same name gives the same settings.
    GameRun run(const QString& name = "run") {
        return GameRun(x, gameBinary, workDir + "/" + name);
    }
    void saveScreenshot(const QString& fileName);
};

// The settings file's lines by section, in file order: ("name", "value") pairs.
using SettingsLines = std::map<QString, std::vector<std::pair<QString, QString>>>;
SettingsLines readSettings(const QString& file);
// Checks a value of section "common" after a run; why says where the expected value comes from.
void checkSetting(const GameRun& game, const QString& name, const QString& expected,
                  const QString& why);
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Waits until the board on screen shows five sticks and stays so; the board.
Board waitForBoard(CaseContext& c, const FieldView& field);
// Waits until the board on screen equals the expected one.
void waitForBoardEqual(CaseContext& c, const FieldView& field, const Board& expected,
                       const QString& what);

// Presses on the stick, moves to the target and checks that the stick left its place meanwhile;
// the release happens at the target.
void dragStick(CaseContext& c, const FieldView& field, StickPlace from, QPoint target);

struct CaseEntry {
    QString name;
    std::function<void(CaseContext&)> run;
};
std::vector<CaseEntry> sessionCases();
std::vector<CaseEntry> playCases();
std::vector<CaseEntry> damagedCases();
std::vector<CaseEntry> keyboardCases();
std::vector<CaseEntry> wholeGameCases();

}  // namespace plendor::e2e
