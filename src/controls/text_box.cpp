#include "controls/text_box.h"

#include <algorithm>

#include "controls/utf8.h"

namespace zc {

TextBox::TextBox(Window& window, std::string name, int index, Control* container)
    : Control(window, ControlKind::TextBox, std::move(name), index, container) {}

int TextBox::Length() const { return utf8::Length(text_); }

void TextBox::SetText(std::string text) {
    // Every write leaves nothing selected; only a different text is a change.
    selStart_ = 0;
    selLength_ = 0;
    if (text == text_) {
        Notify(Property::Selection);
        return;
    }
    text_ = std::move(text);
    Notify(Property::Text);
    if (Change) Change();
}

void TextBox::SetSelStart(int start) {
    selStart_ = std::clamp(start, 0, Length());
    selLength_ = 0;
    Notify(Property::Selection);
}

void TextBox::SetSelLength(int length) {
    selLength_ = std::clamp(length, 0, Length() - selStart_);
    Notify(Property::Selection);
}

void TextBox::SetLocked(bool v) {
    locked_ = v;
    Notify(Property::Locked);
}

std::string JoinLines(std::string_view text) {
    std::string joined;
    bool inRun = false;
    for (const char c : text) {
        const bool breaks = c == '\t' || c == '\n' || c == '\r';
        if (!breaks)
            joined += c;
        else if (!inRun)
            joined += ' ';
        inRun = breaks;
    }
    return joined;
}

void TextBox::ReplaceSelection(const std::string& inserted) {
    const std::size_t from = utf8::Offset(text_, selStart_);
    const std::size_t to = utf8::Offset(text_, selStart_ + selLength_);
    text_ = text_.substr(0, from) + inserted + text_.substr(to);
    selStart_ += utf8::Length(inserted);
    selLength_ = 0;
    Notify(Property::Text);
    if (Change) Change();
}

}  // namespace zc
