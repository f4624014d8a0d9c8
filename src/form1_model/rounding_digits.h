#pragma once
// The rounding digits in RoundTo and the scroll bar beside them, as the main window and the
// About dialog both hold them: the bar's top (0) means 5 digits, its bottom (5) none.
#include "controls/window.h"
#include "numeric/number_text.h"

namespace zc {

// RoundTo shows the digit count the bar stands for: 5 - its value.
void ShowBarDigits(TextBox& RoundTo, const ScrollBar& VScroll1);
// The bar goes to 5 - the count in RoundTo (ties to even); its Change runs only when that moves
// it. A count beyond 0 to 5 moves the bar to its nearer end; a text that is no number leaves the
// bar where it is and RoundTo then shows the bar's count. Never fails.
void SetBarFromDigits(const NumberText& num, TextBox& RoundTo, ScrollBar& VScroll1);

}  // namespace zc
