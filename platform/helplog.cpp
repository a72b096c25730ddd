// HelpLog: decides the diagnostic mode, places the log and appends its lines.
#include "platform/helplog.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTime>

namespace plendor {

namespace {

bool debugSwitch(const QString& programDir, const QStringList& arguments) {
    if (QFileInfo::exists(QDir(programDir).filePath(QStringLiteral("debug.debug")))) {
        return true;
    }
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].compare(QLatin1String("/debug"), Qt::CaseInsensitive) == 0 ||
            arguments[i].compare(QLatin1String("-debug"), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// The program's folder when a file can be created there, else the temporary folder.
QString logFolder(const QString& programDir) {
    QFile scratch(QDir(programDir).filePath(QStringLiteral("$_Temp_$.$$$")));
    if (scratch.open(QIODevice::WriteOnly)) {
        scratch.close();
        scratch.remove();
        return programDir;
    }
    const QString temp = QDir::tempPath();
    return QFileInfo(temp).isDir() ? temp : QStringLiteral("/tmp");
}

}  // namespace

HelpLog::HelpLog(const QString& programDir, const QStringList& arguments)
    : enabled_(debugSwitch(programDir, arguments)),
      fileName_(QDir(logFolder(programDir)).filePath(QStringLiteral("HHDebug.txt"))) {
    // A log left over from an earlier run would mix with this one.
    QFile::remove(fileName_);
    write(QStringLiteral("HHDebug \"%1\"").arg(fileName_));
    write(QStringLiteral("Date %1").arg(QDate::currentDate().toString(Qt::ISODate)));
    write(QStringLiteral("System %1, Qt %2").arg(QSysInfo::prettyProductName(), qVersion()));
}

void HelpLog::write(const QString& text) const {
    if (!enabled_) {
        return;
    }
    // Opened and closed for every line, so the log is complete even if the game dies.
    QFile file(fileName_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        file.write((QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                    QStringLiteral("   ") + text + QLatin1Char('\n'))
                       .toUtf8());
    }
}

}  // namespace plendor
