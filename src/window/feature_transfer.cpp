/*
 * Handlers with empty bodies: calling them leaves the model unchanged.
 */
#include "window/feature_transfer.h"

namespace zc {

// TODO(stub)
void Transfer_click(Form1Model&, int) {}
void Xoff_Click(Form1Model&) {}
void Yoff_Click(Form1Model&) {}
void CopyOverFeature(Form1Model&) {}

}  // namespace zc
