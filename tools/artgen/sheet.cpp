// The contact sheet of all pictures and a preview of them composed as the game shows them.
#include "tools/artgen/sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace plendor::artgen {

namespace {

// The picture with its transparent colour cut out, as a button or picture control draws it.
QImage keyed(const Picture& p) {
    // ARGB32 is needed so that setPixel(x, y, 0) below leaves a fully transparent pixel.
    QImage out = p.image.convertToFormat(QImage::Format_ARGB32);
    // The mascot (dlgs 3) is keyed on fuchsia. Any other 50x50 picture, except bmps 0..4, is keyed
    // on white. All other pictures are returned opaque.
    const bool mascot = p.list == "dlgs" && p.index == 3;
    const bool face = p.image.size() == QSize(50, 50) && !(p.list == "bmps" && p.index < 5);
    if (!mascot && !face) {
        return out;
    }
    const QRgb key = mascot ? qRgb(255, 0, 255) : qRgb(255, 255, 255);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // Only the RGB bits are compared, because the converted pixel carries alpha 0xFF.
            if ((out.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF)) {
                out.setPixel(x, y, 0);
            }
        }
    }
    return out;
}

// Whole copies are drawn from the area's top-left, and nothing clips them to the area. The last
// row and column can spill past it, onto whatever the device holds there.
void tile(QPainter& p, const QImage& image, const QRect& area) {
    for (int y = area.top(); y < area.bottom(); y += image.height()) {
        for (int x = area.left(); x < area.right(); x += image.width()) {
            p.drawImage(x, y, image);
        }
    }
}

}  // namespace

// This works in two passes. The layout is computed first so the sheet's height is known, then the
// sheet is created and painted.
QImage contactSheet(const std::vector<Picture>& pictures, const QImage& darkWood) {
    constexpr int kWidth = 1240;
    constexpr int kGap = 14;
    constexpr int kLabel = 16;
    // First pass places the pictures in rows, a new row for each list.
    struct Slot {
        const Picture* picture;
        QPoint at;
    };
    std::vector<Slot> placed;
    int x = kGap, y = kGap, rowHeight = 0;
    QString list;
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    font.setBold(true);
    const QFontMetrics metrics(font);
    auto label = [](const Picture& p) {
        return QString("%1 %2%3").arg(p.list).arg(p.index).arg(p.indexed ? " (8)" : "");
    };
    for (const Picture& p : pictures) {
        // A slot is as wide as its picture or its label, whichever is wider, so labels never run
        // into the next slot.
        const int w = std::max(p.image.width(), metrics.horizontalAdvance(label(p)));
        // A row breaks when the list changes or the slot would pass the right margin. For example,
        // x=1100 and w=150 give 1100+150+14 = 1264 > 1240.
        if (p.list != list || x + w + kGap > kWidth) {
            // The first row keeps y = kGap; later rows move down by the previous row's tallest
            // picture plus the label band and gap.
            if (!list.isEmpty()) {
                y += rowHeight + kLabel + kGap;
            }
            x = kGap;
            rowHeight = 0;
            list = p.list;
        }
        // The picture sits kLabel below the row top; its label is drawn 4 pixels above it, inside
        // that band.
        placed.push_back({&p, QPoint(x, y + kLabel)});
        x += w + kGap;
        rowHeight = std::max(rowHeight, p.image.height());
    }
    // The height comes from the last row, whose height was never added to y in the loop.
    const int height = y + rowHeight + kLabel + kGap;
    QImage sheet(kWidth, height, QImage::Format_RGB32);
    QPainter painter(&sheet);
    tile(painter, darkWood, sheet.rect());
    painter.setFont(font);
    for (const Slot& s : placed) {
        const Picture& p = *s.picture;
        painter.setPen(QColor(254, 201, 18));
        painter.drawText(s.at + QPoint(0, -4), label(p));
        painter.setPen(QColor(0, 0, 0, 90));
        // A translucent dark frame one pixel outside the picture shows its bounds even where
        // keying leaves only wood.
        painter.drawRect(QRect(s.at - QPoint(1, 1), p.image.size() + QSize(1, 1)));
        // Keyed pictures let the dark wood show through their transparent colour.
        painter.drawImage(s.at, keyed(p));
    }
    return sheet;
}

QImage previewScene(const std::vector<Picture>& pictures) {
    const int w = 605, h = 478, top = 60;
    // Pictures are looked up by list and index, and each one is keyed. A missing picture yields a
    // null QImage.
    auto picture = [&](const QString& list, int index) {
        for (const Picture& p : pictures) {
            if (p.list == list && p.index == index) {
                return keyed(p);
            }
        }
        return QImage();
    };
    const QImage digits = picture("bmps", 0);
    const QImage dark = picture("bmps", 2);
    const QImage hStick = picture("bmps", 3);
    const QImage vStick = picture("bmps", 4);
    // Below the window, a strip with a dialog's panels and buttons.
    QImage scene(w, h + 150, QImage::Format_RGB32);
    QPainter p(&scene);
    // Tool bar: dark wood, the two button groups, the score.
    tile(p, dark, QRect(0, 0, w, top));
    // Each pair is {bmps index, x}. The faces sit at a 52-pixel pitch: 4, 56, 108, 160.
    const int left[][2] = {{7, 4}, {11, 56}, {13, 108}, {6, 160}};
    for (const auto& f : left) {
        p.drawImage(f[1], 5, picture("bmps", f[0]));
    }
    const int right[][2] = {{8, 397}, {3, 449}, {6, 501}, {1, 553}};
    for (const auto& f : right) {
        p.drawImage(f[1], 5, picture("btns", f[0]));
    }
    const QString score = "-1234";
    // This centres the score's glyphs, 20 pixels each. With 5 characters: (605 - 100 - 416) / 2 +
    // 208 = 44 + 208 = 252.
    const int x1 = (w - 20 * int(score.size()) - 416) / 2 + 208;
    for (int k = 0; k < score.size(); ++k) {
        // '-' is glyph 0 and digit d is glyph d+1. Glyph g starts at x = 20*g in the digits strip,
        // is 19 wide, and has two 27-row halves.
        const int g = score[k] == '-' ? 0 : score[k].digitValue() + 1;
        // The lower half is ANDed into the wood first, then the upper half is ORed over it. White
        // in the ANDed half keeps the wood, and black clears it for the ORed colours.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(QPoint(x1 + 20 * k, 22), digits, QRect(20 * g, 27, 19, 27));
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(QPoint(x1 + 20 * k, 22), digits, QRect(20 * g, 0, 19, 27));
    }
    // The normal mode must be restored, or the label and every later drawing would still be ORed.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(254, 201, 18));
    p.drawText(x1 + 5, 4 + 11, "Score:");
    // Play field at pitch 52: reddish wood, frames, the panel on the dark-wood backdrop.
    QImage backdrop(w, h - top, QImage::Format_RGB32);
    {
        QPainter b(&backdrop);
        tile(b, dark, backdrop.rect());
    }
    // From here on, y = 0 is the top of the play field.
    p.translate(0, top);
    tile(p, picture("bmps", 1), QRect(0, 0, w, h - top));
    p.setPen(QPen(Qt::black, 1));
    // The frame is an outer and an inner 1-pixel line, with a 3-pixel line centred between them.
    p.drawRect(0, 0, w - 1, h - top - 1);
    p.drawRect(6, 6, w - 13, h - top - 13);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(3, 3, w - 7, h - top - 7);
    const QRect panel(26, 29, 84, 360);
    p.drawImage(panel.topLeft(), backdrop, panel);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(panel.adjusted(0, 0, -1, -1));
    p.drawRect(panel.adjusted(-6, -6, 5, 5));
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(panel.adjusted(-3, -3, 2, 2));
    // half is half the 52 pitch; hw and hl are half a stick's thickness and length; (fl, ft) is
    // lattice point (0,0).
    const int half = 26, hw = 4, hl = 21, fl = 146, ft = 27;
    // An odd i gives a horizontal stick and an even i a vertical one, centred on the lattice
    // point. Only points where i and j differ in parity are stick places.
    auto stickAt = [&](int i, int j) {
        const int px = fl + i * half, py = ft + j * half;
        if (i % 2) {
            p.drawImage(QPoint(px - hl, py - hw), hStick, QRect(0, 0, 2 * hl, 2 * hw));
        } else {
            p.drawImage(QPoint(px - hw, py - hl), vStick, QRect(0, 0, 2 * hw, 2 * hl));
        }
    };
    // A board of empty places (backdrop) with five sticks on it.
    for (int i = 0; i < 15; ++i) {
        for (int j = 0; j < 15; ++j) {
            if (i % 2 != j % 2) {
                // This is the same rectangle a stick would cover. For example, (5, 6) is
                // horizontal at 146+130, 27+156 = (276, 183), 42x8.
                const QRect r = i % 2
                                    ? QRect(fl + i * half - hl, ft + j * half - hw, 2 * hl, 2 * hw)
                                    : QRect(fl + i * half - hw, ft + j * half - hl, 2 * hw, 2 * hl);
                p.drawImage(r.topLeft(), backdrop, r);
            }
        }
    }
    const int board[][2] = {{5, 6}, {7, 6}, {8, 7}, {8, 9}, {9, 10}};
    for (const auto& b : board) {
        stickAt(b[0], b[1]);
    }
    // Mini sticks (u 7, t 2, e 1) of the same figure in the first three panel cells.
    const int u = 7, t = 2, e = 1;
    const int figure[][2] = {{1, 0}, {3, 0}, {4, 1}, {4, 3}, {5, 4}};
    for (int cell = 0; cell < 3; ++cell) {
        // The 3x2-unit figure is centred in a 42x72 cell: (42-42)/2 = 0 across and (72-28)/2 = 22
        // down.
        const int ox = panel.left() + (42 - 2 * 3 * u) / 2;
        const int oy = panel.top() + cell * 72 + (72 - 2 * 2 * u) / 2;
        for (const auto& m : figure) {
            // The figure uses half-units of u=7, with the same parity rule on m[0]. Mini sticks
            // are 2*(u-e) = 12 long and t = 2 thick, inset by e at each end.
            const int px = ox + m[0] * u, py = oy + m[1] * u;
            if (m[0] % 2) {
                p.drawImage(QPoint(px - u + e, py - e), hStick, QRect(0, 0, 2 * (u - e), t));
            } else {
                p.drawImage(QPoint(px - e, py - u + e), vStick, QRect(0, 0, t, 2 * (u - e)));
            }
        }
    }
    // Reserve bar, two thirds full, tiled from its own corner.
    const QRect bar(582, ft + 7 * 52 / 3, 5, 7 * 52 - 7 * 52 / 3);
    // The source starts at dark's own (0,0), so the bar's grain is not aligned with the field.
    p.drawImage(bar.topLeft(), dark, QRect(QPoint(0, 0), bar.size()));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(582, ft, 4, 7 * 52 - 1);
    // The dialog strip: light granite, a dark granite panel, mascot, tick, cross and flags.
    p.translate(0, h - top);
    tile(p, picture("dlgs", 1), QRect(0, 0, w, 150));
    const QRect inner(120, 12, 300, 126);
    // The brush origin makes the granite texture start at the panel's corner and not at the
    // scene's.
    p.setBrushOrigin(inner.topLeft());
    p.fillRect(inner, QBrush(picture("dlgs", 2)));
    p.setPen(QPen(Qt::black, 5));
    p.drawRect(inner.adjusted(2, 2, -3, -3));
    p.drawImage(8, 30, picture("dlgs", 3));
    const int dialogFaces[][3] = {{21, 135, 20}, {22, 195, 20}, {23, 135, 76}, {24, 195, 76}};
    for (const auto& f : dialogFaces) {
        p.drawImage(f[1], f[2], picture("dlgs", f[0]));
    }
    const int optFaces[][3] = {{1, 260, 20}, {2, 320, 20}, {6, 260, 76}, {8, 320, 76}};
    for (const auto& f : optFaces) {
        p.drawImage(f[1], f[2], picture("opts", f[0]));
    }
    const int buttons[][2] = {{5, 440}, {6, 490}, {7, 545}};
    for (const auto& f : buttons) {
        p.drawImage(f[1], 90, picture("dlgs", f[0]));
    }
    // A point size of -1 keeps the font's default size; only the weight changes.
    p.setFont(QFont("DejaVu Sans", -1, QFont::Bold));
    p.setPen(Qt::white);
    p.drawText(440, 40, "Options:");
    return scene;
}

}  // namespace plendor::artgen
