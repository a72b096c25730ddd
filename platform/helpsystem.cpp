// THookHelpSystem: opens, raises and closes the help window and writes the diagnostic log.
#include "platform/helpsystem.h"

#include <QFileInfo>

#include "platform/helpwindow.h"

namespace plendor {

namespace {

// The file name as a help request may carry it: "%20" for blanks, stray blanks around it.
QString cleanFileName(QString name) {
    return name.replace(QStringLiteral("%20"), QStringLiteral(" ")).trimmed();
}

}  // namespace

THookHelpSystem::THookHelpSystem(const QString& helpFile, const QStringList& arguments)
    : helpFile_(helpFile), log_(QFileInfo(helpFile).path(), arguments) {
    log_.write(QStringLiteral("THookHelpSystem.Create(\"%1\")").arg(helpFile_));
}

THookHelpSystem::~THookHelpSystem() {
    log_.write(QStringLiteral("THookHelpSystem.Destroy"));
    if (window_) {
        window_->close();
        log_.write(QStringLiteral("  help window closed"));
    }
}

void THookHelpSystem::ShowContext(int id) {
    const QString target = cleanFileName(helpFile_);
    log_.write(
        QStringLiteral("THookHelpSystem.HelpHook(HELP_CONTEXT, %1) \"%2\"").arg(id).arg(target));
    if (!window_) {
        window_ = std::make_unique<THelpWindow>();
    }
    log_.write(QStringLiteral("  THelpWindow.showContext(\"%1\", %2)").arg(target).arg(id));
    const bool shown = window_->showContext(target, id);
    log_.write(QStringLiteral("  returned - %1").arg(shown ? 1 : 0));
    if (window_->isMinimized()) {
        window_->showNormal();
    } else {
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
}

void THookHelpSystem::Quit() {
    log_.write(QStringLiteral("THookHelpSystem.HelpHook(HELP_QUIT, 0)"));
    log_.write(QStringLiteral("  returned - 0"));
}

}  // namespace plendor
