// The mascot: a round, grinning face with a tuft of three wooden sticks for hair.
#include "tools/artgen/mascot.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace plendor::artgen {

namespace {

// kInk is both the outline colour and the colour that partly covered pixels are blended toward
// when flattening.
const QColor kInk(52, 30, 12);
// Fuchsia is the ground of the flattened picture, so no drawn pixel may end up exactly this
// colour.
const QRgb kFuchsia = qRgb(255, 0, 255);

// Three passes over the same line: a thick ink outline, a narrower wood body inside it, then a
// thin highlight shifted up and to the left.
void drawStick(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kInk, 6.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(226, 184, 118), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(250, 226, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + QPointF(-0.6, -0.9), to + QPointF(-0.6, -0.9));
}

// Draw order matters: the outlined white, then the iris and pupil offset down and right, then the
// highlight last, up and to the left.
void drawEye(QPainter& p, QPointF centre) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(253, 253, 250));
    p.drawEllipse(centre, 7.5, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 44, 20));
    p.drawEllipse(centre + QPointF(1.5, 1.5), 4.6, 5.4);
    p.setBrush(QColor(16, 10, 6));
    p.drawEllipse(centre + QPointF(1.6, 1.8), 2.6, 3.0);
    p.setBrush(QColor(253, 253, 253));
    p.drawEllipse(centre + QPointF(-0.2, -0.6), 1.6, 1.6);
}

}  // namespace

QImage mascot() {
    // Starting fully transparent keeps each pixel's coverage in its alpha, which the flattening
    // loop thresholds.
    QImage art(100, 75, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    // Hair: three sticks fanned out behind the head.
    drawStick(p, {44, 24}, {30, 4});
    drawStick(p, {50, 22}, {52, 2});
    drawStick(p, {56, 24}, {72, 6});
    // Head.
    QRadialGradient skin(QPointF(42, 30), 40);
    skin.setColorAt(0, QColor(255, 226, 120));
    skin.setColorAt(0.7, QColor(250, 190, 64));
    skin.setColorAt(1, QColor(222, 140, 36));
    p.setPen(QPen(kInk, 2.2));
    p.setBrush(skin);
    p.drawEllipse(QPointF(50, 42), 31, 29);
    // Ears.
    p.drawEllipse(QPointF(19.5, 44), 5, 7);
    p.drawEllipse(QPointF(80.5, 44), 5, 7);
    p.setPen(Qt::NoPen);
    // Refilling the head without a pen covers the inner halves of the ears and their outlines,
    // leaving only the head's rim; the ears span x 14.5 to 24.5 and the refill reaches out to x
    // 20.2.
    p.drawEllipse(QPointF(50, 42), 29.8, 27.8);
    // Cheeks.
    p.setBrush(QColor(246, 120, 96, 150));
    p.drawEllipse(QPointF(30, 52), 6, 4);
    p.drawEllipse(QPointF(70, 52), 6, 4);
    drawEye(p, {39, 36});
    drawEye(p, {61, 36});
    // Brows.
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: each arc starts at 30 degrees and spans 120, the upper
    // part of the rectangle, so the brows arch.
    p.drawArc(QRectF(31, 22, 15, 8), 30 * 16, 120 * 16);
    p.drawArc(QRectF(54, 22, 15, 8), 30 * 16, 120 * 16);
    // A wide open grin with a tongue.
    QPainterPath mouth;
    mouth.moveTo(35, 50);
    mouth.cubicTo(40, 52, 60, 52, 65, 50);
    mouth.cubicTo(63, 63, 37, 63, 35, 50);
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(120, 24, 26));
    p.drawPath(mouth);
    p.save();
    // Clipping to the mouth keeps the tongue and the strip of teeth inside it.
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(242, 104, 110));
    p.drawEllipse(QPointF(51, 61), 9, 5.5);
    p.setBrush(QColor(253, 253, 248));
    p.drawRect(QRectF(38, 48, 24, 3.8));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2));
    // The outline is drawn again because the clipped fills painted over its inner half.
    p.drawPath(mouth);
    // Nose.
    p.setPen(QPen(QColor(180, 100, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(47, 42, 6, 5), 200 * 16, 140 * 16);
    p.end();

    // Flatten hard onto fuchsia: half-covered pixels turn solid, composited over the ink.
    QImage out(art.size(), QImage::Format_RGB32);
    out.fill(kFuchsia);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QRgb c = art.pixel(x, y);
            const double a = qAlpha(c) / 255.0;
            // Pixels less than half covered stay fuchsia, which gives the hard edge.
            if (a < 0.5) {
                continue;
            }
            // Blends the colour toward ink by the uncovered part: at a = 0.6, a channel of 255
            // becomes 255*0.6 + 52*0.4 + 0.5, which is 174.
            auto over = [a](int v, int ink) { return int(v * a + ink * (1 - a) + 0.5); };
            QRgb solid = qRgb(over(qRed(c), kInk.red()), over(qGreen(c), kInk.green()),
                              over(qBlue(c), kInk.blue()));
            // A drawn pixel that lands exactly on fuchsia is moved one step off it, so it stays
            // distinct from the ground.
            out.setPixel(x, y, solid == kFuchsia ? qRgb(254, 0, 254) : solid);
        }
    }
    return out;
}

}  // namespace plendor::artgen
