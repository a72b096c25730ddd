// TPanelFill, TBackPanel and TFillBar: panels tiled with a list bitmap, with an optional frame.
#include "widgets/tpanelfill.h"

namespace plendor {

namespace {

int bevelWidth(BevelStyle style, int width) {
    // Style none takes no room whatever its width. For example, TBackPanel's inner width of 2
    // counts as 0.
    return style == BevelStyle::None ? 0 : width;
}

// Draws `count` one-pixel rings inward from the edge of rect and returns what is left inside.
QRect drawRings(Surface& surface, QRect rect, int count, QColor colour) {
    for (int i = 0; i < count; ++i) {
        // QRect's right() and bottom() are inclusive (left + width - 1), so adding 1 gives the
        // edge just past the last pixel.
        surface.frameRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, 1,
                          colour.rgb());
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

}  // namespace

int Bevel::frameWidth() const {
    // The sum matches the rings drawn in rebuild. For TBackPanel: 2 + 0 + 0 + 3 = 5.
    return bevelWidth(StyleOuter, WidthOuter) + BorderWidth + bevelWidth(StyleInner, WidthInner) +
           BorderInnerWidth;
}

TPanelFill::TPanelFill(QWidget* parent) : SurfaceWidget(parent) {}

void TPanelFill::setPicture(const TBitmapList* list, int listIndex) {
    // The picture is converted once, when set, not on every rebuild.
    picture_ = list != nullptr && list->isPresent(listIndex)
                   ? toSurfaceFormat(list->item(listIndex))
                   : QImage();
    // An invalid built size makes the next paintEvent rebuild the surface.
    builtSize_ = QSize();
    update();
}

void TPanelFill::setColor(const QColor& color) {
    color_ = color;
    builtSize_ = QSize();
    update();
}

void TPanelFill::setBevel(const Bevel& bevel) {
    bevel_ = bevel;
    builtSize_ = QSize();
    // A new frame width changes the client rectangle, so aligned children move now.
    placeAlignedChildren();
    update();
}

QRect TPanelFill::clientRect() const {
    const int frame = bevel_.frameWidth();
    // For example, a 100 x 50 panel with a frame of 5 gives a 90 x 40 rectangle at (5, 5).
    return rect().adjusted(frame, frame, -frame, -frame);
}

void TPanelFill::alignToClient(QWidget* child) {
    // QPointer lets placeAlignedChildren skip children that have since been deleted.
    aligned_.emplace_back(child);
    child->setGeometry(clientRect());
}

void TPanelFill::placeAlignedChildren() {
    for (const QPointer<QWidget>& child : aligned_) {
        if (child) {
            child->setGeometry(clientRect());
        }
    }
}

void TPanelFill::rebuild() {
    Surface& canvas = surface();
    // Recording the size stops paintEvent from rebuilding again.
    builtSize_ = size();
    canvas.fillRect(rect(), color_.rgb());
    canvas.tile(picture_);
    // Only the normal style is drawn, a band in black (its light and shadow colours).
    QRect inside = rect();
    // The bands go from the outside in, each starting inside the last, in the same order
    // frameWidth sums them.
    inside = drawRings(canvas, inside, bevelWidth(bevel_.StyleOuter, bevel_.WidthOuter), Qt::black);
    inside = drawRings(canvas, inside, bevel_.BorderWidth, bevel_.BorderColor);
    inside = drawRings(canvas, inside, bevelWidth(bevel_.StyleInner, bevel_.WidthInner), Qt::black);
    drawRings(canvas, inside, bevel_.BorderInnerWidth, bevel_.BorderColor);
}

void TPanelFill::redraw() {
    rebuild();
    update();
}

void TPanelFill::paintEvent(QPaintEvent* event) {
    // Setters only invalidate the built size, so all changes between paints cost one rebuild.
    if (builtSize_ != size()) {
        rebuild();
    }
    SurfaceWidget::paintEvent(event);
}

void TPanelFill::resizeEvent(QResizeEvent* event) {
    SurfaceWidget::resizeEvent(event);
    // The client rectangle depends on the size, so the surface is rebuilt and children re-placed
    // at once.
    rebuild();
    placeAlignedChildren();
}

TBackPanel::TBackPanel(QWidget* parent) : TPanelFill(parent) {
    Bevel bevel;
    bevel.StyleOuter = BevelStyle::Normal;
    bevel.WidthOuter = 2;
    bevel.WidthInner = 2;  // no room: the inner style is none
    bevel.BorderInnerWidth = 3;
    setBevel(bevel);
}

}  // namespace plendor
