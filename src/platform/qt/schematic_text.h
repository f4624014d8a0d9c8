#pragma once
// What a schematic shows, in words, for screen readers: the description of its picture. It is
// read from the window's fields whenever the picture's shapes move, so it tells what was drawn
// last: what the drawing is centred on, its turn and zoom, the plane and the crossing.
#include <QString>

#include "controls/control.h"

namespace zc {

// Empty for a picture that is no schematic.
QString SchematicDescription(const Control& picture);

}  // namespace zc
