// tSprite: a picture moved across a drawing surface that saves and restores what lies beneath it.
#pragma once

#include <QImage>
#include <cstdint>

#include "platform/surface.h"

namespace plendor {

class SurfaceWidget;

class tSprite {
public:
    // Width and height are taken as their absolute values.
    tSprite(SurfaceWidget* canvas, int32_t width, int32_t height);
    ~tSprite() = default;
    tSprite(const tSprite&) = delete;
    tSprite& operator=(const tSprite&) = delete;

    void SetImage(const QImage* image, int32_t x, int32_t y);
    void SetMask(const QImage* mask, int32_t x, int32_t y);
    bool IsReady() const { return ImageSet && MaskSet && SavedOk; }

    void MoveTo(int32_t x, int32_t y);
    void Show();
    void Hide();
    void Grab(int32_t x, int32_t y);
    void DragTo(int32_t x, int32_t y);
    bool HitTest(int32_t x, int32_t y) const;

    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t GrabDX = 0;
    int32_t GrabDY = 0;
    bool Visible = false;
    bool Grabbed = false;
    const QImage* Image = nullptr;
    int32_t ImageX = 0;
    int32_t ImageY = 0;
    bool ImageSet = false;
    const QImage* Mask = nullptr;
    int32_t MaskX = 0;
    int32_t MaskY = 0;
    bool MaskSet = false;
    Surface Saved;
    bool SavedOk = false;
    SurfaceWidget* Canvas = nullptr;

private:
    // (background AND mask) OR picture into target at (x, y).
    void compose(Surface& target, int32_t x, int32_t y) const;
    void drawAtCurrentPlace();
    void restoreSaved();
    void visibleMove(int32_t x, int32_t y);

    // Scratch picture of the composed frame, reused from move to move.
    Surface frame_;
};

}  // namespace plendor
