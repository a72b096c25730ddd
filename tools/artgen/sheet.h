// Pictures for reviewing the artwork: the contact sheet and a composed scene.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace plendor::artgen {

// One picture of one of the game's image lists.
struct Picture {
    QString list;
    int index;
    QImage image;
    bool indexed;  // stored with 8 bits per pixel and a palette
};

// Every picture at 1:1 over the dark wood, labelled with list and index; faces with their
// transparent colour (white, or fuchsia for the mascot) left out as the game leaves it out.
QImage contactSheet(const std::vector<Picture>& pictures, const QImage& darkWood);

// A main-window-like scene at the design size 605x478: tool bar with faces and a score, play
// field with a few sticks and wanted figures, composed with the game's copy, AND and OR.
QImage previewScene(const std::vector<Picture>& pictures);

}  // namespace plendor::artgen
