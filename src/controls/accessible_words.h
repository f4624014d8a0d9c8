#pragma once
// The words a control's own texts give screen readers: a caption without its access-key marks,
// the caption of the frame a control stands in, and the name a control gets unless its window
// gives it a better one.
#include <string>

#include "controls/control.h"

namespace zc {

// "&Calculate" reads "Calculate"; "&&" stands for one "&".
std::string CaptionWords(const std::string& caption);
// A frame's caption as its name: its words without a closing colon ("Intersecting Line:").
std::string FrameCaptionWords(const std::string& caption);
// The caption of the nearest frame around the control that has one, as FrameCaptionWords reads
// it; empty when none has.
std::string FrameWords(const Control& control);
// The control's caption, or its tooltip when the caption is a single letter ("P", "C"), after the
// words of the frame it stands in: "Intersecting Line: Paste Clipboard Text".
std::string OwnWords(const Control& control);

}  // namespace zc
