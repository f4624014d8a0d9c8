// LeadingNumber on any text: it never fails, never gives inf or nan, and gives what the C
// library's strtod reads from the text's leading number once every blank, tab and line feed is
// taken out (the shape: a sign, digits, a "." and digits, an exponent with digits).
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "finding.h"
#include "numeric/number_text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading part of the text (blanks already taken out) that has the shape of a number; empty
// when it holds no digit before the exponent.
std::string LeadingShape(const std::string& s) {
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t from = at;
        while (at < s.size() && IsDigit(s[at])) ++at;
        return at - from;
    };
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
    std::size_t mantissaDigits = digits();
    if (at < s.size() && s[at] == '.') {
        ++at;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0) return "";
    const std::size_t beforeExponent = at;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
        if (digits() == 0) at = beforeExponent;
    }
    return s.substr(0, at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = zc::LeadingNumber(text);
    if (!std::isfinite(value)) zc::fuzz::Finding("LeadingNumber gives a value that is not finite", text);

    std::string packed;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') packed += c;
    const std::string shape = LeadingShape(packed);
    // This process never sets a locale, so strtod reads "." as the decimal point.
    double expected = shape.empty() ? 0.0 : std::strtod(shape.c_str(), nullptr);
    if (std::isinf(expected)) expected = std::copysign(DBL_MAX, expected);
    // Too small a magnitude may read as 0 or as the nearest denormal.
    const bool tiny = std::fabs(expected) < DBL_MIN && value == 0.0;
    if (value != expected && !tiny)
        zc::fuzz::Finding("LeadingNumber reads another number than the text's leading one", text);
    return 0;
}
