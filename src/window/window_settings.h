#pragma once
// The five values kept from one run to the next, and keeping the window on the screen.
#include "window/form1_model.h"

namespace zc {

void LoadSettings(Form1Model& f);
void KeepOnScreen(Form1Model& f);
// Saves nothing while the window is minimised.
void SaveSettings(Form1Model& f);

}  // namespace zc
