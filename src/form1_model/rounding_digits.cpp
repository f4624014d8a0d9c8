/*
 * Keeps the digit count in RoundTo and the bar in step through one mirrored rule, position = 5 -
 * digits: count 5 stands at position 0, the default 3 at position 2. Stored counts are checked
 * strictly, while a typed count is rounded or clamped to a position.
 */
#include "form1_model/rounding_digits.h"

#include <algorithm>
#include <cmath>

#include "numeric/number_failure.h"
#include "numeric/real.h"

namespace zc {

namespace {
constexpr std::int16_t kFewestDigits = 0;
constexpr std::int16_t kMostDigits = 5;
constexpr std::int16_t kDefaultDigits = 3;

// The bar's top (its smallest value) stands for the most digits.
constexpr std::int16_t BarPosition(std::int16_t digits) { return static_cast<std::int16_t>(kMostDigits - digits); }
}  // namespace

std::string DefaultDigitsText() { return IntegerToText(kDefaultDigits); }

ScrollBar& AddDigitsBar(Window& w, const std::string& name, layout::Rect r) {
    return layout::AddScrollBar(w, name, nullptr, r, true, BarPosition(kMostDigits), BarPosition(kFewestDigits),
                                BarPosition(kDefaultDigits));
}

bool OffersDigits(const NumberText& num, const std::string& stored) {
    try {
        const double digits = num.TextToDouble(stored);
        // "3" passes; "6" fails the range and "2.5" the comparison with its floor.
        return digits >= kFewestDigits && digits <= kMostDigits && digits == std::floor(digits);
    } catch (const NumberFailure&) {
        return false;
    }
}

std::int16_t DigitsIn(const NumberText& num, const TextBox& RoundTo) { return num.TextToInteger(RoundTo.Text()); }

void ShowBarDigits(TextBox& RoundTo, const ScrollBar& VScroll1) {
    RoundTo.SetText(IntegerToText(static_cast<std::int16_t>(kMostDigits - VScroll1.Value())));
}

void SetBarFromDigits(const NumberText& num, TextBox& RoundTo, ScrollBar& VScroll1) {
    double position = 0;
    try {
        position = (Real(kMostDigits) - Real(num.TextToDouble(RoundTo.Text()))).value();
    } catch (const NumberFailure&) {
        ShowBarDigits(RoundTo, VScroll1);
        return;
    }
    // Clamping while still in double keeps a huge count away from the integer conversion: 100000
    // gives 5 - 100000 = -99995, which becomes 0, the bar's top.
    position = std::clamp(position, static_cast<double>(VScroll1.Min()), static_cast<double>(VScroll1.Max()));
    VScroll1.SetValue(DoubleToInteger(position));
}

}  // namespace zc
