// Building blocks of the game's dialogs: their font, framed tiled panels and face buttons.
#include "widgets/dialogparts.h"

#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"

namespace plendor {

namespace {

// Side in pixels of every face button.
constexpr int kButtonSize = 50;

}  // namespace

QFont DialogFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // The hint lets font matching pick a sans-serif face when Arial is missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

TBackPanel* AddPanel(QWidget* parent, const TBitmapList& tiles, int tile, const QRect& rect) {
    // Created with a parent, so Qt's parent-child ownership deletes the panel with its parent.
    auto* panel = new TBackPanel(parent);
    panel->setPicture(&tiles, tile);
    panel->setGeometry(rect);
    return panel;
}

TImageButton* AddFaceButton(QWidget* parent, const TBitmapList* faces,
                            const std::array<int, 9>& table, QPoint topLeft) {
    auto* button = new TImageButton(parent);
    button->setFaces(faces, table);
    // A square of kButtonSize at topLeft, in the parent's coordinates.
    button->setGeometry(QRect(topLeft, QSize(kButtonSize, kButtonSize)));
    return button;
}

}  // namespace plendor
