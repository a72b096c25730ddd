// artgen: draws every picture and synthesises every sound effect of the game.
//
// Run by hand from the repository root after changing the artwork, then commit its output:
//     build/tools/artgen/artgen .            (writes assets/data/ and assets/contact-sheet.png)
//     build/tools/artgen/artgen . --preview /tmp/scene.png   (also a composed scene to look at)
// The normal build compiles it but never runs it. Running it needs two Debian font packages
// that the build does not: fonts-noto-color-emoji (the emoji the icons start from) and
// fonts-dejavu-core (the score digits and the sheet's labels). Sources and licences of all
// material are listed in assets/LICENSES.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <vector>

#include "tools/artgen/digits.h"
#include "tools/artgen/faces.h"
#include "tools/artgen/granite.h"
#include "tools/artgen/imagefile.h"
#include "tools/artgen/mascot.h"
#include "tools/artgen/sheet.h"
#include "tools/artgen/sounds.h"
#include "tools/artgen/wavefile.h"
#include "tools/artgen/wood.h"

namespace plendor::artgen {
namespace {

// Appends the normal, pointer-over and (when wanted) grey faces of one button.
struct ListBuilder {
    QString list;
    std::vector<Picture>& out;
    int next = 0;

    void add(const QImage& image, bool indexed = false) {
        out.push_back({list, next++, image, indexed});
    }
    void blanks(int upTo) {
        while (next < upTo) {
            add(blankFace());
        }
    }
};

std::vector<Picture> drawAll() {
    std::vector<Picture> pictures;
    const QImage darkTile = woodTile(320, 240, darkWood());
    const QColor toolBar = averageColour(darkTile);

    ListBuilder bmps{"bmps", pictures};
    bmps.add(digitStrip());
    bmps.add(woodTile(320, 240, reddishWood()));
    bmps.add(darkTile);
    bmps.add(stick(320, 50, false, 0x5717));
    bmps.add(stick(320, 50, true, 0x7175));
    bmps.add(normalFace(Icon::Elephant));
    bmps.add(normalFace(Icon::Rabbit));
    for (Icon icon : {Icon::Rocket, Icon::Cup, Icon::Trophy}) {
        bmps.add(normalFace(icon));
        bmps.add(hoverFace(icon, toolBar));
        bmps.add(greyFace(icon), true);
    }

    ListBuilder btns{"btns", pictures};
    btns.add(blankFace());
    for (auto [normal, hover] :
         {std::pair{Icon::DoorClosed, Icon::DoorOpen}, std::pair{Icon::Info, Icon::Info},
          std::pair{Icon::QuestionTurned, Icon::QuestionTurned},
          std::pair{Icon::Tools, Icon::Tools}}) {
        btns.add(normalFace(normal));
        btns.add(hoverFace(hover, toolBar));
    }

    // The dialogs' buttons stand on granite; they light up without a glow.
    ListBuilder opts{"opts", pictures};
    opts.add(blankFace());
    opts.add(normalFace(Icon::Lips));
    opts.add(hoverFace(Icon::LipsTongue));
    opts.add(normalFace(Icon::Clef));
    opts.add(hoverFace(Icon::Clef));
    opts.add(greyFace(Icon::Clef), true);
    opts.add(normalFace(Icon::Speaker));
    opts.add(blankFace());
    opts.add(hoverFace(Icon::Speaker));
    opts.blanks(14);

    ListBuilder dlgs{"dlgs", pictures};
    dlgs.add(blankFace());
    dlgs.add(graniteTile(160, 120, false));
    dlgs.add(graniteTile(160, 120, true));
    dlgs.add(mascot());
    dlgs.add(blankFace());
    for (Icon icon : {Icon::Tick, Icon::Cross}) {
        dlgs.add(normalFace(icon));
        dlgs.add(hoverFace(icon));
    }
    dlgs.blanks(21);
    for (Icon icon : {Icon::FlagsGerman, Icon::FlagsEnglish}) {
        dlgs.add(normalFace(icon));
        dlgs.add(hoverFace(icon));
    }
    dlgs.blanks(28);
    return pictures;
}

QString itemPath(const QString& dataDir, const QString& list, int index, const char* ext) {
    return QString("%1/%2/%3.%4").arg(dataDir, list).arg(index, 2, 10, QChar('0')).arg(ext);
}

// The 50x50 button faces (white is their transparent colour), blank ones included.
bool isFace(const Picture& p) {
    return p.image.size() == QSize(kFaceSize, kFaceSize) && !(p.list == "bmps" && p.index < 5);
}

// Writes the pictures and prints what each written file's header declares.
bool writePictures(const std::vector<Picture>& pictures, const QString& dataDir) {
    bool ok = true;
    for (const Picture& p : pictures) {
        QDir().mkpath(dataDir + "/" + p.list);
        const QString path = itemPath(dataDir, p.list, p.index, "bmp");
        if (p.indexed) {
            saveBmp8(p.image, path);
        } else {
            saveBmp24(p.image, path);
        }
        const BmpHeader h = readBmpHeader(path);
        // The file must declare the right size and depth and read back pixel for pixel.
        const QImage back(path, "BMP");
        bool good = h.valid && h.width == p.image.width() && h.height == p.image.height() &&
                    h.bitsPerPixel == (p.indexed ? 8 : 24) &&
                    back.convertToFormat(QImage::Format_RGB32) ==
                        p.image.convertToFormat(QImage::Format_RGB32);
        QString edges;
        if (isFace(p)) {
            // A face must not show a light halo where its white is left out.
            const int rim = lightRimPixels(p.image);
            edges = QString("  light rim %1").arg(rim);
            good = good && rim == 0;
        }
        ok = ok && good;
        std::printf("%s/%02d.bmp  %3dx%-3d  %2d bpp%s  %s\n", qPrintable(p.list), p.index, h.width,
                    h.height, h.bitsPerPixel, qPrintable(edges), good ? "ok" : "WRONG");
    }
    const int leaks = digitStripLeaks(pictures.front().image);
    std::printf("digit strip: %d glyph pixels outside the mask\n", leaks);
    return ok && leaks == 0;
}

// Writes the effects and prints what each written file holds.
bool writeWaves(const QString& dataDir) {
    bool ok = true;
    QDir().mkpath(dataDir + "/waves");
    for (int k = 0; k < kEffectCount; ++k) {
        const Effect e = synthesiseEffect(k);
        const QString path = itemPath(dataDir, "waves", k, "wav");
        saveWave(e.samples, e.rate, path);
        const WaveInfo w = readWave(path);
        const bool good = w.valid && w.format == 1 && w.channels == 1 && w.bitsPerSample == 8 &&
                          w.rate == e.rate && w.peak < 127;
        ok = ok && good;
        std::printf(
            "waves/%02d.wav  %-14s %5d Hz  %d ch  %d bit  %6d frames  %.3f s  peak %3d/127"
            "  ends %d..%d  %s\n",
            k, e.name, w.rate, w.channels, w.bitsPerSample, w.frames, double(w.frames) / w.rate,
            w.peak, w.firstSample, w.lastSample, good ? "ok" : "WRONG");
    }
    return ok;
}

int run(const QStringList& args) {
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: artgen <repository root> [--preview scene.png]\n");
        return 2;
    }
    const QString root = args[1];
    const QString dataDir = root + "/assets/data";
    const std::vector<Picture> pictures = drawAll();
    bool ok = writePictures(pictures, dataDir);
    ok = writeWaves(dataDir) && ok;
    contactSheet(pictures, pictures[2].image).save(root + "/assets/contact-sheet.png");
    const int preview = int(args.indexOf("--preview"));
    if (preview > 0 && preview + 1 < args.size()) {
        previewScene(pictures).save(args[preview + 1]);
    }
    std::printf("%s\n", ok ? "all items ok" : "SOME ITEMS ARE WRONG");
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace plendor::artgen

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    try {
        return plendor::artgen::run(app.arguments());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}
