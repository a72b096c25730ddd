// tSprite: a picture moved across a drawing surface that saves and restores what lies beneath it.
#include "field/tsprite.h"

#include <cstdlib>

#include "platform/surfacewidget.h"

namespace plendor {

namespace {

int32_t absolute(int32_t v) {
    // The absolute value of the smallest int32 does not fit; such a size is empty anyway.
    return v == INT32_MIN ? 0 : std::abs(v);
}

// The scratch frame must hold at least w x h pixels; it only grows, so moving costs no allocation.
void reserve(Surface& frame, int32_t w, int32_t h) {
    const QSize have = frame.size();
    if (have.width() < w || have.height() < h) {
        frame.resize(QSize(std::max(have.width(), w), std::max(have.height(), h)));
    }
}

}  // namespace

tSprite::tSprite(SurfaceWidget* canvas, int32_t width, int32_t height)
    : Width(absolute(width)), Height(absolute(height)), Canvas(canvas) {
    Saved = Surface(QSize(Width, Height));
    SavedOk = canvas != nullptr && !Saved.image().isNull();
}

void tSprite::SetImage(const QImage* image, int32_t x, int32_t y) {
    Image = image;
    ImageX = x;
    ImageY = y;
    ImageSet = image != nullptr;
}

void tSprite::SetMask(const QImage* mask, int32_t x, int32_t y) {
    Mask = mask;
    MaskX = x;
    MaskY = y;
    MaskSet = mask != nullptr;
}

bool tSprite::HitTest(int32_t x, int32_t y) const {
    return int64_t(Left) <= x && x < int64_t(Left) + Width && int64_t(Top) <= y &&
           y < int64_t(Top) + Height;
}

void tSprite::compose(Surface& target, int32_t x, int32_t y) const {
    target.copyFrom(*Mask, QRect(MaskX, MaskY, Width, Height), {x, y}, RasterOp::And);
    target.copyFrom(*Image, QRect(ImageX, ImageY, Width, Height), {x, y}, RasterOp::Or);
}

void tSprite::drawAtCurrentPlace() {
    Surface& canvas = Canvas->surface();
    Saved.copyFrom(canvas.image(), QRect(Left, Top, Width, Height), {0, 0});
    reserve(frame_, Width, Height);
    frame_.copyFrom(Saved.image(), Saved.image().rect(), {0, 0});
    compose(frame_, 0, 0);
    canvas.copyFrom(frame_.image(), QRect(0, 0, Width, Height), {Left, Top});
    Canvas->flush(QRect(Left, Top, Width, Height));
}

void tSprite::restoreSaved() {
    Canvas->surface().copyFrom(Saved.image(), Saved.image().rect(), {Left, Top});
    Canvas->flush(QRect(Left, Top, Width, Height));
}

void tSprite::Show() {
    if (IsReady() && !Visible) {
        drawAtCurrentPlace();
        Visible = true;
    }
}

void tSprite::Hide() {
    if (IsReady() && Visible) {
        restoreSaved();
        Visible = false;
    }
}

void tSprite::Grab(int32_t x, int32_t y) {
    if (IsReady() && Visible && !Grabbed && HitTest(x, y)) {
        GrabDX = x - Left;
        GrabDY = y - Top;
        Grabbed = true;
    }
}

void tSprite::DragTo(int32_t x, int32_t y) {
    if (IsReady() && Visible && Grabbed) {
        visibleMove(x, y);
    }
}

void tSprite::MoveTo(int32_t x, int32_t y) {
    if (!IsReady() || (x == Left && y == Top)) {
        return;
    }
    Grabbed = false;
    GrabDX = GrabDY = 0;
    if (Visible) {
        visibleMove(x, y);
    } else {
        Left = x;
        Top = y;
    }
}

void tSprite::visibleMove(int32_t x, int32_t y) {
    const int32_t nx = x - GrabDX, ny = y - GrabDY;
    const int32_t dx = nx - Left, dy = ny - Top;
    if (std::abs(dx) >= Width && std::abs(dy) >= Height) {
        // Clear of the old place in both directions: restore there, draw anew here.
        restoreSaved();
        Left = nx;
        Top = ny;
        drawAtCurrentPlace();
        return;
    }
    // Near move: compose old and new place in one picture and write the screen once.
    Surface& canvas = Canvas->surface();
    const int32_t ux = std::min(Left, nx), uy = std::min(Top, ny);
    const QRect unionRect(ux, uy, std::abs(dx) + Width, std::abs(dy) + Height);
    reserve(frame_, unionRect.width(), unionRect.height());
    frame_.copyFrom(canvas.image(), unionRect, {0, 0});
    frame_.copyFrom(Saved.image(), Saved.image().rect(), {Left - ux, Top - uy});
    Saved.copyFrom(frame_.image(), QRect(nx - ux, ny - uy, Width, Height), {0, 0});
    compose(frame_, nx - ux, ny - uy);
    canvas.copyFrom(frame_.image(), QRect(0, 0, unionRect.width(), unionRect.height()), {ux, uy});
    Canvas->flush(unionRect);
    Left = nx;
    Top = ny;
}

}  // namespace plendor
