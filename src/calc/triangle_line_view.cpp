#include "calc/triangle_line_view.h"
#include "calc/calculation_driver.h"

namespace zc {

// TODO(stub)
Projected ProjectPoint(const Form1Model&, Real, Real, Real, Real) { return {}; }
void DrawTriangleLine(Form1Model&) {}
void Yrot_Change(Form1Model& f) { CalculateButton_Click(f); }
void VScroll2_Change(Form1Model&) {}

}  // namespace zc
