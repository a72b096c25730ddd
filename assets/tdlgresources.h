// TDlgResources: the container of the image lists that the dialogs and the tool bar share.
#pragma once

#include <optional>

#include "platform/tbitmaplist.h"

namespace plendor {

// Created once at start-up; its lists live until the program ends. The tool bar's list is
// decoded when it is created, the dialogs' lists when a dialog first asks for them, since no
// dialog is in the first frame.
class TDlgResources {
public:
    TDlgResources();

    const TBitmapList& dlgs() const;  // dialog panel tiles, emblem, OK/Cancel and language faces
    const TBitmapList& opts() const;  // the options dialog's button faces
    TBitmapList btns;                 // the tool bar's Option, Info, Rules and Exit faces

private:
    mutable std::optional<TBitmapList> dlgs_;
    mutable std::optional<TBitmapList> opts_;
};

}  // namespace plendor
