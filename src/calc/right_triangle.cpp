#include "calc/right_triangle.h"
#include "calc/calculation_driver.h"

namespace zc {

// TODO(stub)
void SolveRightTriangle(Form1Model&) {}
void Find1_Click(Form1Model&, int) {}
void Find2_Click(Form1Model&, int) {}

}  // namespace zc
