#pragma once
// A broken rule found by a fuzz target: written to stderr with the text it concerns, then
// abort(), so that libFuzzer keeps the input as a reproducer.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zc::fuzz {

// The text with every byte outside printable ASCII as \xNN, so a finding reads on any terminal.
inline std::string Escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

[[noreturn]] inline void Finding(std::string_view rule, std::string_view about) {
    std::fprintf(stderr, "FINDING: %.*s: \"%s\"\n", static_cast<int>(rule.size()), rule.data(), Escaped(about).c_str());
    std::abort();
}

// True when a word of the text (a run of letters, any case) is "inf", "infinity" or "nan": what a
// number the program writes may never show. "Info" is no such word.
inline bool HoldsNonNumberWord(std::string_view text) {
    auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto same = [](std::string_view word, std::string_view lower) {
        if (word.size() != lower.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if ((word[k] | 0x20) != lower[k]) return false;
        return true;
    };
    for (std::size_t at = 0; at < text.size();) {
        if (!isLetter(text[at])) {
            ++at;
            continue;
        }
        const std::size_t from = at;
        while (at < text.size() && isLetter(text[at])) ++at;
        const std::string_view word = text.substr(from, at - from);
        if (same(word, "inf") || same(word, "infinity") || same(word, "nan")) return true;
    }
    return false;
}

}  // namespace zc::fuzz
