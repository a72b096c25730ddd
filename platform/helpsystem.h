// THookHelpSystem: the help layer the main window asks for the rules, by help context id.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/helplog.h"

namespace plendor {

class THelpWindow;

class THookHelpSystem {
public:
    // helpFile is ProgramDir + "plen.chm"; its folder is where "debug.debug" and the log are
    // looked for. arguments is the command line, program name first.
    explicit THookHelpSystem(const QString& helpFile,
                             const QStringList& arguments = QCoreApplication::arguments());
    // Closes the help window: help ends with the game.
    ~THookHelpSystem();
    THookHelpSystem(const THookHelpSystem&) = delete;
    THookHelpSystem& operator=(const THookHelpSystem&) = delete;

    // Shows the topic of this context id (1 German rules, 2 English rules) in the help window,
    // opening it the first time and bringing it to the front every time.
    void ShowContext(int id);
    // The main window is closing. Only logged: the help window closes with this object.
    void Quit();

    // The help window once a context has been shown, else nullptr.
    THelpWindow* window() const { return window_.get(); }
    const HelpLog& log() const { return log_; }

private:
    QString helpFile_;
    HelpLog log_;
    std::unique_ptr<THelpWindow> window_;
};

}  // namespace plendor
