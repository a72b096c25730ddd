// TSkinCheckBox: a 17 x 17 check box drawn over the parent's background.
#include "widgets/tskincheckbox.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/accessiblecontrols.h"

namespace plendor {

TSkinCheckBox::TSkinCheckBox(QWidget* parent) : BufferedControl(parent) {
    InstallAccessibleControls();
    // The fixed size keeps the frame bands and tick coordinates in render within the control.
    setFixedSize(kSize, kSize);
}

void TSkinCheckBox::setChecked(bool checked) {
    if (checked != checked_) {
        checked_ = checked;
        // Repaints only when the value changes.
        refresh();
    }
}

void TSkinCheckBox::render(QPainter& painter) {
    // A white square whose inside shows the panel beneath; the mark is a thick white tick.
    painter.fillRect(QRect(0, 0, kSize, 2), Qt::white);
    // The bottom band covers rows 15 and 16. With the side bands, the inside 13 x 13 is never
    // painted.
    painter.fillRect(QRect(0, kSize - 2, kSize, 2), Qt::white);
    painter.fillRect(QRect(0, 0, 2, kSize), Qt::white);
    painter.fillRect(QRect(kSize - 2, 0, 2, kSize), Qt::white);
    if (checked_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF mark[] = {{4.5, 8.5}, {7.5, 11.5}, {12.5, 4.5}};
        painter.drawPolyline(mark, 3);
    }
}

void TSkinCheckBox::mousePressEvent(QMouseEvent* event) {
    // Any press that is not a left press disarms, so a following left release alone does nothing.
    armed_ = event->button() == Qt::LeftButton;
}

void TSkinCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !armed_) {
        return;
    }
    armed_ = false;
    // Releasing outside cancels the toggle.
    if (rect().contains(event->position().toPoint())) {
        click();
    }
}

void TSkinCheckBox::click() {
    // The mark changes before the signal, so handlers already read the new Checked().
    setChecked(!checked_);
    emit clicked();
}

}  // namespace plendor
