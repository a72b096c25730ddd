// The score's digit strip: yellow glyphs over their exact masks.
#pragma once

#include <QImage>

namespace plendor::artgen {

// 220x54: eleven cells 20 pixels apart (minus sign, then 0..9), glyphs 19x27. Rows 0..26 hold
// the glyphs on pure black, rows 27..53 their masks: black under the glyph, white elsewhere.
// The game ANDs the mask and then ORs the glyph onto the wood, so every glyph pixel outside
// the mask is pure black.
QImage digitStrip();

// Number of pixels where the glyph half is not black while the mask is white; 0 when exact.
int digitStripLeaks(const QImage& strip);

}  // namespace plendor::artgen
