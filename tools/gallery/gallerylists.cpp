// The image lists the gallery shows: the game's built-in lists, or stand-ins drawn in code.
#include "tools/gallery/gallerylists.h"

#include <QPainter>
#include <QRandomGenerator>

#ifdef PLENDOR_GALLERY_WITH_ASSETS
#include "assets/imagelists.h"
#endif

namespace plendor {

#ifdef PLENDOR_GALLERY_WITH_ASSETS

// The four lists are loaded in the order of GalleryLists' fields, because the aggregate is
// initialised by position.
GalleryLists loadGalleryLists() {
    return {LoadImageList(ImageListId::bmps), LoadImageList(ImageListId::btns),
            LoadImageList(ImageListId::opts), LoadImageList(ImageListId::dlgs)};
}

#else

namespace {

// A grained tile: streaks of the base colour, lighter and darker.
QImage tile(QColor base, int seed) {
    // Each row draws one streak offset from -15 to 14 and each pixel adds 0 to 7, so lighter()
    // gets factors from 85 to 121. Factors below 100 darken the colour. The fixed seed gives the
    // same tile on every run.
    QImage image(QSize(80, 60), QImage::Format_RGB888);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        const int streak = int(random.bounded(30)) - 15;
        for (int x = 0; x < image.width(); ++x) {
            image.setPixelColor(x, y, base.lighter(100 + streak + int(random.bounded(8))));
        }
    }
    return image;
}

// A 50 x 50 face on white (the transparent colour): a disc with a letter.
QImage face(QColor colour, const QString& letter) {
    // Everything outside the disc and its letter stays white, the colour that is treated as
    // transparent.
    QImage image(QSize(50, 50), QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(colour);
    painter.drawEllipse(QRect(5, 5, 40, 40));
    painter.setFont(QFont("DejaVu Sans", 16, QFont::Bold));
    painter.drawText(QRect(5, 5, 40, 40), Qt::AlignCenter, letter);
    return image;
}

QImage blank() {
    QImage image(QSize(50, 50), QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}

// The emblem on its fuchsia background.
QImage mascot() {
    QImage image(QSize(100, 75), QImage::Format_RGB888);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(250, 210, 60));
    painter.drawEllipse(QRect(22, 4, 56, 66));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(38, 24, 6, 8));
    painter.drawEllipse(QRect(56, 24, 6, 8));
    painter.drawArc(QRect(36, 34, 28, 20), 200 * 16, 140 * 16);
    return image;
}

}  // namespace

// The item positions are the ones gallery's main asks for. bmps 1 and 2 and dlgs 1 and 2 are the
// wood tiles, bmps 5 to 9, opts 3 to 5 and dlgs 5 and 6 are button faces, and dlgs 3 is the
// mascot. Empty QImage entries hold the unused slots so the later indexes stay in place.
GalleryLists loadGalleryLists() {
    GalleryLists lists;
    // This grey face becomes bmps item 9, stored as an 8-bit indexed image unlike the other faces.
    const QImage grey = face(Qt::gray, "S").convertToFormat(QImage::Format_Indexed8);
    lists.bmps =
        TBitmapList({QImage(), tile(QColor(150, 70, 40), 1), tile(QColor(70, 45, 30), 2), QImage(),
                     QImage(), face(Qt::lightGray, "E"), face(QColor(240, 240, 200), "R"),
                     face(QColor(90, 160, 230), "S"), face(QColor(140, 200, 250), "S"), grey});
    // Item 0 is a blank face, and items 3 to 5 are the music button's faces.
    lists.opts = TBitmapList({blank(), QImage(), QImage(), face(QColor(200, 120, 220), "M"),
                              face(QColor(230, 160, 240), "M"),
                              face(Qt::gray, "M").convertToFormat(QImage::Format_Indexed8)});
    // Item 1 is the window background, item 2 the panel tile, item 3 the picture shown twice, and
    // items 5 and 6 the OK button's faces.
    lists.dlgs = TBitmapList({blank(), tile(QColor(170, 170, 165), 3), tile(QColor(60, 60, 64), 4),
                              mascot(), QImage(), face(QColor(60, 180, 60), "\u2713"),
                              face(QColor(110, 220, 110), "\u2713")});
    return lists;
}

#endif

}  // namespace plendor
