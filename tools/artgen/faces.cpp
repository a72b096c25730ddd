// Button faces: emoji artwork and drawn shapes, finished with a dark rim, hard against white.
#include "tools/artgen/faces.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/imagefile.h"

namespace plendor::artgen {

namespace {

// Pure white is the colour the faces are built on, and flatten keeps every icon pixel off it.
const QRgb kWhite = qRgb(255, 255, 255);
// A dark brown used for outlines, and as the ground that partly covered pixels are blended over in
// flatten.
const QColor kRim(30, 21, 14);

QImage transparentCanvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // Starting fully transparent means the later bounds scans and alpha tests see only what was
    // drawn.
    image.fill(Qt::transparent);
    return image;
}

// An emoji drawn large, cut to its visible bounds.
QImage emojiImage(const QString& text) {
    QFont font("Noto Color Emoji");
    // The 109-pixel glyph on a 220-pixel square leaves a margin all round; the crop below removes
    // it.
    font.setPixelSize(109);
    QImage big = transparentCanvas(220, 220);
    QPainter p(&big);
    p.setFont(font);
    p.drawText(big.rect(), Qt::AlignCenter, text);
    p.end();
    // The bounds start inverted, so the first pixel found sets all four. If right is still -1
    // afterwards, nothing was drawn.
    int left = big.width(), top = big.height(), right = -1, bottom = -1;
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < big.width(); ++x) {
            // Alpha 8 or below is treated as empty, so faint antialiasing specks do not widen the
            // crop.
            if (qAlpha(big.pixel(x, y)) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return big;  // the font lacks the glyph; an empty picture shows it on the sheet
    }
    // The bounds are inclusive, hence the +1 on width and height.
    return big.copy(left, top, right - left + 1, bottom - top + 1);
}

// Draws `picture` scaled down smoothly to fit `box`, centred in it.
void placeFitted(QPainter& p, const QImage& picture, const QRectF& box) {
    // KeepAspectRatio fits both sides inside the box. A 100x50 picture in a 44x44 box becomes
    // 44x22 and is centred 11 pixels below the box top.
    const QImage small =
        picture.scaled(box.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(
        QPointF(box.center().x() - small.width() / 2.0, box.center().y() - small.height() / 2.0),
        small);
}

QImage emojiArt(const QString& text, double size = 44) {
    QImage art = transparentCanvas(kFaceSize, kFaceSize);
    QPainter p(&art);
    // The emoji fills a size-by-size square centred on the face; Info passes 40 to draw it
    // smaller.
    const double inset = (kFaceSize - size) / 2;
    placeFitted(p, emojiImage(text), QRectF(inset, inset, size, size));
    return art;
}

QImage tickArt() {
    QImage art = transparentCanvas(kFaceSize, kFaceSize);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(9, 26);
    path.lineTo(20, 38);
    path.lineTo(41, 11);
    // The same path is stroked twice: 12 pixels wide in the rim colour, then 8 wide in green,
    // leaving 2 pixels of rim on each side. A thin highlight offset 1 left and 2 up follows.
    p.setPen(QPen(kRim, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    QLinearGradient green(0, 10, 0, 40);
    green.setColorAt(0, QColor(120, 226, 88));
    green.setColorAt(1, QColor(30, 140, 36));
    p.setPen(QPen(QBrush(green), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(200, 250, 170, 190), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(QTransform::fromTranslate(-1, -2).map(path));
    return art;
}

QImage crossArt() {
    QImage art = transparentCanvas(kFaceSize, kFaceSize);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Two moveTo calls make two separate strokes; the pair is drawn rim first, then red, like the
    // tick.
    path.moveTo(12, 12);
    path.lineTo(38, 38);
    path.moveTo(38, 12);
    path.lineTo(12, 38);
    p.setPen(QPen(kRim, 12, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    QLinearGradient red(0, 10, 0, 40);
    red.setColorAt(0, QColor(250, 92, 72));
    red.setColorAt(1, QColor(168, 18, 18));
    p.setPen(QPen(QBrush(red), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    return art;
}

// A panelled wooden door in a stone frame; open, it swings out on its left hinge and lets
// warm light through.
QImage doorArt(bool open) {
    QImage art = transparentCanvas(kFaceSize, kFaceSize);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kRim, 1.5));
    QLinearGradient stone(0, 0, 50, 0);
    stone.setColorAt(0, QColor(150, 146, 140));
    stone.setColorAt(1, QColor(104, 100, 96));
    p.setBrush(stone);
    p.drawRoundedRect(QRectF(11.5, 3.5, 29, 43), 3, 3);
    const QRectF opening(15.5, 7.5, 21, 39);
    // Open: the opening is filled with light, and the leaf is a quadrilateral from the hinge edge
    // at x 15.5 out to x 5.5, with its knob on that swung part.
    if (open) {
        QLinearGradient light(0, 8, 0, 46);
        light.setColorAt(0, QColor(255, 246, 190));
        light.setColorAt(1, QColor(255, 196, 70));
        p.setBrush(light);
        p.drawRect(opening);
        QLinearGradient leaf(4, 0, 16, 0);
        leaf.setColorAt(0, QColor(120, 64, 30));
        leaf.setColorAt(1, QColor(176, 100, 48));
        p.setBrush(leaf);
        const QPointF swung[] = {{15.5, 7.5}, {5.5, 3.5}, {5.5, 48.5}, {15.5, 46.5}};
        p.drawPolygon(swung, 4);
        p.setBrush(QColor(236, 190, 70));
        p.drawEllipse(QPointF(8.5, 27), 1.6, 2.2);
        return art;
    }
    // Closed: the leaf fills the opening and carries two raised panels, with the knob on the
    // right.
    QLinearGradient leaf(0, 8, 0, 46);
    leaf.setColorAt(0, QColor(186, 110, 54));
    leaf.setColorAt(1, QColor(132, 72, 34));
    p.setBrush(leaf);
    p.drawRect(opening);
    p.setPen(QPen(QColor(96, 50, 22), 1.2));
    p.setBrush(QColor(160, 92, 44));
    p.drawRoundedRect(QRectF(18.5, 11, 15, 13), 1.5, 1.5);
    p.drawRoundedRect(QRectF(18.5, 28, 15, 15), 1.5, 1.5);
    p.setPen(QPen(kRim, 1));
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(QPointF(32.5, 26.5), 2.2, 2.2);
    return art;
}

// The mouth; with the tongue, the tongue is drawn first so it hangs out below the lips.
QImage lipsArt(bool tongue) {
    QImage art = transparentCanvas(kFaceSize, kFaceSize);
    QPainter p(&art);
    if (tongue) {
        // The tongue is painted first so the lips, drawn after it, cover its top.
        placeFitted(p, emojiImage(QStringLiteral("\U0001F445")), QRectF(13, 22, 24, 26));
    }
    placeFitted(p, emojiImage(QStringLiteral("\U0001F444")), QRectF(4, tongue ? 2 : 4, 42, 42));
    return art;
}

// The treble clef from the musical-score emoji: its right part, where the clef stands on the
// staff, recoloured from dark slate to gold so it reads on dark ground.
QImage clefArt() {
    const QImage score = emojiImage(QStringLiteral("\U0001F3BC"));
    // The cut starts at 36% of the emoji's width, so the right 64% is kept.
    const int from = score.width() * 36 / 100;
    QImage clef = score.copy(from, 0, score.width() - from, score.height())
                      .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clef.height(); ++y) {
        for (int x = 0; x < clef.width(); ++x) {
            const QRgb c = clef.pixel(x, y);
            // A black pixel has shade 1 and becomes (254, 226 - 50t, 50); a white one becomes
            // (150, 96, 20). t runs from 0 at the top toward 1 at the bottom. Alpha is kept as it
            // was.
            const double shade = 1 - qGray(c) / 255.0;  // dark strokes become bright gold
            const double t = y / double(clef.height());
            clef.setPixel(x, y,
                          qRgba(int(150 + 104 * shade), int(96 + (130 - 50 * t) * shade),
                                int(20 + 30 * shade), qAlpha(c)));
        }
    }
    QImage art = transparentCanvas(kFaceSize, kFaceSize);
    QPainter p(&art);
    placeFitted(p, clef, QRectF(4, 2, 42, 46));
    return art;
}

// Several flag emoji, each fitted into its box, later ones over earlier ones.
QImage flagsArt(std::initializer_list<std::pair<const char16_t*, QRectF>> flags) {
    // Boxes may overlap; later flags are painted over earlier ones.
    QImage art = transparentCanvas(kFaceSize, kFaceSize);
    QPainter p(&art);
    for (const auto& [flag, box] : flags) {
        placeFitted(p, emojiImage(QString::fromUtf16(flag)), box);
    }
    return art;
}

QImage iconArt(Icon icon) {
    switch (icon) {
        case Icon::Rocket:
            return emojiArt(QStringLiteral("\U0001F680"));
        case Icon::Cup:
            return emojiArt(QStringLiteral("\u2615"));
        case Icon::Trophy:
            return emojiArt(QStringLiteral("\U0001F3C6"));
        case Icon::Elephant:
            return emojiArt(QStringLiteral("\U0001F418"));
        case Icon::Rabbit:
            return emojiArt(QStringLiteral("\U0001F407"));
        case Icon::DoorClosed:
            return doorArt(false);
        case Icon::DoorOpen:
            return doorArt(true);
        case Icon::Info:
            return emojiArt(QStringLiteral("\u2139\uFE0F"), 40);
        case Icon::QuestionTurned:
            // Mirroring both horizontally and vertically turns the picture half a turn.
            return emojiArt(QStringLiteral("\u2753")).mirrored(true, true);
        case Icon::Tools:
            return emojiArt(QStringLiteral("\U0001F6E0\uFE0F"));
        case Icon::Lips:
            return lipsArt(false);
        case Icon::LipsTongue:
            return lipsArt(true);
        case Icon::Clef:
            return clefArt();
        case Icon::Speaker:
            return emojiArt(QStringLiteral("\U0001F50A"));
        case Icon::Tick:
            return tickArt();
        case Icon::Cross:
            return crossArt();
        case Icon::FlagsGerman:
            return flagsArt({{u"\U0001F1E6\U0001F1F9", QRectF(0, 1, 30, 24)},
                             {u"\U0001F1E8\U0001F1ED", QRectF(27, 3, 22, 22)},
                             {u"\U0001F1E9\U0001F1EA", QRectF(7, 19, 40, 30)}});
        case Icon::FlagsEnglish:
            return flagsArt({{u"\U0001F1FA\U0001F1F8", QRectF(13, 1, 36, 28)},
                             {u"\U0001F1EC\U0001F1E7", QRectF(0, 20, 37, 29)}});
    }
    // Reached only for an Icon value matching no case, which yields an empty face.
    return transparentCanvas(kFaceSize, kFaceSize);
}

// Positions outside the image count as transparent, so the neighbour checks need no edge cases.
double alphaAt(const QImage& art, int x, int y) {
    if (x < 0 || y < 0 || x >= art.width() || y >= art.height()) {
        return 0;
    }
    return qAlpha(art.pixel(x, y)) / 255.0;
}

// Lays the icon onto `face`: pixels at least half covered become solid, composited over the
// rim colour; a one-pixel rim surrounds them. Nothing blends toward white, so the edge stays
// clean on any ground.
void flatten(const QImage& art, QImage& face) {
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QRgb c = art.pixel(x, y);
            const double a = qAlpha(c) / 255.0;
            // At alpha 0.5, a red channel of 200 over rim red 30 gives int(100 + 15 + 0.5) = 115.
            if (a >= 0.5) {
                auto over = [a](int v, int rim) {
                    return std::clamp(int(v * a + (1 - a) * rim + 0.5), 0, 255);
                };
                const QRgb solid = qRgb(over(qRed(c), kRim.red()), over(qGreen(c), kRim.green()),
                                        over(qBlue(c), kRim.blue()));
                // White inside an icon would be punched out as transparent: keep it off white.
                face.setPixel(x, y, solid == kWhite ? qRgb(253, 253, 253) : solid);
                continue;
            }
            // A pixel under half coverage becomes rim only if a neighbour in its 3x3 block is
            // solid; otherwise it keeps what the face already holds. That is what lets hoverFace
            // layer the shadow and the icon onto one face.
            bool nearSolid = false;
            for (int dy = -1; dy <= 1 && !nearSolid; ++dy) {
                for (int dx = -1; dx <= 1 && !nearSolid; ++dx) {
                    nearSolid = alphaAt(art, x + dx, y + dy) >= 0.5;
                }
            }
            if (nearSolid) {
                face.setPixel(x, y, kRim.rgb());
            }
        }
    }
}

QImage whiteFace() {
    // The face format has no alpha; white is the only see-through colour.
    QImage face(kFaceSize, kFaceSize, QImage::Format_RGB32);
    face.fill(kWhite);
    return face;
}

// The icon's colours lifted toward the light.
QImage brightened(const QImage& art) {
    // The colour is lifted in unpremultiplied form, so the same channel values brighten whatever
    // the alpha. up maps 100 to 128, and any value from 214 up to 255.
    QImage out = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            auto up = [](int v) { return std::min(255, int(v * 1.12 + 16)); };
            out.setPixel(x, y, qRgba(up(qRed(c)), up(qGreen(c)), up(qBlue(c)), qAlpha(c)));
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One box-blur pass of `radius` along rows (dx 1) or columns (dy 1); outside counts as 0.
std::vector<double> boxPass(const std::vector<double>& in, int w, int h, int radius, int dx,
                            int dy) {
    // Each output divides by the full window 2r + 1 even near edges, so the values fall off toward
    // the border. With radius 3 the divisor is 7.
    std::vector<double> out(in.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            for (int d = -radius; d <= radius; ++d) {
                const int xx = x + d * dx, yy = y + d * dy;
                if (xx >= 0 && xx < w && yy >= 0 && yy < h) {
                    sum += in[size_t(yy * w + xx)];
                }
            }
            out[size_t(y * w + x)] = sum / (2 * radius + 1);
        }
    }
    return out;
}

// A soft copy of the icon's alpha, spread `radius` pixels by repeated box blurs.
std::vector<double> spreadAlpha(const QImage& art, int radius) {
    const int w = art.width(), h = art.height();
    std::vector<double> a(size_t(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            a[size_t(y * w + x)] = alphaAt(art, x, y);
        }
    }
    // Three passes over rows then columns widen and soften the falloff more than a single box
    // would.
    for (int pass = 0; pass < 3; ++pass) {
        a = boxPass(boxPass(a, w, h, radius, 1, 0), w, h, radius, 0, 1);
    }
    return a;
}

}  // namespace

QImage blankFace() {
    return whiteFace();
}

QImage normalFace(Icon icon) {
    const QImage art = iconArt(icon);
    QImage face = whiteFace();
    flatten(art, face);
    return face;
}

QImage hoverFace(Icon icon, QColor glowGround) {
    // Copying from (1,1) moves the brightened icon one pixel up and left of where normalFace
    // places it.
    const QImage lifted = brightened(iconArt(icon)).copy(1, 1, kFaceSize, kFaceSize);
    QImage face = whiteFace();
    if (glowGround.isValid()) {
        const QColor glow(255, 214, 110);
        const std::vector<double> spread = spreadAlpha(lifted, 3);
        for (int y = 0; y < kFaceSize; ++y) {
            for (int x = 0; x < kFaceSize; ++x) {
                // The spread is scaled by 1.8, capped at 1 and scaled by 0.8, so the glow never
                // exceeds 0.8. For example, 0.3 gives 0.432. Strengths under 0.14 leave the white
                // showing.
                const double g = std::min(1.0, spread[size_t(y * kFaceSize + x)] * 1.8) * 0.8;
                if (g < 0.14) {
                    continue;
                }
                // Blends the ground toward the glow colour by g. With ground 0, light 255 and g
                // 0.5 the channel becomes 127.
                auto ch = [g](int ground, int light) { return int(ground + (light - ground) * g); };
                face.setPixel(
                    x, y,
                    qRgb(ch(glowGround.red(), glow.red()), ch(glowGround.green(), glow.green()),
                         ch(glowGround.blue(), glow.blue())));
            }
        }
    } else {
        // Without a glow the lift shows as a hard shadow one pixel down and right.
        QImage shadow = transparentCanvas(kFaceSize, kFaceSize);
        QPainter p(&shadow);
        // Drawing the already shifted icon at (2,2) puts the shadow one pixel down and right of
        // the normal position.
        p.drawImage(2, 2, lifted);
        // SourceIn keeps the drawn alpha but replaces every colour with dark brown, so flatten
        // turns the shape into a solid shadow with a rim.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), QColor(20, 14, 10));
        p.end();
        flatten(shadow, face);
    }
    // The lifted icon goes on last, so it covers the glow or shadow beneath it.
    flatten(lifted, face);
    return face;
}

QImage greyFace(Icon icon) {
    return greyIndexed(normalFace(icon));
}

}  // namespace plendor::artgen

namespace plendor::artgen {

// Counts pixels brighter than grey 150 that are not pure white yet touch pure white in their 3x3
// block. Positions off the image never count as white.
int lightRimPixels(const QImage& face) {
    const QImage rgb = face.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    auto white = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && (rgb.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    };
    int count = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (white(x, y) || qGray(rgb.pixel(x, y)) <= 150) {
                continue;
            }
            bool touchesWhite = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    touchesWhite = touchesWhite || white(x + dx, y + dy);
                }
            }
            count += touchesWhite ? 1 : 0;
        }
    }
    return count;
}

}  // namespace plendor::artgen
