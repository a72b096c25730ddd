// The mascot of the options and language dialogs.
#pragma once

#include <QImage>

namespace plendor::artgen {

// 100x75: a cheerful cartoon face on fuchsia, the picture's transparent colour. Its edge is
// hard (no blend toward fuchsia), so no pink fringe shows where the fuchsia is left out.
QImage mascot();

}  // namespace plendor::artgen
