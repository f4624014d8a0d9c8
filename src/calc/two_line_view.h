#pragma once
// The two-line schematic in Picture2: both lines and the crossing, fitted to the picture.
#include "calc/two_line_solver.h"
#include "form1_model/form1_model.h"

namespace zc {

// Draws, then describes what was drawn.
void DrawTwoLine(Form1Model& f, const TwoLinePoints& pts);
// What Picture2 shows, in words: the plane the check boxes choose ("x-y") and the crossing.
void DescribeTwoLine(Form1Model& f);

}  // namespace zc
