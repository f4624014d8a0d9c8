#pragma once
// Carrying the two-line crossing into points 4 and 5 of the triangle-line page.
#include "form1_model/form1_model.h"

namespace zc {

void Transfer_click(Form1Model& f, int Index);
void Xoff_Click(Form1Model& f);
void Yoff_Click(Form1Model& f);
void CopyOverFeature(Form1Model& f);

}  // namespace zc
