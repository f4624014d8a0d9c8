#pragma once
// The order a person reads a window in: inside each container row by row from the top, left to
// right within a row, and through a frame or picture where it stands in that order. Tab follows
// it; a label's access key reaches the first control after it that can take the focus.
#include <vector>

#include "controls/window.h"

namespace zc {

// Every control of the window but its line shapes, in reading order.
std::vector<Control*> ReadingOrder(const Window& window);

// The control a caption's access key reaches: for a label the next control of its own container
// that can take the focus, for a frame the first such control inside it, otherwise the control
// itself. nullptr when there is none.
Control* AccessTarget(const std::vector<Control*>& order, Control& captioned);

}  // namespace zc
