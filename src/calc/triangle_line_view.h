#pragma once
// The triangle-line schematic in Picture1, its turn (Yrot) and its zoom (VScroll2, Scaler).
#include "numeric/real.h"
#include "window/form1_model.h"

namespace zc {

struct Projected {
    Real u;
    Real v;
};

Projected ProjectPoint(const Form1Model& f, Real angle, Real x, Real y, Real z);
void DrawTriangleLine(Form1Model& f);
void Yrot_Change(Form1Model& f);
void VScroll2_Change(Form1Model& f);

}  // namespace zc
