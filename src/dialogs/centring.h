#pragma once
// Where every dialog opens: centred over the main window.
#include "controls/window.h"

namespace zc {

// Left = owner's Left + (owner's Width - own Width) / 2, Top the same with the heights.
void CentreOver(Window& dialog, const Window& owner);

}  // namespace zc
