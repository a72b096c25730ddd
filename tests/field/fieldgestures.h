// Mouse gestures on the play field as the player makes them, in play-field pixels.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "core/board.h"
#include "core/solver.h"

namespace plendor {

inline void pressAt(QWidget* box, PixelPoint p) {
    QTest::mousePress(box, Qt::LeftButton, {}, {p.x, p.y});
}

// A move with the left button held, as while dragging.
inline void dragAt(QWidget* box, PixelPoint p) {
    const QPointF local(p.x, p.y);
    QMouseEvent move(QEvent::MouseMove, local, box->mapToGlobal(local), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
}

inline void releaseAt(QWidget* box, PixelPoint p) {
    QTest::mouseRelease(box, Qt::LeftButton, {}, {p.x, p.y});
}

// One whole move: press on the stick, drag over the halfway point to the target, release.
inline void playMove(QWidget* box, const FieldGeometry& g, const Move& m) {
    const PixelPoint from = PlaceCentre(g, {m.fromColumn, m.fromRow});
    const PixelPoint to = PlaceCentre(g, {m.toColumn, m.toRow});
    pressAt(box, from);
    dragAt(box, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    dragAt(box, to);
    releaseAt(box, to);
}

}  // namespace plendor
