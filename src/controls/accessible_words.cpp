/*
 * Builds the words screen readers get for a control from its caption, its tooltip and the frames
 * around it.
 */
#include "controls/accessible_words.h"

#include "controls/translated.h"
#include "controls/utf8.h"
#include "controls/window.h"
#include "texts/control_texts.h"

namespace zc {

std::string CaptionWords(const std::string& caption) {
    std::string words;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        // The pair is tested before the single mark, so "A&&B" gives "A&B"; a lone "&" at the end
        // is dropped.
        if (caption[k] == '&' && k + 1 < caption.size() && caption[k + 1] == '&') {
            words += '&';
            ++k;
        } else if (caption[k] != '&') {
            words += caption[k];
        }
    }
    return words;
}

std::string FrameCaptionWords(const std::string& caption) {
    std::string words = CaptionWords(caption);
    if (!words.empty() && words.back() == ':') words.pop_back();
    return words;
}

std::string FrameWords(const Control& control) {
    // The search starts at the container, so a frame never names itself.
    for (const Control* c = control.container(); c != nullptr; c = c->container())
        if (c->kind() == ControlKind::Frame && !c->Caption().empty()) return FrameCaptionWords(c->Caption());
    return {};
}

std::string OwnWords(const Control& control) {
    std::string words = CaptionWords(control.Caption());
    // The tooltip is taken as it stands, with any "&" kept. If it is empty too, the result is
    // empty, even inside a captioned frame.
    if (utf8::Length(words) < 2) words = control.ToolTipText();
    const std::string frame = FrameWords(control);
    if (words.empty() || frame.empty()) return words;
    return Translated(control.window().platform(), control_texts::kInFrame, {frame, words});
}

}  // namespace zc
