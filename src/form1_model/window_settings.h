#pragma once
// The five values kept from one run to the next, and keeping the window on the screen.
#include "form1_model/form1_model.h"

namespace zc {

// Reads the store once, for all five. A stored text the program cannot use (a position that does
// not convert or lies beyond what a window can take, a digit count the rounding bar does not
// offer) gives that key's default.
void LoadSettings(Form1Model& f);
void KeepOnScreen(Form1Model& f);
// Saves all five in one write; nothing while the window is minimised, and no position the platform
// cannot tell.
void SaveSettings(Form1Model& f);

}  // namespace zc
