// TSimpleLabel: a text wrapped at word boundaries, the block of lines centred both ways.
#include "widgets/tsimplelabel.h"

#include <QEvent>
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

TSimpleLabel::TSimpleLabel(QWidget* parent) : BufferedControl(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TSimpleLabel::setCaption(const QString& caption) {
    caption_ = caption;
    invalidate();
}

void TSimpleLabel::setFontColor(const QColor& colour) {
    fontColor_ = colour;
    invalidate();
}

void TSimpleLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        invalidate();
    }
    BufferedControl::changeEvent(event);
}

void TSimpleLabel::render(QPainter& painter) {
    painter.setFont(font());
    painter.setPen(fontColor_);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, normalised(caption_));
}

}  // namespace plendor
