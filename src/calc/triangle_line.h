#pragma once
// The "Triangle Line Intersection" section: where the line through points 4 and 5 meets the
// plane of the triangle 1-2-3.
#include "form1_model/form1_model.h"

namespace zc {

void SolveTriangleLine(Form1Model& f);

}  // namespace zc
