// HelpLog: decides the diagnostic mode, places the log and appends its lines.
#include "platform/helplog.h"

#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>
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

// True for a folder that belongs to this user and that no other user can write to: a file of a
// fixed name there cannot be somebody else's, nor a link laid to make us write elsewhere.
bool privateFolder(const QString& folder) {
    const QFileInfo info(folder);
    const QFileDevice::Permissions others = QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isDir() && info.ownerId() == ::geteuid() && !(info.permissions() & others);
}

bool canCreateFileIn(const QString& folder) {
    // A unique name, so the probe itself never meets a file that is already there.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

// $XDG_STATE_HOME, or ~/.local/state when it is unset or not absolute.
QString stateFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return base + QStringLiteral("/Morvane/Plendor");
}

// The player's own state folder, made (for the player alone) only when a log is wanted.
bool prepareStateFolder(const QString& folder, bool create) {
    if (create && !QFileInfo::exists(folder) && QDir().mkpath(folder)) {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return privateFolder(folder);
}

// The program's folder when the log can be kept there, else the player's state folder; empty
// when neither will do. The shared temporary folder is never used: anyone can lay a file of
// the log's fixed name there.
QString logFolder(const QString& programDir, bool enabled) {
    if (privateFolder(programDir) && canCreateFileIn(programDir)) {
        return programDir;
    }
    const QString state = stateFolder();
    return prepareStateFolder(state, enabled) ? state : QString();
}

}  // namespace

HelpLog::HelpLog(const QString& programDir, const QStringList& arguments)
    : enabled_(debugSwitch(programDir, arguments)) {
    const QString folder = logFolder(programDir, enabled_);
    if (folder.isEmpty()) {
        return;
    }
    fileName_ = QDir(folder).filePath(QStringLiteral("HHDebug.txt"));
    // A log left over from an earlier run would mix with this one.
    QFile::remove(fileName_);
    write(QStringLiteral("HHDebug \"%1\"").arg(fileName_));
    write(QStringLiteral("Date %1").arg(QDate::currentDate().toString(Qt::ISODate)));
    write(QStringLiteral("System %1, Qt %2").arg(QSysInfo::prettyProductName(), qVersion()));
}

void HelpLog::write(const QString& text) const {
    if (!enabled_ || fileName_.isEmpty()) {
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
