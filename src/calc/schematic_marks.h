#pragma once
// What both schematics draw alike: the red cross on the point they are about, and captions
// centred on the points they name.
#include "controls/shapes.h"

namespace zc {

// The length of each stroke of the red cross, in twips, whatever the zoom.
inline constexpr double kCrossSize = 300.0;
// From the cross's centre to the end of a stroke.
inline constexpr double kCrossArm = kCrossSize / 2.0;

// A caption centred on a point; the label keeps its size.
void CentreLabel(Label& label, float x, float y);

}  // namespace zc
