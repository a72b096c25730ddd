// plendor_e2e: runs one end-to-end case of the built game on the current X display.
// Usage: plendor_e2e CASE GAME_BINARY WORK_DIR ARTIFACT_DIR; exit 0 passed, 1 failed, 77 skipped.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "tests/e2e/e2ecase.h"

namespace plendor::e2e {

namespace {

using namespace std::chrono_literals;

// The exit code the usage line names for a skipped case.
constexpr int kSkipped = 77;

// Session cases come first, then the others in the order listed. main runs the first entry whose
// name matches, so a name repeated in a later list would never run.
std::vector<CaseEntry> allCases() {
    std::vector<CaseEntry> cases = sessionCases();
    for (auto more : {playCases(), damagedCases(), keyboardCases(), wholeGameCases()}) {
        cases.insert(cases.end(), more.begin(), more.end());
    }
    return cases;
}

// The X server may still be coming up when the case starts on a loaded machine.
bool displayAnswers() {
    // Polls every 200 ms for up to 30 s. A Failure thrown by runTool only means the display did
    // not answer yet, so it yields false instead of ending the case.
    return waitUntil(
        [] {
            try {
                runTool("xdotool", {"getdisplaygeometry"});
                return true;
            } catch (const Failure&) {
                return false;
            }
        },
        30s, 200ms);
}

// Saves the recent screenshots and one fresh one as failure-1.png, failure-2.png and so on, in
// order. For example, three recent shots plus a fresh one give failure-1 to failure-4. If the
// fresh screenshot throws, only the earlier ones are saved.
void keepFailureScreenshots(CaseContext& c) {
    std::vector<QImage> shots = c.x.recentScreenshots();
    try {
        shots.push_back(c.x.screenshot());
    } catch (const Failure&) {
        // The display may be gone; what was taken before still tells the story.
    }
    for (size_t i = 0; i < shots.size(); ++i) {
        shots[i].save(QString("%1/failure-%2.png").arg(c.artifactDir).arg(i + 1));
    }
}

}  // namespace

void CaseContext::saveScreenshot(const QString& fileName) {
    x.screenshot().save(artifactDir + "/" + fileName);
}

// Lines before any section header go under the empty section name. A line without '=' gives
// left(-1), the whole line, as name and a null value. For example "a=b=c" gives ("a", "b=c"),
// since only the first '=' splits.
SettingsLines readSettings(const QString& file) {
    SettingsLines lines;
    QString section;
    for (const QByteArray& raw : readFile(file).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty()) {
            continue;
        }
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
            // Registers the section even when no line follows. closeQuestion counts sections with
            // lines.size(), so a bare header still counts.
            lines[section];
        } else {
            const int eq = line.indexOf('=');
            lines[section].emplace_back(line.left(eq), eq < 0 ? QString() : line.mid(eq + 1));
        }
    }
    return lines;
}

namespace {

// Returns the first value of that name in section "common", or a null QString when the name or
// section is missing. checkSetting then fails unless an empty value was expected.
QString settingValue(const QString& file, const QString& name) {
    SettingsLines lines = readSettings(file);
    for (const auto& [key, value] : lines["common"]) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

}  // namespace

void checkSetting(const GameRun& game, const QString& name, const QString& expected,
                  const QString& why) {
    const QString value = settingValue(game.settingsFile(), name);
    check(value == expected, why + ", but the settings say " + name + "=" + value);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // Parent folders are created first, so a settings file can be written before the game ever
    // made its folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    check(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size(),
          "could not write " + path);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A missing file fails the case through check instead of reading as empty, and so does
    // readSettings on it.
    check(f.open(QIODevice::ReadOnly), "could not read " + path);
    return f.readAll();
}

// The board counts as stable only when two reads 200 ms apart are equal and show five sticks. last
// starts as an empty board, so the first read can never pass. waitUntil's result is not used;
// stable carries it to the check.
Board waitForBoard(CaseContext& c, const FieldView& field) {
    Board last{};
    bool stable = false;
    waitUntil(
        [&] {
            const Board now = field.read(c.x.screenshot());
            stable = stickCount(now) == 5 && now == last;
            last = now;
            return stable;
        },
        30s, 200ms);
    check(stable, "the board does not show five sticks; last read:" + boardText(last));
    return last;
}

void waitForBoardEqual(CaseContext& c, const FieldView& field, const Board& expected,
                       const QString& what) {
    Board now{};
    const bool equal =
        waitUntil([&] { return (now = field.read(c.x.screenshot())) == expected; }, 15s, 150ms);
    check(equal, what + ": expected the board" + boardText(expected) + "\nbut the screen shows" +
                     boardText(now));
}

// The pointer moves in six equal steps with the button held. For example, start (100,100) and
// target (160,40) put step 3 at (130,70).
void dragStick(CaseContext& c, const FieldView& field, StickPlace from, QPoint target) {
    const QPoint start = field.placeCentre(from);
    c.x.press(start);
    for (int k = 1; k <= 6; ++k) {
        c.x.moveTo(start + (target - start) * k / 6);
    }
    Board inHand{};
    // The stick's place must read 0 while the button is still down, that is, the stick is in hand
    // before the release at the target.
    check(waitUntil(
              [&] {
                  inHand = field.read(c.x.screenshot());
                  return inHand[from.column][from.row] == 0;
              },
              10s),
          "the pressed stick stayed on its place while dragged:" + boardText(inHand));
    c.x.release(target);
}

}  // namespace plendor::e2e

// Exit code 2 means a wrong argument count or an unknown case name.
int main(int argc, char** argv) {
    using namespace plendor::e2e;
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s CASE GAME_BINARY WORK_DIR ARTIFACT_DIR\n", argv[0]);
        return 2;
    }
    const QString name = argv[1];
    CaseContext c{XSession(), argv[2], argv[3], argv[4]};
    // Both folders are wiped and recreated, so every case starts without settings or artifacts
    // from an earlier run.
    for (const QString& dir : {c.workDir, c.artifactDir}) {
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
    }
    for (const CaseEntry& entry : allCases()) {
        if (name != entry.name) {
            continue;
        }
        try {
            // This check sits inside the try, so a silent display is reported as a failed case and
            // a screenshot is attempted.
            check(displayAnswers(), "the X display does not answer");
            entry.run(c);
            std::printf("%s: passed\n", qPrintable(entry.name));
            return 0;
        } catch (const Skipped& e) {
            std::printf("%s: skipped: %s\n", qPrintable(entry.name), e.what());
            return kSkipped;
        } catch (const std::exception& e) {
            keepFailureScreenshots(c);
            std::printf("%s: FAILED: %s\nScreenshots and the game's output: %s\n",
                        qPrintable(entry.name), e.what(), qPrintable(c.artifactDir));
            return 1;
        }
    }
    std::fprintf(stderr, "unknown case %s\n", argv[1]);
    return 2;
}
