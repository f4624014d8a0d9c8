#pragma once
// The "LDU MM Inch" page: each row converts as its input changes.
#include "form1_model/form1_model.h"

namespace zc {

void LduMmInch_Change(Form1Model& f, int Index);

}  // namespace zc
