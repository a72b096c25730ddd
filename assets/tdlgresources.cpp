// TDlgResources: decodes the shared dialog image lists.
#include "assets/tdlgresources.h"

#include "assets/imagelists.h"

namespace plendor {

TDlgResources::TDlgResources()
    : dlgs(LoadImageList(ImageListId::dlgs)),
      opts(LoadImageList(ImageListId::opts)),
      btns(LoadImageList(ImageListId::btns)) {}

}  // namespace plendor
