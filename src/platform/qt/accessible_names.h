#pragma once
// The names screen readers give the controls: what a person who cannot see the layout needs to
// know which field, result, option, bar or button this is ("Point 3 Y", "Intersection X",
// "Side or Angle 1"). Taken from the control's own caption or tooltip where that says it, else
// from the page it stands on. A label has none of its own: its text is its name, so a new text
// is read out as the label's new name.
#include <QString>

#include "controls/control.h"

namespace zc {

// Empty for labels, frames (their caption names them) and line shapes.
QString AccessibleName(const Control& control);

}  // namespace zc
