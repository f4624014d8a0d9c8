#pragma once
// A text of the program as the user reads it: in the platform's language, its placeholders filled.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "controls/platform.h"

namespace zc {

inline std::string Translated(Platform& platform, const Text& text, std::initializer_list<std::string_view> args = {}) {
    return Fill(platform.Translate(text), std::span(args.begin(), args.size()));
}

}  // namespace zc
