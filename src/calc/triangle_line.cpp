#include "calc/triangle_line.h"
#include "calc/calculation_driver.h"

namespace zc {

// TODO(stub)
void SolveTriangleLine(Form1Model&) {}

}  // namespace zc
