#pragma once
// The "Basic Trig." section: a right triangle from two known values, and the option rules that
// keep the two quantity choices compatible.
#include "form1_model/form1_model.h"

namespace zc {

void SolveRightTriangle(Form1Model& f);
void Find1_Click(Form1Model& f, int Index);
void Find2_Click(Form1Model& f, int Index);

}  // namespace zc
