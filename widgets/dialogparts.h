// Building blocks of the game's dialogs: their font, framed tiled panels and face buttons.
#pragma once

#include <QFont>
#include <QRect>
#include <array>

#include "platform/tbitmaplist.h"

namespace plendor {

class TBackPanel;
class TImageButton;

// Items of the dialog list `dlgs` that every dialog uses.
inline constexpr int kMainPanelTile = 1;   // light granite: the dialog's own background
inline constexpr int kInnerPanelTile = 2;  // dark granite: the framed panels on it
inline constexpr int kEmblemPicture = 3;   // the cartoon face of the options and language dialogs

// "Arial" at a pixel size; the system substitutes its nearest sans-serif face when Arial is
// missing.
QFont DialogFont(int pixels, bool bold);

// A framed panel tiled with item `tile` of `tiles`.
TBackPanel* AddPanel(QWidget* parent, const TBitmapList& tiles, int tile, const QRect& rect);

// A 50 x 50 image button showing the items of `faces` that `table` names for its states.
TImageButton* AddFaceButton(QWidget* parent, const TBitmapList* faces,
                            const std::array<int, 9>& table, QPoint topLeft);

}  // namespace plendor
