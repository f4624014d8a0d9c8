#include "numeric/field_number.h"

#include <vector>

#include "numeric/number_failure.h"
#include "numeric/number_text.h"

namespace zc {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// One piece of the digits part: a run of digits, or one separator.
struct Piece {
    std::string_view text;
    bool digits = false;
    bool canBeDecimal = false;
    bool canBeGrouping = false;
};

// The digits and separators from the front of the text, as far as they go.
std::vector<Piece> TakePieces(std::string_view& text, const FieldSymbols& symbols) {
    const std::string_view decimal = symbols.decimal;
    const std::string_view grouping = symbols.grouping == symbols.decimal ? "" : std::string_view(symbols.grouping);
    std::vector<Piece> pieces;
    while (!text.empty()) {
        if (IsDigit(text[0])) {
            std::size_t n = 1;
            while (n < text.size() && IsDigit(text[n])) ++n;
            pieces.push_back({text.substr(0, n), true});
            text.remove_prefix(n);
            continue;
        }
        // The longest symbol that stands here: the decimal symbol may begin with ".".
        Piece separator;
        for (std::string_view symbol : {decimal, std::string_view("."), grouping}) {
            if (symbol.empty() || !text.starts_with(symbol) || symbol.size() <= separator.text.size()) continue;
            separator.text = symbol;
        }
        if (separator.text.empty()) break;
        separator.canBeDecimal = separator.text == decimal || separator.text == ".";
        separator.canBeGrouping = separator.text == grouping;
        pieces.push_back(separator);
        text.remove_prefix(separator.text.size());
    }
    return pieces;
}

struct Mantissa {
    std::string whole;
    std::string fraction;
    bool point = false;
};

// The whole part: one run of digits or none, or digit groups between grouping symbols.
bool ReadWhole(const std::vector<Piece>& pieces, std::size_t end, std::string& whole) {
    if (end == 0) return true;
    if (end == 1) {
        whole = pieces[0].text;
        return pieces[0].digits;
    }
    for (std::size_t i = 0; i < end; ++i) {
        const Piece& p = pieces[i];
        if (i % 2 == 1) {
            if (!p.canBeGrouping) return false;
            continue;
        }
        const bool sized = i == 0 ? p.text.size() <= 3 : p.text.size() == 3;
        if (!p.digits || !sized) return false;
        whole += p.text;
    }
    return end % 2 == 1;
}

// The pieces read with the decimal point at `point` (pieces.size() for none).
std::optional<Mantissa> ReadWithPoint(const std::vector<Piece>& pieces, std::size_t point) {
    Mantissa m;
    if (!ReadWhole(pieces, point, m.whole)) return std::nullopt;
    if (point < pieces.size()) {
        if (!pieces[point].canBeDecimal) return std::nullopt;
        // One symbol is never both the grouping and the decimal point of one number.
        if (point > 1 && pieces[point].canBeGrouping) return std::nullopt;
        m.point = true;
        const std::size_t after = pieces.size() - point - 1;
        if (after > 1 || (after == 1 && !pieces.back().digits)) return std::nullopt;
        if (after == 1) m.fraction = pieces.back().text;
    }
    if (m.whole.empty() && m.fraction.empty()) return std::nullopt;
    return m;
}

// The one reading of the pieces; nothing when there is none or more than one. At most one piece,
// the fraction's digits, follows a decimal point: only the last two pieces can be one.
std::optional<Mantissa> ReadMantissa(const std::vector<Piece>& pieces) {
    std::optional<Mantissa> found;
    const std::size_t n = pieces.size();
    for (std::size_t point : {n, n - 1, n - 2}) {
        if (point > n) continue;  // fewer pieces than that
        std::optional<Mantissa> m = ReadWithPoint(pieces, point);
        if (!m) continue;
        if (found) return std::nullopt;
        found = std::move(m);
    }
    return found;
}

// "E" or "e", a sign, digits; written as "E", the sign as given, the digits.
std::optional<std::string> TakeExponent(std::string_view& text) {
    if (text.empty()) return "";
    if (text[0] != 'E' && text[0] != 'e') return std::nullopt;
    std::string exponent = "E";
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        exponent += text[0];
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        exponent += c;
    }
    text = {};
    return exponent;
}

}  // namespace

std::optional<std::string> FieldNumberText(std::string_view text, const FieldSymbols& symbols) {
    text = TrimBlanks(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const std::vector<Piece> pieces = TakePieces(text, symbols);
    const std::optional<Mantissa> mantissa = ReadMantissa(pieces);
    const std::optional<std::string> exponent = TakeExponent(text);
    if (!mantissa || !exponent) return std::nullopt;
    if (mantissa->point && symbols.decimal.empty()) return std::nullopt;

    const std::string sign = negative ? "-" : "";
    const std::string point = mantissa->point ? "." + mantissa->fraction : "";
    try {
        // Beyond the double range no field could compute with it.
        NumberText(NumberLocale{".", ","}).TextToDouble(sign + mantissa->whole + point + *exponent);
    } catch (const NumberFailure&) {
        return std::nullopt;
    }
    const std::string decimal = mantissa->point ? symbols.decimal + mantissa->fraction : "";
    return sign + mantissa->whole + decimal + *exponent;
}

}  // namespace zc
