// Tests of HelpFile on the committed plen.chm and on damaged files.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/helpfile.h"

using plendor::HelpFile;

namespace {

QString helpSource(const QString& name) {
    return qEnvironmentVariable("PLENDOR_SOURCE_DIR") + QStringLiteral("/help/") + name;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes content as "plen.chm" into dir and gives its path.
QString writeHelpFile(const QTemporaryDir& dir, const QByteArray& content) {
    QFile file(dir.filePath("plen.chm"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
    }
    return file.fileName();
}

// The lines of one section of the help project, such as "[FILES]".
QStringList projectSection(const QString& section) {
    QStringList lines;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(readFile(helpSource("plen.hhp"))).split('\n')) {
        const QString text = line.trimmed();
        if (text.startsWith('[')) {
            inside = text == section;
        } else if (inside && !text.isEmpty()) {
            lines.append(text);
        }
    }
    return lines;
}

}  // namespace

class HelpFileTest : public QObject {
    Q_OBJECT

private slots:
    // Every file the project lists is in the committed plen.chm, byte for byte: a page edited
    // without running help/build-chm fails here.
    void committedFileHoldsItsSources() {
        HelpFile chm(helpSource("plen.chm"));
        QVERIFY(chm.isOpen());
        const QStringList files = projectSection("[FILES]");
        QVERIFY(files.contains("regeln.htm"));
        QVERIFY(files.contains("rules.htm"));
        for (const QString& file : files) {
            const QByteArray source = readFile(helpSource(file));
            QVERIFY2(!source.isEmpty(), qPrintable(file));
            const auto stored = chm.object('/' + file);
            QVERIFY2(stored.has_value(), qPrintable(file));
            QVERIFY2(*stored == source, qPrintable(file + " differs from its source"));
        }
    }

    void contextsResolveToTopics_data() {
        QTest::addColumn<quint32>("context");
        QTest::addColumn<QString>("topic");
        QTest::newRow("German rules") << 1u << "/regeln.htm";
        QTest::newRow("English rules") << 2u << "/rules.htm";
        QTest::newRow("no context 0") << 0u << "";
        QTest::newRow("no context 3") << 3u << "";
        QTest::newRow("no context 0xffffffff") << 0xffffffffu << "";
    }
    void contextsResolveToTopics() {
        QFETCH(quint32, context);
        QFETCH(QString, topic);
        HelpFile chm(helpSource("plen.chm"));
        QCOMPARE(chm.topic(context), topic);
    }

    // The map holds exactly the project's two contexts, stored under the neutral build folder
    // only, so that no path of the machine that built the file is in it.
    void mapNamesOnlyTheNeutralFolder() {
        HelpFile chm(helpSource("plen.chm"));
        const auto map = chm.contextMap();
        QCOMPARE(map.size(), 2);
        QCOMPARE(projectSection("[MAP]").size(), 2);
        for (const auto& [context, path] : map) {
            QVERIFY2(path.startsWith("/tmp/plendor-help/"), qPrintable(path));
            QVERIFY(context == 1 || context == 2);
            QVERIFY(!chm.topic(context).isEmpty());
        }
    }

    // What is not a help file opens as nothing and answers every question with nothing.
    void damagedFilesGiveNothing_data() {
        QTest::addColumn<QByteArray>("content");
        const QByteArray good = readFile(helpSource("plen.chm"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("This is not a help file.\n");
        QByteArray noise(20000, '\0');
        for (int i = 0; i < noise.size(); ++i) {
            noise[i] = static_cast<char>((i * 7919 + 13) % 251);
        }
        QTest::newRow("noise") << noise;
        QTest::newRow("noise after a good header") << good.left(0x60) + noise;
    }
    void damagedFilesGiveNothing() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        HelpFile chm(writeHelpFile(dir, content));
        QCOMPARE(chm.topic(1), QString());
        QCOMPARE(chm.topic(2), QString());
        QVERIFY(!chm.object("/rules.htm").has_value());
    }

    // A cut-off help file may still give some objects, but only whole and right ones.
    void truncatedFileGivesOnlyWholeObjects() {
        const QByteArray good = readFile(helpSource("plen.chm"));
        const QByteArray rules = readFile(helpSource("rules.htm"));
        for (const qsizetype size : {qsizetype(96), good.size() / 4, good.size() / 2,
                                     good.size() * 3 / 4, good.size() - 1}) {
            QTemporaryDir dir;
            HelpFile chm(writeHelpFile(dir, good.left(size)));
            const QString topic = chm.topic(2);
            QVERIFY2(topic.isEmpty() || topic == "/rules.htm", qPrintable(topic));
            const auto page = chm.object("/rules.htm");
            QVERIFY2(!page || *page == rules, qPrintable(QString::number(size)));
        }
    }

    // chmlib answers a second read of a block it failed to unpack with made-up bytes; once a
    // read has failed, the file gives nothing more.
    void failedReadIsNotFollowedByMadeUpBytes() {
        const QByteArray good = readFile(helpSource("plen.chm"));
        int failures = 0;
        for (qsizetype at = 0; at + 64 < good.size(); at += 1024) {
            QByteArray bad = good;
            for (qsizetype i = at; i < at + 64; ++i) {
                bad[i] = static_cast<char>(bad[i] ^ 0x5a);
            }
            QTemporaryDir dir;
            HelpFile chm(writeHelpFile(dir, bad));
            const auto first = chm.object("/rules.htm");
            const auto second = chm.object("/rules.htm");
            if (!first) {
                ++failures;
                QVERIFY2(!second, qPrintable(QString::number(at)));
            }
        }
        QVERIFY(failures > 0);
    }

    void missingFileOrFolderDoesNotOpen() {
        QTemporaryDir dir;
        QVERIFY(!HelpFile(dir.filePath("plen.chm")).isOpen());
        QVERIFY(!HelpFile(dir.path()).isOpen());
        QVERIFY(!HelpFile(QString()).isOpen());
    }
};

QTEST_GUILESS_MAIN(HelpFileTest)
#include "help_file_test.moc"
