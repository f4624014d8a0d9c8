#pragma once
// The two-line schematic in Picture2: both lines and the crossing, fitted to the picture.
#include "calc/two_line_solver.h"
#include "form1_model/form1_model.h"

namespace zc {

void DrawTwoLine(Form1Model& f, const TwoLinePoints& pts);

}  // namespace zc
