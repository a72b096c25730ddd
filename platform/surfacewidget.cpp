// SurfaceWidget: a widget whose screen content is a retained Surface, flushed synchronously.
#include "platform/surfacewidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace plendor {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
    // The surface covers every pixel, so Qt need not erase anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Surface& SurfaceWidget::surface() {
    surface_.resize(size());
    return surface_;
}

void SurfaceWidget::flush(const QRect& rect) {
    const QRect r = rect.intersected(this->rect());
    if (!r.isEmpty()) {
        repaint(r);
    }
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : event->region()) {
        painter.drawImage(r.topLeft(), surface().image(), r);
    }
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    surface_.resize(size());
    emit surfaceResized();
}

}  // namespace plendor
