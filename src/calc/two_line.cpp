#include "calc/two_line.h"
#include "calc/calculation_driver.h"

namespace zc {

// TODO(stub)
void SolveTwoLine(Form1Model&) {}
void CheckX_Click(Form1Model&) {}
void CheckY_Click(Form1Model&) {}
void CheckZ_Click(Form1Model&) {}

}  // namespace zc
