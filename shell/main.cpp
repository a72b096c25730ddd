// Program entry: the application object, the windows, the event loop.
#include <QApplication>
#include <QDir>

#include "field/tmainform.h"
#include "platform/settingsstore.h"
#include "shell/plendorapp.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Message boxes carry the program's own name; there is no title of its own.
    QApplication::setApplicationName(plendor::PlendorApp::applicationTitle(argv[0]));
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("io.github.plendor.Plendor");

    const QString programDir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + "/";
    plendor::PlendorApp game(programDir, plendor::SettingsStore::defaultPath());
    game.show();
    QObject::connect(&game.mainform(), &plendor::Tmainform::closed, &app, &QCoreApplication::quit);
    return app.exec();
}
