/*
 * Fills the placeholders in one left-to-right pass, so a %1 inside an argument is copied and not
 * expanded again.
 */
#include "texts/text.h"

namespace zc {

std::string Fill(std::string_view pattern, std::span<const std::string_view> args) {
    std::string filled;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const bool marker =
            pattern[k] == '%' && k + 1 < pattern.size() && pattern[k + 1] >= '1' && pattern[k + 1] <= '9';
        // With two arguments, %3 gives n = 2 and is copied unchanged, like ordinary characters.
        const std::size_t n = marker ? static_cast<std::size_t>(pattern[k + 1] - '1') : args.size();
        if (n < args.size()) {
            filled += args[n];
            ++k;
        } else {
            filled += pattern[k];
        }
    }
    return filled;
}

}  // namespace zc
