#include "calc/two_line_view.h"
#include "calc/calculation_driver.h"

namespace zc {

// TODO(stub)
void DrawTwoLine(Form1Model&, const TwoLinePoints&) {}

}  // namespace zc
