#pragma once
// Character positions in UTF-8 texts: the fields count characters, the strings hold bytes.
#include <string>
#include <string_view>

namespace zc::utf8 {

int Length(std::string_view text);
// Byte offset of the character at position pos (clamped to the text).
std::size_t Offset(std::string_view text, int pos);
std::string Encode(char32_t codePoint);
// The first character of the text; 0 for an empty text.
char32_t First(std::string_view text);

}  // namespace zc::utf8
