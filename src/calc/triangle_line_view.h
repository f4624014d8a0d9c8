#pragma once
// The triangle-line schematic in Picture1, its turn (Yrot) and its zoom (VScroll2, Scaler).
#include "form1_model/form1_model.h"

namespace zc {

// The last step of the triangle-line section: the schematic centred on the intersection shown,
// and its description once it is drawn.
void DrawTriangleLine(Form1Model& f);
// What Picture1 shows, in words: the intersection it is centred on, its turn and its zoom.
void DescribeTriangleLine(Form1Model& f);
void Yrot_Change(Form1Model& f);
// Scaler shows the zoom exponent VScroll2 stands for.
void ShowZoomExponent(Form1Model& f);
void VScroll2_Change(Form1Model& f);

}  // namespace zc
