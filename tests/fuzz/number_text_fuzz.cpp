// The number-text conversions on any text and on any double or single, in a "." and a ","
// locale: no text they write shows "inf" or "nan", every text they write reads back to itself,
// every text they accept reads as a finite number, and a rounded result shows no more decimals
// than it was rounded to.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "finding.h"
#include "numeric/math_helpers.h"
#include "numeric/number_failure.h"
#include "numeric/number_text.h"

namespace {

using zc::fuzz::Finding;

const zc::NumberText kLocales[] = {zc::NumberText({".", ","}), zc::NumberText({",", "."})};

// Only digits, the locale's decimal separator, signs and the exponent marker.
void CheckCharacters(const zc::NumberText& num, const std::string& text) {
    if (zc::fuzz::HoldsNonNumberWord(text)) Finding("a written number shows inf or nan", text);
    for (char c : text) {
        const bool fits = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'E' ||
                          std::string_view(num.locale().decimal).find(c) != std::string_view::npos;
        if (!fits) Finding("a written number holds a character no number text has", text);
    }
}

double ReadBack(const zc::NumberText& num, const std::string& text) {
    try {
        return num.TextToDouble(text);
    } catch (const zc::NumberFailure&) {
        Finding("TextToDouble refuses a text DoubleToText wrote", text);
    }
}

void CheckDouble(const zc::NumberText& num, double value) {
    const std::string text = num.DoubleToText(value);
    CheckCharacters(num, text);
    const double back = ReadBack(num, text);
    if (num.DoubleToText(back) != text) Finding("a text DoubleToText wrote reads back as another text", text);
    // Fifteen significant digits: the text is the value, but for the last of them.
    if (std::fabs(back - value) > std::fabs(value) * 1e-14) Finding("the written text is not the value", text);
}

void CheckSingle(const zc::NumberText& num, float value) {
    const std::string text = num.SingleToText(value);
    CheckCharacters(num, text);
    float back = 0;
    try {
        back = num.TextToSingle(text);
    } catch (const zc::NumberFailure&) {
        Finding("TextToSingle refuses a text SingleToText wrote", text);
    }
    if (num.SingleToText(back) != text) Finding("a text SingleToText wrote reads back as another text", text);
}

// A result rounded to n digits shows at most n decimals (where fifteen digits can show them all).
void CheckRounded(const zc::NumberText& num, double value) {
    if (!(std::fabs(value) < 1e9)) return;
    for (std::int16_t digits = 0; digits <= 5; ++digits) {
        const std::string text = num.DoubleToText(zc::Round(value, digits).value());
        const std::size_t separator = text.find(num.locale().decimal);
        const std::size_t decimals = separator == std::string::npos ? 0 : text.size() - separator - 1;
        if (text.find('E') == std::string::npos && decimals > static_cast<std::size_t>(digits))
            Finding("a rounded result shows more decimals than it was rounded to", text);
    }
}

void CheckText(const zc::NumberText& num, std::string_view text) {
    double value = 0;
    try {
        value = num.TextToDouble(text);
    } catch (const zc::NumberFailure&) {
        return;
    }
    if (!std::isfinite(value)) Finding("TextToDouble accepts a text as a number that is not finite", text);
    CheckDouble(num, value);
    CheckRounded(num, value);
    try {
        if (num.TextToInteger(text) != zc::DoubleToInteger(value))
            Finding("TextToInteger differs from TextToDouble", text);
    } catch (const zc::NumberFailure&) {}
    try {
        if (!std::isfinite(num.TextToSingle(text)))
            Finding("TextToSingle accepts a text as a single that is not finite", text);
    } catch (const zc::NumberFailure&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes also serve as a double's and a single's bits.
    std::uint64_t doubleBits = 0;
    std::uint32_t singleBits = 0;
    std::memcpy(&doubleBits, data, std::min(size, sizeof doubleBits));
    std::memcpy(&singleBits, data, std::min(size, sizeof singleBits));
    const double d = std::bit_cast<double>(doubleBits);
    const float s = std::bit_cast<float>(singleBits);
    for (const zc::NumberText& num : kLocales) {
        CheckText(num, text);
        if (std::isfinite(d)) {
            CheckDouble(num, d);
            CheckRounded(num, d);
        }
        if (std::isfinite(s)) CheckSingle(num, s);
    }
    return 0;
}
