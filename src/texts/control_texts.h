#pragma once
// What the control kit says of a control of its own accord: the name it reads aloud.
#include "texts/text.h"

namespace zc::control_texts {

//: %1 the caption of the frame the control stands in, %2 the control's own caption or tooltip:
//: "Intersecting Line: Paste Clipboard Text".
inline constexpr Text kInFrame = ZC_TEXT("Controls", "%1: %2");

}  // namespace zc::control_texts
