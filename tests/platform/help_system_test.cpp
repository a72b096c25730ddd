// Tests of THookHelpSystem and THelpWindow: topics, messages, window handling, diagnostic log.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "platform/helpsystem.h"
#include "platform/helpwindow.h"

using plendor::THelpWindow;
using plendor::THookHelpSystem;

namespace {

// An argument list holding only the program name, so the diagnostic log stays off, as the "plain
// start" row of debugSwitch shows.
const QStringList kNoDebug{"plendor"};

// PLENDOR_SOURCE_DIR must name the root of the source tree, or this path has no folder in front of
// "/help/plen.chm".
QString committedHelpFile() {
    return qEnvironmentVariable("PLENDOR_SOURCE_DIR") + QStringLiteral("/help/plen.chm");
}

// A program folder of its own holding a copy of the committed help file.
struct ProgramDir {
    QTemporaryDir dir;
    // Each test copies the file into a fresh temporary folder because the help layer keeps its log
    // beside the help file, as debugSwitch expects, so runs never write into the source tree.
    ProgramDir() { QFile::copy(committedHelpFile(), helpFile()); }
    QString helpFile() const { return dir.filePath("plen.chm"); }
};

// Counts only visible THelpWindow top-level widgets: a closed window that still exists is not
// counted, and each comparison adds 0 or 1.
int helpWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<THelpWindow*>(widget) != nullptr && widget->isVisible();
    }
    return count;
}

// Finds a tool button by its exact label, and the labels are in the language of the page shown;
// gives nullptr when no label matches.
QToolButton* button(THelpWindow* window, const QString& text) {
    for (QToolButton* b : window->findChildren<QToolButton*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

// A missing file gives no lines; SkipEmptyParts drops the empty piece after the final newline.
QStringList logLines(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Sets an environment variable for one test; an empty value unsets it.
class ScopedEnv {
public:
    // Records whether the variable was set and what it held before changing it, so the destructor
    // can put that state back.
    ScopedEnv(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        set(value.toUtf8());
    }
    // A variable that was unset before stays unset afterwards, because an empty value means unset.
    ~ScopedEnv() { set(had_ ? old_ : QByteArray()); }
    // Copying is barred because each copy would restore the variable again when destroyed.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const QByteArray& value) {
        if (value.isEmpty()) {
            qunsetenv(name_);
        } else {
            qputenv(name_, value);
        }
    }
    const char* name_;
    bool had_;
    QByteArray old_;
};

// An installed game: a program folder where the log cannot go, a home and a state folder of the
// player's own, and a temporary folder and a program folder that every user can write, each
// holding a file of the log's name that is somebody else's.
struct Elsewhere {
    // The folders are declared before the ScopedEnv members, so they exist when HOME and TMPDIR
    // are pointed at them; destruction runs in reverse, so the variables are restored before the
    // folders go.
    QTemporaryDir place, home, state, temp;
    ScopedEnv homeVar{"HOME", home.path()};
    ScopedEnv tempVar{"TMPDIR", temp.path()};
    // Held by pointer so a test can decide after construction whether to set XDG_STATE_HOME; while
    // null, the variable stays as the test run found it.
    std::unique_ptr<ScopedEnv> stateVar;
    QStringList planted;

    Elsewhere() {
        // Creates an empty file where a program folder would be, for the "folder is a file" row.
        QFile blocker(place.filePath("plendor-binary"));
        blocker.open(QIODevice::WriteOnly);
        QDir(place.path()).mkdir("shared");
        // 0x7777 sets every read, write and execute flag of Qt's permission set, so group and
        // others can write into "shared".
        QFile::setPermissions(place.filePath("shared"), QFileDevice::Permissions(0x7777));
        // One planted file goes in the temporary folder and one in the writable program folder;
        // sharedFilesUntouched later shows the help layer wrote neither.
        plant(temp.filePath("HHDebug.txt"));
        plant(place.filePath("shared/HHDebug.txt"));
    }
    void setStateHome(const QString& path) {
        // An empty path unsets XDG_STATE_HOME through ScopedEnv, so the log has to fall back to
        // HOME.
        stateVar = std::make_unique<ScopedEnv>("XDG_STATE_HOME", path);
    }
    QString programFolder(const QString& name) const { return place.filePath(name); }
    void plant(const QString& path) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("somebody else's file\n");
        planted << path;
    }
    // True only if each planted file still holds exactly its original line; a removed or rewritten
    // file makes it false.
    bool sharedFilesUntouched() const {
        for (const QString& path : planted) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != "somebody else's file\n") {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

class HelpSystemTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row: a window left visible by an earlier test
    // would upset the counts and activation checks below.
    void init() { QVERIFY(helpWindowCount() == 0); }

    void contextsShowTheirTopics_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        // The title uses a plain hyphen and the heading an en dash, so the title and the page text
        // are checked separately.
        QTest::newRow("German") << 1 << "/regeln.htm"
                                << "Plendor - Spielregeln"
                                << "Plendor – Spielregeln";
        QTest::newRow("English") << 2 << "/rules.htm"
                                 << "Plendor - Rules"
                                 << "Plendor – Rules";
    }
    void contextsShowTheirTopics() {
        QFETCH(int, context);
        QFETCH(QString, topic);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        ProgramDir program;
        THookHelpSystem help(program.helpFile(), kNoDebug);
        // window() is checked for null only after this first request, which creates and shows the
        // window.
        help.ShowContext(context);
        THelpWindow* window = help.window();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->currentTopic(), topic);
        QCOMPARE(window->windowTitle(), title);
        // The umlauts of the German page survive, so the page was read as UTF-8.
        QVERIFY(window->browser()->toPlainText().contains(heading));
        QVERIFY(window->browser()->toPlainText().contains(context == 1 ? "Hölzchen" : "sticks"));
    }

    // Pictures come out of the help file; nothing is read from disk through a page.
    void picturesComeFromTheHelpFileOnly() {
        ProgramDir program;
        THookHelpSystem help(program.helpFile(), kNoDebug);
        help.ShowContext(2);
        QTextBrowser* browser = help.window()->browser();
        // The page is shown at chm:/rules.htm, so a relative picture path resolves into the chm:
        // scheme that reads from the help file.
        const QUrl picture = browser->source().resolved(QUrl("img/board.png"));
        QCOMPARE(picture.toString(), QString("chm:/img/board.png"));
        const QVariant data = browser->loadResource(QTextDocument::ImageResource, picture);
        QVERIFY(!QImage::fromData(data.toByteArray()).isNull());
        // A picture the help file lacks gives a null resource.
        QVERIFY(browser->loadResource(QTextDocument::ImageResource, QUrl("chm:/img/none.png"))
                    .isNull());
        // A file: URL, even one naming the help file itself, loads nothing, so a page cannot reach
        // the disk.
        QVERIFY(
            browser
                ->loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(program.helpFile()))
                .isNull());
    }

    // Links between the pages, back, forward and home work inside the window.
    void navigation() {
        ProgramDir program;
        THookHelpSystem help(program.helpFile(), kNoDebug);
        help.ShowContext(1);
        THelpWindow* window = help.window();
        QTextBrowser* browser = window->browser();
        // Context 1 is the German page, so the labels are German, and back stays disabled until a
        // link has been followed.
        QVERIFY(!button(window, "Zurück")->isEnabled());
        browser->setSource(browser->source().resolved(QUrl("rules.htm")));
        QCOMPARE(window->currentTopic(), QString("/rules.htm"));
        QCOMPARE(window->windowTitle(), QString("Plendor - Rules"));
        QVERIFY(button(window, "Zurück")->isEnabled());
        button(window, "Zurück")->click();
        QCOMPARE(window->currentTopic(), QString("/regeln.htm"));
        button(window, "Vor")->click();
        QCOMPARE(window->currentTopic(), QString("/rules.htm"));
        // Home goes to the first page shown, the German one, even though the English page was the
        // last one visited.
        button(window, "Anfang")->click();
        QCOMPARE(window->currentTopic(), QString("/regeln.htm"));
        button(window, "Schließen")->click();
        QVERIFY(!window->isVisible());
    }

    // Escape closes the window wherever the keyboard focus is in it; keys the browser uses to
    // scroll leave it open.
    void escapeCloses_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        // Context 0 has no topic, so the window shows a message page, with English labels such as
        // "Close".
        QTest::newRow("escape in the page") << QString() << int(Qt::Key_Escape) << true;
        QTest::newRow("escape on a button") << QString("Close") << int(Qt::Key_Escape) << true;
        // Page down is a scrolling key of the browser and must leave the window open.
        QTest::newRow("page down") << QString() << int(Qt::Key_PageDown) << false;
        // Space on the focused Close button presses it, which closes the window as well.
        QTest::newRow("space on close") << QString("Close") << int(Qt::Key_Space) << true;
    }
    void escapeCloses() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, closes);
        ProgramDir program;
        THookHelpSystem help(program.helpFile(), kNoDebug);
        help.ShowContext(0);
        THelpWindow* window = help.window();
        QWidget* target =
            focus.isEmpty() ? static_cast<QWidget*>(window->browser()) : button(window, focus);
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        QCOMPARE(window->isVisible(), !closes);
    }

    void problemsShowAMessage_data() {
        // "good" copies the committed help file, "missing" writes nothing, and any other value is
        // written as the file's content, so the "empty" row gives an existing file of zero bytes.
        QTest::addColumn<QByteArray>("content");  // "missing" for no file at all
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("wording");
        QTest::newRow("missing, German") << QByteArray("missing") << 1 << "fehlt";
        QTest::newRow("missing, English") << QByteArray("missing") << 2 << "missing";
        QTest::newRow("garbage") << QByteArray("garbage, not a help file") << 2 << "cannot be read";
        QTest::newRow("empty") << QByteArray() << 1 << "nicht lesbar";
        QTest::newRow("unknown context") << QByteArray("good") << 7 << "no topic for context 7";
        QTest::newRow("context 0") << QByteArray("good") << 0 << "no topic for context 0";
        QTest::newRow("negative context") << QByteArray("good") << -1 << "context -1";
    }
    void problemsShowAMessage() {
        QFETCH(QByteArray, content);
        QFETCH(int, context);
        QFETCH(QString, wording);
        QTemporaryDir dir;
        const QString helpFile = dir.filePath("plen.chm");
        if (content == "good") {
            QVERIFY(QFile::copy(committedHelpFile(), helpFile));
        } else if (content != "missing") {
            QFile file(helpFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        THookHelpSystem help(helpFile, kNoDebug);
        // Every problem still shows the window, with no current topic and a message holding the
        // wording, the file's path and the context number.
        help.ShowContext(context);
        THelpWindow* window = help.window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->currentTopic(), QString());
        const QString text = window->browser()->toPlainText();
        QVERIFY2(text.contains(wording), qPrintable(text));
        QVERIFY2(text.contains(helpFile), qPrintable(text));
        QVERIFY2(text.contains(QString::number(context)), qPrintable(text));
        // Labels follow the context: German for context 1, English for the rest; home stays
        // disabled because no topic was shown.
        QVERIFY(!button(window, context == 1 ? "Anfang" : "Home")->isEnabled());
    }

    // The file is opened at every request: a message goes once the file is there, and a page
    // shown before a message is shown again rather than left behind it.
    void recoversWhenTheFileComesBack() {
        QTemporaryDir dir;
        const QString helpFile = dir.filePath("plen.chm");
        THookHelpSystem help(helpFile, kNoDebug);
        // First request, with no file present: a message says it is missing.
        help.ShowContext(2);
        QVERIFY(help.window()->browser()->toPlainText().contains("missing"));
        // Once the file is copied in, the next request must show the page, which shows the file is
        // opened again for each request.
        QVERIFY(QFile::copy(committedHelpFile(), helpFile));
        help.ShowContext(2);
        QCOMPARE(help.window()->currentTopic(), QString("/rules.htm"));
        // Removing the file again must replace the page with a message and clear the topic.
        QVERIFY(QFile::remove(helpFile));
        help.ShowContext(2);
        QCOMPARE(help.window()->currentTopic(), QString());
        QVERIFY(QFile::copy(committedHelpFile(), helpFile));
        help.ShowContext(2);
        QCOMPARE(help.window()->currentTopic(), QString("/rules.htm"));
        QVERIFY(help.window()->browser()->toPlainText().contains("Plendor – Rules"));
    }

    // One window, reused, brought back when closed or minimised, and to the front when asked.
    void secondRequestReusesAndRaisesTheWindow() {
        ProgramDir program;
        THookHelpSystem help(program.helpFile(), kNoDebug);
        help.ShowContext(1);
        THelpWindow* window = help.window();
        // A second window is made active so that the raise can be seen; activation goes through
        // the window system, so QTRY_COMPARE polls until it happens.
        QWidget game;
        game.show();
        game.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &game);

        help.ShowContext(2);
        // The same window object answers the second request, and it is the only visible one.
        QCOMPARE(help.window(), window);
        QCOMPARE(helpWindowCount(), 1);
        QCOMPARE(window->currentTopic(), QString("/rules.htm"));
        QTRY_COMPARE(QApplication::activeWindow(), window);

        // close() only hides the window; the next request shows the same object again.
        window->close();
        QVERIFY(!window->isVisible());
        help.ShowContext(1);
        QCOMPARE(help.window(), window);
        QVERIFY(window->isVisible());

        // A minimised window is restored by the next request.
        window->showMinimized();
        help.ShowContext(1);
        QVERIFY(!window->isMinimized());
    }

    // The help window lives beside the game: its own top-level window, not modal, and not
    // one that keeps the program running after the game window has closed.
    void windowStandsBesideTheGame() {
        ProgramDir program;
        THookHelpSystem help(program.helpFile(), kNoDebug);
        help.ShowContext(2);
        THelpWindow* window = help.window();
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->windowModality(), Qt::NonModal);
        // With WA_QuitOnClose off, the help window is not one that keeps the program running after
        // the game window has closed.
        QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    }

    void destroyingTheHelpClosesItsWindow() {
        ProgramDir program;
        // QPointer becomes null once its widget is deleted, so it shows whether destroying the
        // help system deleted the window.
        QPointer<THelpWindow> window;
        {
            THookHelpSystem help(program.helpFile(), kNoDebug);
            help.ShowContext(1);
            window = help.window();
            QVERIFY(window->isVisible());
            QCOMPARE(helpWindowCount(), 1);
        }
        QVERIFY(window.isNull());
        QCOMPARE(helpWindowCount(), 0);
    }

    void quitChangesNothingVisible() {
        ProgramDir program;
        THookHelpSystem help(program.helpFile(), kNoDebug);
        // Quit before any request makes no window.
        help.Quit();
        QCOMPARE(help.window(), nullptr);
        help.ShowContext(2);
        // Quit after a request leaves the window open on its page.
        help.Quit();
        QVERIFY(help.window()->isVisible());
        QCOMPARE(help.window()->currentTopic(), QString("/rules.htm"));
    }

    void debugSwitch_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("debugFile");
        QTest::addColumn<bool>("enabled");
        // The switch counts only after the program name, as -debug or /debug in any case;
        // "--debug" and a bare "debug" do not count, and a debug.debug file in the program folder
        // turns it on without any switch.
        QTest::newRow("plain start") << QStringList{"plendor"} << false << false;
        QTest::newRow("-DEBUG") << QStringList{"plendor", "-DEBUG"} << false << true;
        QTest::newRow("/debug") << QStringList{"plendor", "/debug"} << false << true;
        QTest::newRow("/Debug after others")
            << QStringList{"plendor", "x", "/Debug"} << false << true;
        QTest::newRow("debug.debug") << QStringList{"plendor"} << true << true;
        QTest::newRow("--debug") << QStringList{"plendor", "--debug"} << false << false;
        QTest::newRow("debug") << QStringList{"plendor", "debug"} << false << false;
        QTest::newRow("program name only") << QStringList{"-debug"} << false << false;
    }
    void debugSwitch() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, debugFile);
        QFETCH(bool, enabled);
        ProgramDir program;
        if (debugFile) {
            QFile file(program.dir.filePath("debug.debug"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString log = program.dir.filePath("HHDebug.txt");
        {
            THookHelpSystem help(program.helpFile(), arguments);
            QCOMPARE(help.log().enabled(), enabled);
            // The log's name lies in the program folder even when logging is off.
            QCOMPARE(help.log().fileName(), log);
            help.ShowContext(2);
        }
        // The log is left behind only when logging is on, and in no row may a file named
        // "$_Temp_$.$$$" remain in the folder.
        QCOMPARE(QFile::exists(log), enabled);
        QVERIFY(!QFile::exists(program.dir.filePath("$_Temp_$.$$$")));
    }

    // Every step of the help layer leaves one line: time of day, three blanks, the text.
    void logHasALinePerStep() {
        ProgramDir program;
        const QString log = program.dir.filePath("HHDebug.txt");
        {
            // This earlier line would fail the time-stamp shape checked below, so the check also
            // shows that the old content is gone.
            QFile old(log);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("a line of an earlier run\n");
        }
        {
            THookHelpSystem help(program.helpFile(), {"plendor", "-debug"});
            help.ShowContext(1);
            help.ShowContext(9);
            help.Quit();
        }
        const QStringList lines = logLines(log);
        // "hh:mm:ss" plus three blanks is eleven characters, which mid(11) cuts off to leave the
        // text.
        const QRegularExpression shape("^\\d\\d:\\d\\d:\\d\\d   .+$");
        for (const QString& line : lines) {
            QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
        }
        QStringList texts;
        for (const QString& line : lines) {
            texts.append(line.mid(11));
        }
        const QString file = '"' + program.helpFile() + '"';
        // The first three lines are skipped here, and only the first of them is checked below; the
        // rest shows context 1 returning 1, unknown context 9 returning 0, Quit returning 0 and
        // destruction closing the window.
        QCOMPARE(texts.mid(3), (QStringList{
                                   "THookHelpSystem.Create(" + file + ")",
                                   "THookHelpSystem.HelpHook(HELP_CONTEXT, 1) " + file,
                                   "  THelpWindow.showContext(" + file + ", 1)",
                                   "  returned - 1",
                                   "THookHelpSystem.HelpHook(HELP_CONTEXT, 9) " + file,
                                   "  THelpWindow.showContext(" + file + ", 9)",
                                   "  returned - 0",
                                   "THookHelpSystem.HelpHook(HELP_QUIT, 0)",
                                   "  returned - 0",
                                   "THookHelpSystem.Destroy",
                                   "  help window closed",
                               }));
        QCOMPARE(texts.first(), "HHDebug \"" + log + '"');
    }

    // A log left by an earlier run goes even when this run writes none.
    void oldLogIsRemovedAtStart() {
        ProgramDir program;
        const QString log = program.dir.filePath("HHDebug.txt");
        QFile old(log);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // The constructor removes the old log even with diagnostics off.
        THookHelpSystem help(program.helpFile(), kNoDebug);
        QVERIFY(!QFile::exists(log));
    }

    // Where the program's folder cannot hold the log, or other users could write there, the log
    // goes to the player's own state folder; the shared temporary folder is never used.
    void logFallsBackToTheStateFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("stateHomeSet");
        // "plendor-binary" is a file, "gone/away" does not exist and "shared" can be written by
        // others; the last row unsets XDG_STATE_HOME, so the log goes under HOME's .local/state.
        QTest::newRow("folder is a file") << "plendor-binary" << true;
        QTest::newRow("folder is missing") << "gone/away" << true;
        QTest::newRow("folder others can write") << "shared" << true;
        QTest::newRow("no XDG_STATE_HOME") << "gone/away" << false;
    }
    void logFallsBackToTheStateFolder() {
        QFETCH(QString, folder);
        QFETCH(bool, stateHomeSet);
        Elsewhere elsewhere;
        elsewhere.setStateHome(stateHomeSet ? elsewhere.state.path() : QString());
        const QString helpFile = elsewhere.programFolder(folder) + "/plen.chm";
        // The log goes in the game's own subfolder of XDG_STATE_HOME, or of HOME/.local/state when
        // that variable is unset.
        const QString log =
            stateHomeSet ? elsewhere.state.filePath("Morvane/Plendor/HHDebug.txt")
                         : elsewhere.home.filePath(".local/state/Morvane/Plendor/HHDebug.txt");
        {
            THookHelpSystem help(helpFile, {"plendor", "-debug"});
            QCOMPARE(help.log().fileName(), log);
            help.ShowContext(2);
        }
        const QStringList lines = logLines(log);
        QVERIFY(lines.size() > 5);
        // Either closing line shows that the log ran on until the help system was destroyed.
        QVERIFY(lines.last().endsWith("THookHelpSystem.Destroy") ||
                lines.last().endsWith("help window closed"));
        QVERIFY(lines.join('\n').contains("THookHelpSystem.Create(\"" + helpFile + "\")"));
        // Only the player can write to the folder the game made.
        const QFileDevice::Permissions others = QFileDevice::WriteGroup | QFileDevice::WriteOther;
        // Checks the folder holding the log, not the log itself, for group or other write
        // permission.
        QVERIFY(!(QFileInfo(QFileInfo(log).path()).permissions() & others));
        // The planted file in TMPDIR is untouched, so the temporary folder was never used for the
        // log.
        QVERIFY(elsewhere.sharedFilesUntouched());
    }

    // A file of the log's name in a folder that other users can write may belong to anyone: it
    // is neither removed nor written, with or without diagnostics, and without diagnostics no
    // folder is made.
    void sharedFoldersAreLeftAlone_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("sharedStateFolder");
        // Only the last two rows make the state folder writable by others and plant a log of
        // somebody else's there.
        QTest::newRow("plain start") << kNoDebug << false;
        QTest::newRow("plain start, shared state folder") << kNoDebug << true;
        QTest::newRow("diagnostics, shared state folder")
            << QStringList{"plendor", "-debug"} << true;
    }
    void sharedFoldersAreLeftAlone() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, sharedStateFolder);
        Elsewhere elsewhere;
        elsewhere.setStateHome(elsewhere.state.path());
        const QString stateFolder = elsewhere.state.filePath("Morvane/Plendor");
        if (sharedStateFolder) {
            QVERIFY(QDir().mkpath(stateFolder));
            // Opening the state folder to everyone makes it shared too, so it may not receive the
            // log either.
            QVERIFY(QFile::setPermissions(stateFolder, QFileDevice::Permissions(0x7777)));
            elsewhere.plant(stateFolder + "/HHDebug.txt");
        }
        {
            // The help file lies in the "shared" program folder that others can write, so neither
            // candidate folder may take the log.
            THookHelpSystem help(elsewhere.programFolder("shared") + "/plen.chm", arguments);
            // Enabled follows the switch alone, while the empty file name shows that no log place
            // was chosen.
            QCOMPARE(help.log().enabled(), arguments.size() > 1);
            QCOMPARE(help.log().fileName(), QString());
            help.ShowContext(1);
        }
        QVERIFY(elsewhere.sharedFilesUntouched());
        // Without a shared state folder the test made none, and the help system must not make one
        // either; with one, it is still there as the test made it.
        QCOMPARE(QFileInfo::exists(stateFolder), sharedStateFolder);
    }
};

// QTEST_MAIN creates a QApplication, which the help windows and the top-level widget checks need.
QTEST_MAIN(HelpSystemTest)
#include "help_system_test.moc"
