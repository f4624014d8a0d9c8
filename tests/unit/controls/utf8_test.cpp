// Which byte strings are UTF-8 text: the fields count characters, so only well-formed sequences
// may reach them; and where a character stands, counted from either end.
#include "controls/utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zc {
namespace {

TEST(Utf8, TellsWellFormedSequences) {
    const std::vector<std::pair<std::string, bool>> rows = {
        {"", true},
        {"1.5 x", true},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},  // é € 😀
        {std::string("a\0b", 3), true},                  // NUL is a character like any
        {"\xFF", false},                                 // never a lead byte
        {"\x80", false},                                 // a continuation alone
        {"\xC3", false},                                 // cut short
        {"\xC0\xAF", false},                             // "/" in an overlong form
        {"\xE0\x80\xAF", false},                         // overlong, three bytes
        {"\xED\xA0\x80", false},                         // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", false},                     // beyond U+10FFFF
        {"\xF0\x9F\x98", false},                         // four-byte sequence cut short
    };
    for (const auto& [text, valid] : rows) EXPECT_EQ(utf8::IsValid(text), valid) << testing::PrintToString(text);
}

// Counted from the start or from the end, each character's byte offset is the same.
TEST(Utf8, OffsetsFromEitherEndAgree) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
    const int length = utf8::Length(text);
    ASSERT_EQ(length, 5);
    for (int pos = 0; pos <= length; ++pos)
        EXPECT_EQ(utf8::OffsetFromEnd(text, length - pos), utf8::Offset(text, pos)) << pos;
    EXPECT_EQ(utf8::OffsetFromEnd(text, length + 3), 0u);
}

TEST(Utf8, SequenceLengthIsThatOfTheCharacterAtTheByte) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFF";
    const std::vector<std::pair<std::size_t, std::size_t>> rows = {{0, 1}, {1, 2},  {2, 0}, {3, 3},
                                                                   {6, 4}, {10, 0}, {11, 0}};
    for (const auto& [at, length] : rows) EXPECT_EQ(utf8::SequenceLength(text, at), length) << at;
}

}  // namespace
}  // namespace zc
