#pragma once
// A text from outside the keyboard (a paste, a screen reader's write) read as the one number a
// number field takes, and that number written the way the field's own keys write numbers.
#include <optional>
#include <string>
#include <string_view>

namespace zc {

// The symbols of the field's key filter.
struct FieldSymbols {
    std::string decimal;   // the decimal symbol in effect; "." reads as one as well
    std::string grouping;  // none when empty or the same as the decimal symbol
};

// The text, without the blanks around it (spaces, tabs, line ends), read as exactly one number:
// an optional "-" or "+"; digits, with the grouping symbol only between groups of the whole part
// (the first of one to three digits, every later one of three); at most one decimal symbol or
// "."; an exponent ("E5", "e-05"); within the double range. Written back with the decimal
// symbol, no grouping, no "+" sign, a capital "E", and the digits as they were given.
// Nothing when the text reads as no number, or as two different ones (with "," as decimal and
// "." as grouping symbol, "1.234" is 1234 or 1.234), or holds a decimal point while the decimal
// symbol is empty, so that no number can be written.
std::optional<std::string> FieldNumberText(std::string_view text, const FieldSymbols& symbols);

}  // namespace zc
