// TBitmapList: an ordered list of bitmaps addressed by position from 0.
#include "tbitmaplist.h"

namespace plendor {

const QImage& TBitmapList::item(int index) const {
    static const QImage empty;
    return index >= 0 && index < count() ? items_[index] : empty;
}

}  // namespace plendor
