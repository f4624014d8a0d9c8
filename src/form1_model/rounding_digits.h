#pragma once
// The rounding digits in RoundTo and the scroll bar beside them, as the main window and the
// About dialog both hold them: the one place that knows the counts the bar offers (0 to 5), the
// count at first start, how the bar stands for a count (its top means the most digits) and how a
// count is read from its text.
#include <cstdint>
#include <string>

#include "controls/layout.h"
#include "controls/window.h"
#include "numeric/number_text.h"

namespace zc {

// The count RoundTo shows at first start.
std::string DefaultDigitsText();
// A vertical bar offering every count, standing at the default one.
ScrollBar& AddDigitsBar(Window& w, const std::string& name, layout::Rect r);
// Whether a stored count is one the window takes: a whole number the bar offers.
bool OffersDigits(const NumberText& num, const std::string& stored);
// The count the results are rounded to: RoundTo's text as the nearest 16-bit integer (ties to
// even), which may lie beyond the bar's counts; throws NumberFailure when it is no such number.
std::int16_t DigitsIn(const NumberText& num, const TextBox& RoundTo);

// RoundTo shows the digit count the bar stands for.
void ShowBarDigits(TextBox& RoundTo, const ScrollBar& VScroll1);
// The bar goes to the count in RoundTo (ties to even); its Change runs only when that moves it.
// A count beyond the bar's moves it to its nearer end; a text that is no number leaves the bar
// where it is and RoundTo then shows the bar's count. Never fails.
void SetBarFromDigits(const NumberText& num, TextBox& RoundTo, ScrollBar& VScroll1);

}  // namespace zc
