// TDlgResources: decodes the shared dialog image lists.
#include "assets/tdlgresources.h"

#include "assets/imagelists.h"

namespace plendor {

namespace {

// Decodes list id into the optional on the first call only and returns the kept list afterwards;
// an empty list from a damaged load is kept too, so it is not loaded again.
const TBitmapList& decodedOnce(std::optional<TBitmapList>& list, ImageListId id) {
    if (!list) {
        list = LoadImageList(id);
    }
    return *list;
}

}  // namespace

TDlgResources::TDlgResources() : btns(LoadImageList(ImageListId::btns)) {}

const TBitmapList& TDlgResources::dlgs() const {
    return decodedOnce(dlgs_, ImageListId::dlgs);
}

const TBitmapList& TDlgResources::opts() const {
    return decodedOnce(opts_, ImageListId::opts);
}

}  // namespace plendor
