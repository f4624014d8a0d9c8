#pragma once
// Spaces around a text: only the space character counts, never tabs or line breaks.
#include <string_view>

namespace zc {

// The text without leading and trailing spaces.
inline std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace zc
