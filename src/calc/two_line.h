#pragma once
// The "2 Line Intersection" section: two lines crossed in the plane the check boxes choose.
#include "form1_model/form1_model.h"

namespace zc {

void SolveTwoLine(Form1Model& f);
void CheckX_Click(Form1Model& f);
void CheckY_Click(Form1Model& f);
void CheckZ_Click(Form1Model& f);

}  // namespace zc
