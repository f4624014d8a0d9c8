/*
 * Converts between characters and bytes of UTF-8 text by telling lead bytes from continuation
 * bytes. Length and the two offset functions just count lead bytes, and First decodes without
 * checking the form; SequenceLength does the strict check, which IsValid repeats over a whole
 * text.
 */
#include "controls/utf8.h"

namespace zc::utf8 {

namespace {
// Continuation bytes have the top bits 10: 0xA9 & 0xC0 is 0x80, while the lead byte 0xC3 gives
// 0xC0.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int Length(std::string_view text) {
    int n = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::size_t Offset(std::string_view text, int pos) {
    if (pos <= 0) return 0;
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            // Stops on a lead byte, so the offset does not split a character. In "aéb" position 2
            // gives byte 3, as "é" takes bytes 1 and 2.
            if (n == pos) return i;
            ++n;
        }
    }
    return text.size();
}

// Steps back over continuation bytes and counts a character at its lead byte: in "aéb" back 2 goes
// from 4 to 1.
std::size_t OffsetFromEnd(std::string_view text, int back) {
    std::size_t at = text.size();
    while (back > 0 && at > 0)
        if (!IsContinuation(static_cast<unsigned char>(text[--at]))) --back;
    return at;
}

std::string Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        // Each continuation byte carries six bits: U+00E9 becomes 0xC3 (0xE9 >> 6 is 3) and 0xA9.
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

char32_t First(std::string_view text) {
    if (text.empty()) return 0;
    // A byte past the end counts as 0, so a sequence cut short is not read beyond the text.
    auto b = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) & 0x3Fu : 0u; };
    unsigned char c = static_cast<unsigned char>(text[0]);
    if (c < 0x80) return c;
    if (c < 0xE0) return ((c & 0x1Fu) << 6) | b(1);
    if (c < 0xF0) return ((c & 0x0Fu) << 12) | (b(1) << 6) | b(2);
    return ((c & 0x07u) << 18) | (b(1) << 12) | (b(2) << 6) | b(3);
}

std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    if (at >= text.size()) return 0;
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    // The range the second byte must lie in follows from the first (Unicode's table 3-7).
    unsigned low = 0x80, high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    // Refuses longer-than-needed forms and surrogates: E0 80 80 falls below 0xA0, ED A0 80 lies
    // above 0x9F. A missing byte reads as 0 and fails too.
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(byte(i)))) return 0;
    return length;
}

bool IsValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(text, at);
        // A length of 0 must end the loop, since at would no longer advance.
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace zc::utf8
