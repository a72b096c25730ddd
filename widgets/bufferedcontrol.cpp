// BufferedControl: a windowless-looking control that paints from a transparent buffer of its own.
#include "widgets/bufferedcontrol.h"

#include <QPaintEvent>
#include <QPainter>

namespace plendor {

QImage withoutColour(const QImage& image, QRgb colour) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            row[x] = (row[x] & 0xffffff) == (colour & 0xffffff) ? 0 : row[x] | 0xff000000u;
        }
    }
    // Fully opaque or fully clear pixels are the same in premultiplied form.
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

BufferedControl::BufferedControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

const QImage& BufferedControl::buffer() {
    if (stale_ || buffer_.size() != size()) {
        buffer_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        buffer_.fill(Qt::transparent);
        stale_ = false;
        if (!buffer_.isNull()) {  // a control of no size has nothing to render
            QPainter painter(&buffer_);
            render(painter);
        }
    }
    return buffer_;
}

void BufferedControl::invalidate() {
    stale_ = true;
    update();
}

void BufferedControl::refresh() {
    stale_ = true;
    repaint();
}

void BufferedControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = buffer();
    for (const QRect& r : event->region()) {
        painter.drawImage(r.topLeft(), image, r);
    }
}

}  // namespace plendor
