// Wood pictures: the seamless board tiles and the light sticks.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

namespace plendor::artgen {

// Colours and figure of one kind of wood.
struct WoodStyle {
    QColor early;  // the pale wood between growth rings
    QColor late;   // the dark band of each growth ring
    QColor fibre;  // the fine streaks along the grain
    int rings;     // growth rings across the tile's height (whole, so the tile repeats)
    int knots;     // knots in the tile
    uint32_t seed;
};

// The tool bar's dark wood and the play field's reddish wood.
WoodStyle darkWood();
WoodStyle reddishWood();

// A tile with the grain running horizontally that joins its opposite edges without a seam.
QImage woodTile(int width, int height, const WoodStyle& style);

// A light wooden rod lit from the upper left, grain along its length. Only a top-left part
// is ever shown, so the light and shade are laid out from the top edge down: a thin edge
// line, a highlight two pixels in, then a body that darkens slowly with depth. The vertical
// stick is the same rod turned, its light then coming from the left.
QImage stick(int length, int thickness, bool vertical, uint32_t seed);

// The average colour of a picture, for flattening soft shading onto it.
QColor averageColour(const QImage& image);

}  // namespace plendor::artgen
