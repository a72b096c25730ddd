// TImageButton: an image button with a face per state, latching groups and a pointer-over face.
#include "widgets/timagebutton.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/accessiblecontrols.h"

namespace plendor {

namespace {

// Face pixels of this colour are not drawn.
constexpr QRgb kTransparentColour = 0xffffff;

// Some leave notifications never arrive (a window opening on top, a fast move out of the main
// window), so a hovered button checks where the pointer is.
constexpr int kPointerCheckMs = 100;

}  // namespace

// InstallAccessibleControls is called on every construction. Mouse tracking lets mouseMoveEvent
// see moves with no button held, and it uses them to show the pointer-over face.
TImageButton::TImageButton(QWidget* parent) : BufferedControl(parent) {
    InstallAccessibleControls();
    setMouseTracking(true);
    // The timer runs only while the state is kMouseOver, because setState starts and stops it.
    // Each tick calls checkPointer, which drops back to normal once the pointer is outside.
    pointerCheck_.setInterval(kPointerCheckMs);
    connect(&pointerCheck_, &QTimer::timeout, this, &TImageButton::checkPointer);
}

void TImageButton::setFaces(const TBitmapList* list, const std::array<int, 9>& itemForState) {
    list_ = list;
    faces_ = itemForState;
    // Cached faces are keyed by item index alone, so they must go whenever the list or the mapping
    // changes.
    prepared_.clear();
    refresh();
}

int TImageButton::faceItem() const {
    // state_ indexes the nine-entry array, so it must stay in 0..8.
    const int item = faces_[state_];
    if (list_ != nullptr && list_->isPresent(item)) {
        return item;
    }
    // A missing face borrows the normal or the held-down one, used without a second check.
    switch (state_) {
        // For example, a disabled button whose own face is missing shows faces_[0]. States 0 and 8
        // have nothing to borrow and give -1.
        case 1:
        case 2:
        case 5:
            return faces_[0];
        case 3:
        case 4:
        case 6:
        case 7:
            return faces_[4];
        default:
            return -1;
    }
}

const QImage& TImageButton::preparedFace(int item) {
    auto found = prepared_.find(item);
    if (found == prepared_.end()) {
        // Each item is converted once, on first use, and kept until setFaces. The caller must
        // already have checked that list_ is set and the item is present, as render does.
        found = prepared_.emplace(item, withoutColour(list_->item(item), kTransparentColour)).first;
    }
    return found->second;
}

void TImageButton::render(QPainter& painter) {
    const int item = faceItem();
    if (list_ != nullptr && list_->isPresent(item)) {
        painter.drawImage(0, 0, preparedFace(item));
    }
}

void TImageButton::setState(int state) {
    if (state == kMouseOver) {
        pointerCheck_.start();
    } else {
        pointerCheck_.stop();
    }
    // A repeated state repaints nothing, but the timer start or stop above still happens.
    if (state != state_) {
        state_ = state;
        refresh();
    }
}

int TImageButton::restingState() const {
    if (isEnabled()) {
        return pressed_ ? kLatched : kNormal;
    }
    return pressed_ ? kDisabledLatched : kDisabled;
}

bool TImageButton::pointerInside() const {
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void TImageButton::setGroupIndex(int groupIndex) {
    groupIndex_ = groupIndex;
    // Only a button with a group index can latch, so moving one out of every group releases it.
    if (groupIndex_ == 0 && pressed_) {
        pressed_ = false;
        setState(restingState());
    }
}

void TImageButton::setPressed(bool pressed) {
    // There are three guards. A button without a group never latches. A repeated value does
    // nothing. A latched button cannot be let up unless allowAllUp_ is set.
    if (groupIndex_ == 0 || pressed == pressed_ || (pressed_ && !allowAllUp_)) {
        return;
    }
    pressed_ = pressed;
    setState(restingState());
    if (!pressed_ || parentWidget() == nullptr) {
        return;
    }
    // The group is the direct children of the same parent that share the group index. For example,
    // when B in a group 1 of A, B and C is latched, A and C are released.
    for (TImageButton* other :
         parentWidget()->findChildren<TImageButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->groupIndex_ == groupIndex_) {
            other->allowAllUp_ = allowAllUp_;
            // releaseFromGroup skips the allowAllUp_ guard, so a sibling is released even when its
            // group forbids all buttons up.
            other->releaseFromGroup();
        }
    }
}

void TImageButton::releaseFromGroup() {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    if (isEnabled() && allowMouseOver_ && pointerInside()) {
        setState(kMouseOver);
    } else {
        setState(restingState());
    }
}

void TImageButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // Disarming means a release after the button is re-enabled or disabled cannot fire a
        // click.
        armed_ = false;
        setState(restingState());
    }
    BufferedControl::changeEvent(event);
}

void TImageButton::pointerEntered() {
    // Latched, held and disabled buttons keep their faces when the pointer comes in.
    if (state_ == kNormal && allowMouseOver_ && isEnabled()) {
        setState(kMouseOver);
    }
}

void TImageButton::checkPointer() {
    // This only undoes a mouse-over face, and only on an unlatched, enabled button.
    if (state_ == kMouseOver && !pressed_ && isEnabled() && !pointerInside()) {
        setState(kNormal);
    }
}

void TImageButton::enterEvent(QEnterEvent* event) {
    pointerEntered();
    BufferedControl::enterEvent(event);
}

void TImageButton::leaveEvent(QEvent* event) {
    // A held face is kept here. mouseMoveEvent changes it while the button stays armed.
    if (state_ == kMouseOver) {
        setState(restingState());
    }
    BufferedControl::leaveEvent(event);
}

void TImageButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        return;
    }
    armed_ = true;
    // A latched button keeps its latched face while held down.
    setState(pressed_ ? kLatched : kHeld);
}

void TImageButton::mouseMoveEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    // When not armed, a buttonless move inside stands in for an enter event that never arrived.
    if (!armed_) {
        if (inside && event->buttons() == Qt::NoButton) {
            pointerEntered();
        }
        return;
    }
    // A latched button shows latched face inside and out. Otherwise moving out shows the normal
    // face and moving back in shows held again.
    if (pressed_) {
        setState(kLatched);
    } else {
        setState(inside ? kHeld : kNormal);
    }
}

void TImageButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !armed_) {
        return;
    }
    armed_ = false;
    // Releasing outside cancels the press without a click.
    if (!rect().contains(event->position().toPoint())) {
        setState(restingState());
        return;
    }
    // A latched group button that may not be let up gives no click and just returns to its resting
    // face.
    if (!toggleForClick()) {
        setState(restingState());
        return;
    }
    // Group buttons already got their face from setPressed. A push button is released with the
    // pointer inside, so it shows the pointer-over face when that is allowed.
    if (groupIndex_ == 0) {
        setState(allowMouseOver_ ? kMouseOver : kNormal);
    }
    emit clicked();
}

void TImageButton::click() {
    if (isEnabled() && toggleForClick()) {
        emit clicked();
    }
}

bool TImageButton::toggleForClick() {
    // A push button always clicks.
    if (groupIndex_ == 0) {
        return true;
    }
    if (pressed_ && !allowAllUp_) {
        return false;
    }
    // Latching releases the rest of the group through setPressed.
    setPressed(!pressed_);
    return true;
}

}  // namespace plendor
