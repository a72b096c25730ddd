// TDlgResources: the container of the image lists that the dialogs and the tool bar share.
#pragma once

#include "platform/tbitmaplist.h"

namespace plendor {

// Created once at start-up; its lists live until the program ends. The built-in images are
// decoded when it is created.
class TDlgResources {
public:
    TDlgResources();

    TBitmapList dlgs;  // dialog panel tiles, emblem, OK/Cancel and language faces
    TBitmapList opts;  // the options dialog's button faces
    TBitmapList btns;  // the tool bar's Option, Info, Rules and Exit faces
};

}  // namespace plendor
