// TImageButton: an image button with a face per state, latching groups and a pointer-over face.
#pragma once

#include <QTimer>
#include <array>
#include <map>

#include "platform/tbitmaplist.h"
#include "widgets/bufferedcontrol.h"

namespace plendor {

class TImageButton : public BufferedControl {
    Q_OBJECT
public:
    // States 0..8; 5, 6 and 8 belong to features the game does not use but keep their faces.
    enum State : int {
        kNormal = 0,
        kDisabled = 1,
        kMouseOver = 2,
        kLatched = 3,
        kHeld = 4,
        kDisabledLatched = 7,
    };

    explicit TImageButton(QWidget* parent = nullptr);

    // The face list and the item shown in each of the nine states.
    void setFaces(const TBitmapList* list, const std::array<int, 9>& itemForState);

    int state() const { return state_; }
    // The list item shown in the current state after the fallbacks, or -1 for no face.
    int faceItem() const;

    bool Pressed() const { return pressed_; }
    // Latches or releases the button; never fires a click.
    void setPressed(bool pressed);
    // A click without the mouse (a key, a screen reader): what a release inside does after a
    // press, the face of a push button left as it is. A disabled button ignores it.
    void click();

    int GroupIndex() const { return groupIndex_; }
    void setGroupIndex(int groupIndex);
    bool AllowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
    bool AllowMouseOver() const { return allowMouseOver_; }
    void setAllowMouseOver(bool allowMouseOver) { allowMouseOver_ = allowMouseOver; }

signals:
    // Released inside after a left press; a group button has already toggled `Pressed`.
    void clicked();

protected:
    void render(QPainter& painter) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setState(int state);
    // The state of a button at rest: by `Pressed` and by being enabled.
    int restingState() const;
    bool pointerInside() const;
    void pointerEntered();
    void checkPointer();
    void releaseFromGroup();
    // A group button toggles before its click fires; false when it is latched for good.
    bool toggleForClick();
    const QImage& preparedFace(int item);

    const TBitmapList* list_ = nullptr;
    std::array<int, 9> faces_{};
    std::map<int, QImage> prepared_;  // faces with the transparent colour left out
    int state_ = kNormal;
    bool pressed_ = false;
    bool armed_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool allowMouseOver_ = true;
    QTimer pointerCheck_;
};

}  // namespace plendor
