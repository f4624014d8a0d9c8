/*
 * Writes print, FAIL and ERROR lines to the stream and counts checks as they pass or fail. FAIL
 * and ERROR lines carry the file and line last given to At, so At has to come first. Only Error
 * sends its texts through Shown, which shortens before it escapes, so the limits count original
 * bytes.
 */
#include "report.h"

#include "controls/utf8.h"

namespace zc::scenario {

namespace {
constexpr std::size_t kShownEnd = 100;

std::string Escaped(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        const std::size_t length = utf8::SequenceLength(text, at);
        // A length of 0 marks a byte that begins no valid sequence. It is escaped alone, as a tab
        // is to \x09, and the scan resumes at the next byte.
        if (length == 0 || c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
            ++at;
        } else {
            out += text.substr(at, length);
            at += length;
        }
    }
    return out;
}

// Backs off to the start of the character a cut at `at` would split.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
    // A UTF-8 character has at most three continuation bytes (10xxxxxx), so three steps back are
    // enough.
    for (int back = 0; back < 3 && at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
         ++back)
        --at;
    return at;
}

std::string Shown(std::string_view text) {
    if (text.size() <= 2 * kShownEnd) return Escaped(text);
    const std::size_t headEnd = CharacterStart(text, kShownEnd);
    const std::size_t tailStart = CharacterStart(text, text.size() - kShownEnd);
    // For 250 ASCII bytes the head ends at 100 and the tail starts at 150, with "50 bytes" between
    // them.
    return Escaped(text.substr(0, headEnd)) + " [... " + std::to_string(tailStart - headEnd) + " bytes ...] " +
           Escaped(text.substr(tailStart));
}
}  // namespace

void Report::Check(bool holds, const std::string& what, const std::string& expected, const std::string& got) {
    if (holds) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << "FAIL " << file_ << ':' << line_ << ": " << what << " expected " << expected << ", got " << got << '\n';
}

void Report::Print(const std::string& what, const std::string& value) { out_ << what << " = " << value << '\n'; }

void Report::Error(const std::string& why) {
    anyError_ = true;
    out_ << "ERROR " << Shown(file_) << ':' << line_ << ": " << Shown(why) << '\n';
}

}  // namespace zc::scenario
