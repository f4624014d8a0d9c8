// GetNumber on any point list: each call takes the first space-separated word off the front and
// gives LeadingNumber of it, the rest stays trimmed of spaces, and reading to the end of a list
// takes one call per word and then gives 0 for ever.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/point_list.h"
#include "finding.h"
#include "numeric/number_text.h"

namespace {

using zc::fuzz::Finding;

std::string Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(s.substr(first, s.find_last_not_of(' ') + 1 - first));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string list(reinterpret_cast<const char*>(data), size);
    std::string rest = list;
    std::string expected = Trimmed(list);
    // Each call takes at least one character, so a list of n characters ends within n calls.
    for (std::size_t calls = 0; calls <= list.size(); ++calls) {
        const std::size_t space = expected.find(' ');
        const std::string word = expected.substr(0, space);
        expected = space == std::string::npos ? "" : Trimmed(std::string_view(expected).substr(space));
        const bool wasEmpty = rest.empty();
        const double value = zc::GetNumber(rest);
        if (!std::isfinite(value)) Finding("GetNumber gives a value that is not finite", list);
        if (value != zc::LeadingNumber(word)) Finding("GetNumber reads another number than the first word's", list);
        if (rest != expected) Finding("GetNumber leaves another rest than the list after its first word", list);
        if (wasEmpty) {
            if (value != 0.0) Finding("GetNumber of an empty list is not 0", list);
            return 0;
        }
    }
    Finding("GetNumber does not come to the end of the list", list);
}
