// Granite tiles for the dialogs' panels.
#pragma once

#include <QImage>

namespace plendor::artgen {

// A seamless polished-granite tile: light for the dialogs' main panels, dark for their inner
// panels (white text stands on the dark one).
QImage graniteTile(int width, int height, bool dark);

}  // namespace plendor::artgen
