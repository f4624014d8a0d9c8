#pragma once
// The two-line schematic in Picture2: both lines and the crossing, fitted to the picture.
#include "numeric/real.h"
#include "form1_model/form1_model.h"

namespace zc {

// The working coordinates of one two-line run, unrounded, with the offsets on points 1 and 3.
struct TwoLinePoints {
    Real p[6];
    Real q[6];  // index 1..4 the points, 5 the crossing
};

// Draws, then describes what was drawn.
void DrawTwoLine(Form1Model& f, const TwoLinePoints& pts);
// What Picture2 shows, in words: the plane the check boxes choose ("x-y") and the crossing.
void DescribeTwoLine(Form1Model& f);

}  // namespace zc
