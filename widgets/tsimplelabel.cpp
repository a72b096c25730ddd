// TSimpleLabel: a text wrapped at word boundaries, the block of lines centred both ways.
#include "widgets/tsimplelabel.h"

#include <QPainter>

namespace plendor {

namespace {

constexpr int kTabColumns = 8;

// Line breaks become line feeds and each tab becomes blanks up to the next tab column.
QString normalised(const QString& caption) {
    QString text;
    int column = 0;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < caption.size() && caption.at(i + 1) == '\n') {
                ++i;
            }
            text += '\n';
            column = 0;
        } else if (c == '\t') {
            const int blanks = kTabColumns - column % kTabColumns;
            text += QString(blanks, ' ');
            column += blanks;
        } else {
            text += c;
            ++column;
        }
    }
    return text;
}

}  // namespace

void TSimpleLabel::render(QPainter& painter) {
    painter.setFont(font());
    painter.setPen(fontColor());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, normalised(caption()));
}

}  // namespace plendor
