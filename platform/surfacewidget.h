// SurfaceWidget: a widget whose screen content is a retained Surface, flushed synchronously.
#pragma once

#include <QWidget>

#include "platform/surface.h"

namespace plendor {

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);

    // The surface, always of the widget's current size (also while hidden, when Qt holds the
    // resize event back until the widget is shown).
    Surface& surface();

    // Brings a changed part of the surface to the screen at once, without running the event
    // loop, so that drawing between busy waits is seen.
    void flush(const QRect& rect);
    void flush() { flush(rect()); }

signals:
    // The surface has its new size (old content kept at the top-left); paint it anew.
    void surfaceResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Surface surface_;
};

}  // namespace plendor
