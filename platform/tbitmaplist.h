// TBitmapList: an ordered list of bitmaps addressed by position from 0.
#pragma once

#include <QImage>
#include <vector>

namespace plendor {

class TBitmapList {
public:
    TBitmapList() = default;
    explicit TBitmapList(std::vector<QImage> items) : items_(std::move(items)) {}

    int count() const { return static_cast<int>(items_.size()); }
    void append(QImage image) { items_.push_back(std::move(image)); }

    // An item is present when its number is inside the list and its bitmap is not empty.
    bool isPresent(int index) const { return index >= 0 && index < count() && !items_[index].isNull(); }

    // The bitmap at index, or an empty bitmap for a number outside the list.
    const QImage& item(int index) const;

private:
    std::vector<QImage> items_;
};

}  // namespace plendor
