#pragma once
// The "LDU MM Inch" page: each row converts as its input changes.
#include "window/form1_model.h"

namespace zc {

void LduMmInch_Change(Form1Model& f, int Index);

}  // namespace zc
