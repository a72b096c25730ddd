// TPictureImage: one list bitmap centred in the control, its background colour optionally left out.
#include "widgets/tpictureimage.h"

#include <QPainter>

namespace plendor {

TPictureImage::TPictureImage(QWidget* parent) : BufferedControl(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TPictureImage::setPicture(const TBitmapList* list, int listIndex) {
    picture_ = list != nullptr && list->isPresent(listIndex)
                   ? list->item(listIndex).convertToFormat(QImage::Format_RGB32)
                   : QImage();
    invalidate();
}

void TPictureImage::render(QPainter& painter) {
    if (picture_.isNull()) {
        return;
    }
    const QImage shown =
        forceTransparent_ ? withoutColour(picture_, picture_.pixel(0, 0)) : picture_;
    painter.drawImage((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown);
}

}  // namespace plendor
