// The contact sheet of all pictures and a preview of them composed as the game shows them.
#include "tools/artgen/sheet.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

namespace plendor::artgen {

namespace {

const QImage& find(const std::vector<Picture>& pictures, const QString& list, int index) {
    for (const Picture& p : pictures) {
        if (p.list == list && p.index == index) {
            return p.image;
        }
    }
    static const QImage none;
    return none;
}

// The picture with its transparent colour cut out, as a button or picture control draws it.
QImage keyed(const Picture& p) {
    QImage out = p.image.convertToFormat(QImage::Format_ARGB32);
    const bool mascot = p.list == "dlgs" && p.index == 3;
    const bool face = p.image.size() == QSize(50, 50) && !(p.list == "bmps" && p.index < 5);
    if (!mascot && !face) {
        return out;
    }
    const QRgb key = mascot ? qRgb(255, 0, 255) : qRgb(255, 255, 255);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if ((out.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF)) {
                out.setPixel(x, y, 0);
            }
        }
    }
    return out;
}

void tile(QPainter& p, const QImage& image, const QRect& area) {
    for (int y = area.top(); y < area.bottom(); y += image.height()) {
        for (int x = area.left(); x < area.right(); x += image.width()) {
            p.drawImage(x, y, image);
        }
    }
}

}  // namespace

QImage contactSheet(const std::vector<Picture>& pictures, const QImage& darkWood) {
    constexpr int kWidth = 1180;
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
    for (const Picture& p : pictures) {
        const int w = std::max(p.image.width(), 44);
        if (p.list != list || x + w + kGap > kWidth) {
            if (!list.isEmpty()) {
                y += rowHeight + kLabel + kGap;
            }
            x = kGap;
            rowHeight = 0;
            list = p.list;
        }
        placed.push_back({&p, QPoint(x, y + kLabel)});
        x += w + kGap;
        rowHeight = std::max(rowHeight, p.image.height());
    }
    const int height = y + rowHeight + kLabel + kGap;
    QImage sheet(kWidth, height, QImage::Format_RGB32);
    QPainter painter(&sheet);
    tile(painter, darkWood, sheet.rect());
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    for (const Slot& s : placed) {
        const Picture& p = *s.picture;
        painter.setPen(QColor(254, 201, 18));
        painter.drawText(s.at + QPoint(0, -4),
                         QString("%1 %2%3").arg(p.list).arg(p.index).arg(p.indexed ? " (8)" : ""));
        painter.setPen(QColor(0, 0, 0, 90));
        painter.drawRect(QRect(s.at - QPoint(1, 1), p.image.size() + QSize(1, 1)));
        painter.drawImage(s.at, keyed(p));
    }
    return sheet;
}

QImage previewScene(const std::vector<Picture>& pictures) {
    const int w = 605, h = 478;
    const QImage& digits = find(pictures, "bmps", 0);
    const QImage& red = find(pictures, "bmps", 1);
    const QImage& dark = find(pictures, "bmps", 2);
    const QImage& hStick = find(pictures, "bmps", 3);
    const QImage& vStick = find(pictures, "bmps", 4);
    QImage scene(w, h, QImage::Format_RGB32);
    QPainter p(&scene);
    // Tool bar: dark wood, the left and right button groups, the score 1234 and -5.
    tile(p, dark, QRect(0, 0, w, 60));
    const int faces[][3] = {{7, 4, 0}, {11, 56, 0}, {13, 108, 0}, {6, 160, 0}};
    for (const auto& f : faces) {
        for (const Picture& pic : pictures) {
            if (pic.list == "bmps" && pic.index == f[0]) {
                p.drawImage(f[1], 5, keyed(pic));
            }
        }
    }
    const int right[][2] = {{8, 397}, {3, 449}, {6, 501}, {1, 553}};
    for (const auto& f : right) {
        for (const Picture& pic : pictures) {
            if (pic.list == "btns" && pic.index == f[0]) {
                p.drawImage(f[1], 5, keyed(pic));
            }
        }
    }
    const QString score = "1234";
    const int x1 = (w - 20 * int(score.size()) - 416) / 2 + 208;
    for (int k = 0; k < score.size(); ++k) {
        const int g = score[k] == '-' ? 0 : score[k].digitValue() + 1;
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(QPoint(x1 + 20 * k, 22), digits, QRect(20 * g, 27, 19, 27));
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(QPoint(x1 + 20 * k, 22), digits, QRect(20 * g, 0, 19, 27));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(254, 201, 18));
    p.drawText(x1 + 5, 4 + 11, "Score:");
    // Play field: reddish wood, frame, the panel on dark wood, sticks at pitch 52.
    const int top = 60;
    tile(p, red, QRect(0, top, w, h - top));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(0, top, w - 1, h - top - 1);
    p.drawRect(6, top + 6, w - 13, h - top - 13);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(3, top + 3, w - 7, h - top - 7);
    p.drawImage(QRect(26, top + 29, 84, 360), dark, QRect(26, 29, 84, 360));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(26, top + 29, 84, 360);
    const int pitch = 52, half = 26, hw = 4, hl = 21, fl = 146, ft = 27;
    auto stickAt = [&](int i, int j) {
        const int px = fl + i * half, py = top + ft + j * half;
        if (i % 2) {
            p.drawImage(QPoint(px - hl, py - hw), hStick, QRect(0, 0, 2 * hl, 2 * hw));
        } else {
            p.drawImage(QPoint(px - hw, py - hl), vStick, QRect(0, 0, 2 * hw, 2 * hl));
        }
    };
    const int board[][2] = {{5, 6}, {7, 6}, {8, 7}, {8, 9}, {9, 10}};
    for (const auto& b : board) {
        stickAt(b[0], b[1]);
    }
    // Mini sticks of one wanted figure (u 7, t 2, e 1) in the first panel cell.
    const int u = 7, t = 2, e = 1;
    const int ox = 26 + (42 - 2 * 2 * u) / 2, oy = top + 29 + (72 - 2 * 3 * u) / 2;
    const int mini[][2] = {{1, 0}, {3, 0}, {4, 1}, {4, 3}, {2, 3}};
    for (const auto& m : mini) {
        const int px = ox + m[0] * u, py = oy + m[1] * u;
        if (m[0] % 2) {
            p.drawImage(QPoint(px - u + e, py - e), hStick, QRect(0, 0, 2 * (u - e), t));
        } else {
            p.drawImage(QPoint(px - e, py - u + e), vStick, QRect(0, 0, t, 2 * (u - e)));
        }
    }
    // Reserve bar: dark wood in its column.
    p.drawImage(QRect(582, top + ft + 120, 5, 7 * pitch - 120), dark,
                QRect(0, 0, 5, 7 * pitch - 120));
    p.drawRect(582, top + ft, 5, 7 * pitch);
    return scene;
}

}  // namespace plendor::artgen
