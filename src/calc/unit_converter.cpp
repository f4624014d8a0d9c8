#include "calc/unit_converter.h"
#include "calc/calculation_driver.h"

namespace zc {

// TODO(stub)
void LduMmInch_Change(Form1Model&, int) {}

}  // namespace zc
