#pragma once
// The worked examples (double-click on the message line; every page at start-up) and Clear.
#include "form1_model/form1_model.h"

namespace zc {

void LabelMessage_DblClick(Form1Model& f);
void ClearPage(Form1Model& f);

}  // namespace zc
