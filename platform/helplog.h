// HelpLog: the help layer's optional diagnostic log "HHDebug.txt".
#pragma once

#include <QString>
#include <QStringList>

namespace plendor {

class HelpLog {
public:
    // Switches the log on when programDir holds "debug.debug" or an argument after the program
    // name is "/debug" or "-debug" (any letter case). Picks programDir for the log when a
    // scratch file can be made there, else the temporary folder, and removes an old log.
    HelpLog(const QString& programDir, const QStringList& arguments);

    bool enabled() const { return enabled_; }
    const QString& fileName() const { return fileName_; }
    // Appends the time of day, three blanks and the text as one line, when the log is on.
    void write(const QString& text) const;

private:
    bool enabled_ = false;
    QString fileName_;
};

}  // namespace plendor
