#pragma once
// One text of the program as written in English, the source a translation is looked up by, and the
// filling of its numbered placeholders %1 ... %9 once it is in the user's language.
#include <span>
#include <string>
#include <string_view>

namespace zc {

// context: the part of the program the text belongs to, as the translators see it grouped.
struct Text {
    const char* context;
    const char* source;
};

// A text of the catalogue. lupdate takes ZC_TEXT for QT_TRANSLATE_NOOP (the build tells it so):
// both arguments must be plain string literals.
#define ZC_TEXT(context, source) \
    ::zc::Text { context, source }

// The pattern with each %N replaced by args[N-1]; a % before anything else stays as it is, so a
// translation may move the placeholders but never needs to escape a percent sign.
std::string Fill(std::string_view pattern, std::span<const std::string_view> args);

}  // namespace zc
