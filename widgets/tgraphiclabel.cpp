// TGraphicLabel and TEffectLabel: text drawn in several offset copies for a raised or sunken look.
#include "widgets/tgraphiclabel.h"

#include <QPainter>
#include <algorithm>

namespace plendor {

TGraphicLabel::TGraphicLabel(QWidget* parent)
    : TextControl(parent),
      lightColor_(palette().color(QPalette::Highlight)),
      shadowColor_(palette().color(QPalette::Dark)) {}

void TGraphicLabel::setStyle(EffectStyle style, bool inBackgroundColour) {
    style_ = style;
    inBackgroundColour_ = inBackgroundColour;
    invalidate();
}

std::vector<EffectCopy> TGraphicLabel::copies() const {
    const QColor text = inBackgroundColour_ ? color_ : fontColor();
    const int l = lightDepth_, s = shadowDepth_;
    switch (style_) {
        case EffectStyle::None:
            return {{0, text}};
        case EffectStyle::Sunken:
            return {{l, lightColor_}, {0, text}};
        case EffectStyle::Raised:
            return {{0, lightColor_}, {l, text}};
        case EffectStyle::Shadow:
            return {{s, shadowColor_}, {0, text}};
        case EffectStyle::SunkenShadow:
            return {{-2 * s, shadowColor_}, {l, lightColor_}, {0, text}};
    }
    return {};
}

void TGraphicLabel::render(QPainter& painter) {
    const std::vector<EffectCopy> all = copies();
    int least = 0, most = 0;
    for (const EffectCopy& copy : all) {
        least = std::min(least, copy.offset);
        most = std::max(most, copy.offset);
    }
    // The text rectangle is narrowed so that every moved copy stays inside the label.
    const int spread = most - least;
    const QRect frame(-least, -least, width() - spread, height() - spread);

    // Lay the text out along its own direction: x along the text, y across it.
    const int turn = (angle_ % 360 + 360) % 360;
    const int quarter = turn / 90;
    const bool across = quarter % 2 == 1;
    const QSize box = across ? frame.size().transposed() : frame.size();
    const QFontMetrics metrics(font());
    std::vector<std::pair<QString, int>> pieces;  // each character and its x
    int run = 0;
    for (int i = 0; i < caption().size();) {
        const int length = caption().at(i).isHighSurrogate() && i + 1 < caption().size() ? 2 : 1;
        const QString piece = caption().mid(i, length);
        pieces.emplace_back(piece, run);
        run += metrics.horizontalAdvance(piece) + tracing_;
        i += length;
    }
    int x = 0, y = 0;
    if (alignment_ & Qt::AlignHCenter) {
        x = (box.width() - run) / 2;
    } else if (alignment_ & Qt::AlignRight) {
        x = box.width() - run;
    }
    if (alignment_ & Qt::AlignVCenter) {
        y = (box.height() - metrics.height()) / 2;
    } else if (alignment_ & Qt::AlignBottom) {
        y = box.height() - metrics.height();
    }

    painter.setFont(font());
    for (const EffectCopy& copy : all) {
        painter.resetTransform();
        painter.translate(frame.left() + copy.offset, frame.top() + copy.offset);
        // Turn about a corner of the frame so that the text stays on whole pixels.
        switch (quarter) {
            case 1:
                painter.translate(0, frame.height());
                break;
            case 2:
                painter.translate(frame.width(), frame.height());
                break;
            case 3:
                painter.translate(frame.width(), 0);
                break;
        }
        painter.rotate(-turn);
        painter.setPen(copy.colour);
        for (const auto& [piece, at] : pieces) {
            painter.drawText(x + at, y + metrics.ascent(), piece);
        }
    }
}

}  // namespace plendor
