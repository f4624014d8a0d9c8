#pragma once
// Character positions in UTF-8 texts: the fields count characters, the strings hold bytes.
#include <string>
#include <string_view>

namespace zc::utf8 {

int Length(std::string_view text);
// Byte offset of the character at position pos (clamped to the text).
std::size_t Offset(std::string_view text, int pos);
// Byte offset of the character `back` characters before the text's end (clamped to the text): near
// the end of a long text, found without reading all that comes before.
std::size_t OffsetFromEnd(std::string_view text, int back);
std::string Encode(char32_t codePoint);
// The first character of the text; 0 for an empty text.
char32_t First(std::string_view text);
// The byte length of the well-formed character at byte `at` (shortest form, no surrogate, at most
// U+10FFFF); 0 when the bytes there are not one.
std::size_t SequenceLength(std::string_view text, std::size_t at);
bool IsValid(std::string_view text);

}  // namespace zc::utf8
