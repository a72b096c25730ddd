// PlayField: the play field `box`, a surface that passes its mouse events to the main window.
#pragma once

#include <QMouseEvent>

#include "platform/surfacewidget.h"

namespace plendor {

class PlayField : public SurfaceWidget {
    Q_OBJECT
public:
    using SurfaceWidget::SurfaceWidget;

signals:
    // Pointer positions in play-field pixels. The release arrives even when the pointer left
    // the field while the button was held, because the field keeps the mouse until then.
    void pressed(int x, int y);
    void moved(int x, int y);
    void released(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        emit pressed(p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        emit moved(p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        emit released(p.x(), p.y());
    }
};

}  // namespace plendor
