// HelpLog: the help layer's optional diagnostic log "HHDebug.txt".
#pragma once

#include <QString>
#include <QStringList>

namespace plendor {

class HelpLog {
public:
    // Switches the log on when programDir holds "debug.debug" or an argument after the program
    // name is "/debug" or "-debug" (any letter case). Keeps the log in programDir when a file
    // can be made there and no other user can write there, else in the player's state folder
    // ($XDG_STATE_HOME/Morvane/Plendor), and removes an old log from that folder.
    HelpLog(const QString& programDir, const QStringList& arguments);

    bool enabled() const { return enabled_; }
    // Empty when no folder of the player's own could take the log.
    const QString& fileName() const { return fileName_; }
    // Appends the time of day, three blanks and the text as one line, when the log is on.
    void write(const QString& text) const;

private:
    bool enabled_ = false;
    QString fileName_;
};

}  // namespace plendor
