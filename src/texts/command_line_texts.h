#pragma once
// What --help says of the program above its options (whose words are Qt's own catalogue's).
#include "texts/text.h"

namespace zc::command_line_texts {

// The program's summary, as the package and the software centres give it too.
inline constexpr Text kSummary = ZC_TEXT("CommandLine", "Trigonometry calculator for 3-D modellers");
// %1 the guide's path in the package.
inline constexpr Text kGuide = ZC_TEXT("CommandLine",
                                       "Press F1 in any window for the user guide. The Debian package also\n"
                                       "installs it as %1.");

}  // namespace zc::command_line_texts
