// Start-up probe: the game's own start-up (as in its main) timed to the first frame of the field.
#include <QApplication>
#include <QDir>

#include "bench/field_probe.h"
#include "field/tmainform.h"
#include "platform/openingeffect.h"
#include "platform/settingsstore.h"
#include "shell/plendorapp.h"

// Usage: plendor_bench_firstframe GAME_DIR (the folder with the files beside the game).
int main(int argc, char* argv[]) {
    plendor::FirstFrameProbe::startTime();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s GAME_DIR\n", argv[0]);
        return 2;
    }
    QApplication::setApplicationName("Plendor");
    QApplication::setQuitOnLastWindowClosed(false);

    const QString programDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + "/";
    plendor::PlendorApp game(programDir, plendor::SettingsStore::defaultPath());
    plendor::SurfaceWidget* field = game.mainform().box();
    plendor::FirstFrameProbe probe(
        field, [field] { return plendor::hasContent(field->surface().image()); });
    // The window appears after the opening effect, whose time the probe reports beside the frame.
    const plendor::OpeningEffect& opening = game.mainform().opening();
    probe.timeAnimation(&opening, &plendor::OpeningEffect::started,
                        &plendor::OpeningEffect::finished);
    game.show();
    return app.exec();
}
