#pragma once
// What the window of the user guide says of itself (the guide's own text is docs/guide.md).
#include "texts/text.h"

namespace zc::help_texts {

inline constexpr Text kTitle = ZC_TEXT("HelpWindow", "Zintra Calculator guide");

}  // namespace zc::help_texts
