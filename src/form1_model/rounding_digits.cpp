#include "form1_model/rounding_digits.h"

#include <algorithm>

#include "numeric/number_failure.h"
#include "numeric/real.h"

namespace zc {

void ShowBarDigits(TextBox& RoundTo, const ScrollBar& VScroll1) {
    RoundTo.SetText(IntegerToText(static_cast<std::int16_t>(5 - VScroll1.Value())));
}

void SetBarFromDigits(const NumberText& num, TextBox& RoundTo, ScrollBar& VScroll1) {
    double position = 0;
    try {
        position = (Real(5) - Real(num.TextToDouble(RoundTo.Text()))).value();
    } catch (const NumberFailure&) {
        ShowBarDigits(RoundTo, VScroll1);
        return;
    }
    position = std::clamp(position, static_cast<double>(VScroll1.Min()), static_cast<double>(VScroll1.Max()));
    VScroll1.SetValue(DoubleToInteger(position));
}

}  // namespace zc
