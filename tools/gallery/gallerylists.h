// The image lists the gallery shows: the game's built-in lists, or stand-ins drawn in code.
#pragma once

#include "platform/tbitmaplist.h"

namespace plendor {

struct GalleryLists {
    TBitmapList bmps, btns, opts, dlgs;
};

GalleryLists loadGalleryLists();

}  // namespace plendor
