#include "numeric/number_text.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <compare>
#include <optional>
#include <system_error>
#include <utility>

#include "numeric/number_failure.h"
#include "numeric/real.h"
#include "numeric/spaces.h"

namespace zc {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// A decimal number as read from a text, in pieces that std::from_chars can take.
struct DecimalParts {
    bool negative = false;
    std::string whole;     // digits before the decimal separator
    std::string fraction;  // digits after it
    bool exponentNegative = false;
    std::string exponent;  // digits of the exponent; empty when there is none

    bool HasDigits() const { return !whole.empty() || !fraction.empty(); }
};

// Reads a text from the front, passing over the skipped characters wherever they stand.
class Scanner {
public:
    Scanner(std::string_view text, std::string_view skipped) : text_(text), skipped_(skipped) {}

    std::size_t mark() const { return pos_; }
    void Restore(std::size_t mark) { pos_ = mark; }
    bool AtEnd() const { return SkipFrom(pos_) == text_.size(); }

    // Takes the expected text when it stands next; takes nothing otherwise.
    bool Take(std::string_view expected) {
        std::size_t at = pos_;
        for (char c : expected) {
            at = SkipFrom(at);
            if (at == text_.size() || text_[at] != c) return false;
            ++at;
        }
        pos_ = at;
        return true;
    }

    std::string TakeDigits() {
        std::string digits;
        for (;;) {
            const std::size_t at = SkipFrom(pos_);
            if (at == text_.size() || !IsDigit(text_[at])) return digits;
            digits += text_[at];
            pos_ = at + 1;
        }
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::size_t SkipFrom(std::size_t at) const {
        while (at < text_.size() && skipped_.find(text_[at]) != std::string_view::npos) ++at;
        return at;
    }

    std::string_view text_;
    std::string_view skipped_;
    std::size_t pos_ = 0;
};

// Sign, digits, the decimal separator and digits, and an exponent ("E" or "e", a sign, digits).
// An exponent marker without digits is left unread.
DecimalParts ScanNumber(Scanner& in, std::string_view decimal) {
    DecimalParts parts;
    parts.negative = in.Take("-");
    if (!parts.negative) in.Take("+");
    parts.whole = in.TakeDigits();
    if (!decimal.empty() && in.Take(decimal)) parts.fraction = in.TakeDigits();
    const std::size_t beforeExponent = in.mark();
    if (in.Take("E") || in.Take("e")) {
        const bool exponentNegative = in.Take("-");
        if (!exponentNegative) in.Take("+");
        parts.exponent = in.TakeDigits();
        if (parts.exponent.empty()) {
            in.Restore(beforeExponent);
        } else {
            parts.exponentNegative = exponentNegative;
        }
    }
    return parts;
}

// Where a value's digits start, for telling an overflow from an underflow and for comparing
// magnitudes beyond the double range: the power of ten of the first significant digit, then
// the significant digits without trailing zeros, compared in that order.
struct Magnitude {
    long long exponent = 0;
    std::string digits;

    friend auto operator<=>(const Magnitude&, const Magnitude&) = default;
};

Magnitude MagnitudeOf(const DecimalParts& parts) {
    const std::string all = parts.whole + parts.fraction;
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) return {};
    // Saturated well beyond any exponent a double can have.
    constexpr long long kExponentLimit = 1'000'000'000;
    long long exponent = 0;
    for (char c : parts.exponent) exponent = std::min(exponent * 10 + (c - '0'), kExponentLimit);
    if (parts.exponentNegative) exponent = -exponent;
    Magnitude magnitude;
    magnitude.exponent = static_cast<long long>(parts.whole.size()) - 1 - static_cast<long long>(first) + exponent;
    magnitude.digits = all.substr(first, all.find_last_not_of('0') + 1 - first);
    return magnitude;
}

// The nearest double; underflow gives a zero of the number's sign, overflow gives nothing.
std::optional<double> NearestDouble(const DecimalParts& parts) {
    std::string ascii = parts.negative ? "-" : "";
    ascii += parts.whole.empty() ? "0" : parts.whole;
    if (!parts.fraction.empty()) ascii += "." + parts.fraction;
    if (!parts.exponent.empty()) ascii += (parts.exponentNegative ? "e-" : "e") + parts.exponent;
    double value = 0.0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec == std::errc()) return value;
    // std::from_chars reports too small a magnitude as out of range as well.
    if (MagnitudeOf(parts).exponent < 0) return parts.negative ? -0.0 : 0.0;
    return std::nullopt;
}

double Largest(bool negative) { return negative ? -DBL_MAX : DBL_MAX; }

// The value to the given significant digits, as std::to_chars writes it ("1.5e-20").
std::string Shown(double value, int digits) {
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
    return std::string(buffer.data(), result.ptr);
}

// The shown text of the largest double lies above it ("1.79769313486232E+308"), so texts up to
// that one read as the largest double: every text DoubleToText writes reads back.
bool WithinLargestShown(const DecimalParts& parts) {
    static const Magnitude largestShown = [] {
        const std::string text = Shown(DBL_MAX, kDoubleDigits);
        Scanner in(text, "");
        return MagnitudeOf(ScanNumber(in, "."));
    }();
    return MagnitudeOf(parts) <= largestShown;
}

// Shown in the locale: its decimal separator and a capital exponent marker ("1,5E-20").
std::string ShownInLocale(double value, int digits, const NumberLocale& locale) {
    if (value == 0.0) return "0";  // also for -0
    std::string text;
    for (char c : Shown(value, digits)) {
        if (c == '.') {
            text += locale.decimal;
        } else {
            text += c == 'e' ? 'E' : c;
        }
    }
    return text;
}

}  // namespace

NumberText::NumberText(NumberLocale locale) : locale_(std::move(locale)) {}

double NumberText::TextToDouble(std::string_view text) const {
    const std::string_view trimmed = TrimSpaces(text);
    if (trimmed.empty()) throw NumberFailure();
    Scanner in(trimmed, "");
    const DecimalParts parts = ScanNumber(in, locale_.decimal);
    if (!parts.HasDigits() || !in.AtEnd()) throw NumberFailure();
    if (const auto value = NearestDouble(parts)) return *value;
    if (WithinLargestShown(parts)) return Largest(parts.negative);
    throw NumberFailure();
}

std::string NumberText::DoubleToText(double value) const { return ShownInLocale(value, kDoubleDigits, locale_); }

std::int16_t NumberText::TextToInteger(std::string_view text) const { return DoubleToInteger(TextToDouble(text)); }

float NumberText::TextToSingle(std::string_view text) const { return ToSingle(TextToDouble(text)); }

std::string NumberText::SingleToText(float value) const {
    // A single converts to double exactly, so this shows the single's own value.
    return ShownInLocale(value, kSingleDigits, locale_);
}

std::string IntegerToText(std::int16_t value) {
    std::array<char, 8> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::int16_t DoubleToInteger(double value) {
    // The default rounding mode rounds to nearest, ties to even.
    const double nearest = std::nearbyint(value);
    if (!(nearest >= -32768.0 && nearest <= 32767.0)) throw NumberFailure();
    return static_cast<std::int16_t>(nearest);
}

double LeadingNumber(std::string_view text) {
    Scanner in(text, " \t\n");
    const DecimalParts parts = ScanNumber(in, ".");
    if (!parts.HasDigits()) return 0.0;
    // A magnitude beyond the double range reads as the largest double, the nearest that is one.
    return NearestDouble(parts).value_or(Largest(parts.negative));
}

std::string SignedText(std::int16_t value) { return (value < 0 ? "" : " ") + IntegerToText(value); }

}  // namespace zc
