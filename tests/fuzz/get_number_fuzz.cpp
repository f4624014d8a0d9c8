// GetNumber on any point list, with "." and with "," as DecimalSymbol: each call takes the first
// word (up to a space, tab or line break) off the front and gives LeadingNumber of it, its commas
// read as points with ","; the rest stays trimmed of those separators, and reading to the end of
// a list takes one call per word and then gives 0 for ever.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/point_list.h"
#include "finding.h"
#include "numeric/number_text.h"

namespace {

using zc::fuzz::Finding;

constexpr std::string_view kSeparators = " \t\r\n";

std::string Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kSeparators);
    if (first == std::string_view::npos) return "";
    return std::string(s.substr(first, s.find_last_not_of(kSeparators) + 1 - first));
}

void ReadList(const std::string& list, std::string_view decimalSymbol) {
    std::string rest = list;
    std::string expected = Trimmed(list);
    // Each call takes at least one character, so a list of n characters ends within n calls.
    for (std::size_t calls = 0; calls <= list.size(); ++calls) {
        const std::size_t gap = expected.find_first_of(kSeparators);
        std::string word = expected.substr(0, gap);
        if (decimalSymbol == ",") std::replace(word.begin(), word.end(), ',', '.');
        expected = gap == std::string::npos ? "" : Trimmed(std::string_view(expected).substr(gap));
        const bool wasEmpty = rest.empty();
        const double value = zc::GetNumber(rest, decimalSymbol);
        if (!std::isfinite(value)) Finding("GetNumber gives a value that is not finite", list);
        if (value != zc::LeadingNumber(word)) Finding("GetNumber reads another number than the first word's", list);
        if (rest != expected) Finding("GetNumber leaves another rest than the list after its first word", list);
        if (wasEmpty) {
            if (value != 0.0) Finding("GetNumber of an empty list is not 0", list);
            return;
        }
    }
    Finding("GetNumber does not come to the end of the list", list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string list(reinterpret_cast<const char*>(data), size);
    ReadList(list, ".");
    ReadList(list, ",");
    return 0;
}
