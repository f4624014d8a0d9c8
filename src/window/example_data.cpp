#include "window/example_data.h"

namespace zc {

// TODO(stub)
void LabelMessage_DblClick(Form1Model&) {}
void ClearPage(Form1Model&) {}

}  // namespace zc
