#pragma once
// Conversions between the program's numbers and the texts that hold them.
//
// The locale's separators come in through NumberText, so the conversions never depend on the
// process's C locale (which a Qt program takes from the user's environment).
#include <cstdint>
#include <string>
#include <string_view>

namespace zc {

// The platform locale's separators, as the conversions see them.
struct NumberLocale {
    std::string decimal = ".";
    std::string grouping = ",";
};

class NumberText {
public:
    explicit NumberText(NumberLocale locale = {});

    const NumberLocale& locale() const { return locale_; }

    // The text read as a decimal number in the locale; throws NumberFailure when it is empty,
    // blank, not a number, "inf"/"nan", or beyond the double range. Accepted: surrounding blanks,
    // a leading "-" or "+", digits with the locale's decimal separator, an exponent ("E5",
    // "e-05"); no grouping separators. Too small a magnitude reads as 0 or the nearest denormal;
    // texts up to the largest double's own text, "1.79769313486232E+308", read as that double.
    double TextToDouble(std::string_view text) const;
    // Fifteen significant digits, locale decimal separator, no trailing zeros; -0 gives "0".
    // Below 1E-4 and from 1E+15 on (after rounding to fifteen digits) in exponent form:
    // "1E+300", "1.5E-20", "1E-05".
    std::string DoubleToText(double value) const;
    // TextToDouble, then the nearest 16-bit integer with ties to even; throws when out of range.
    std::int16_t TextToInteger(std::string_view text) const;
    // TextToDouble, then the nearest single; throws beyond the single range.
    float TextToSingle(std::string_view text) const;
    // As DoubleToText with seven significant digits.
    std::string SingleToText(float value) const;

private:
    NumberLocale locale_;
};

std::string IntegerToText(std::int16_t value);
// The nearest 16-bit integer, ties to even; throws NumberFailure outside -32768..32767.
std::int16_t DoubleToInteger(double value);
// The longest leading number of the text, always with "." as decimal point; blanks, tabs and line
// feeds are skipped wherever they stand; 0 when the text starts with no number. Never fails:
// a magnitude beyond the double range reads as the largest double of its sign, too small a one
// as 0.
double LeadingNumber(std::string_view text);
// IntegerToText with one leading blank for values that are not negative.
std::string SignedText(std::int16_t value);

}  // namespace zc
