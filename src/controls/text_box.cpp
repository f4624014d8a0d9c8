#include "controls/text_box.h"

#include <algorithm>

#include "controls/utf8.h"

namespace zc {

TextBox::TextBox(Window& window, std::string name, int index, Control* container)
    : Control(window, ControlKind::TextBox, std::move(name), index, container) {}

void TextBox::SetText(std::string text) {
    // Every write leaves nothing selected; only a different text is a change.
    selStart_ = 0;
    selLength_ = 0;
    if (text == text_) {
        Notify(Property::Selection);
        return;
    }
    text_ = std::move(text);
    length_ = utf8::Length(text_);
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

namespace {
// Joins the lines of the text from byte `from` on, in place: what is written never passes what is read.
void JoinLinesFrom(std::string& text, std::size_t from) {
    std::size_t to = from;
    bool inRun = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        const bool breaks = c == '\t' || c == '\n' || c == '\r';
        if (!breaks)
            text[to++] = c;
        else if (!inRun)
            text[to++] = ' ';
        inRun = breaks;
    }
    text.resize(to);
}
}  // namespace

std::string JoinLines(std::string text) {
    JoinLinesFrom(text, 0);
    return text;
}

void AppendJoinedLines(std::string& to, std::string_view text) {
    const std::size_t from = to.size();
    to += text;
    JoinLinesFrom(to, from);
}

void TextBox::ReplaceSelection(std::string inserted) {
    const std::size_t from = utf8::Offset(text_, selStart_);
    const std::size_t to = from + utf8::Offset(std::string_view(text_).substr(from), selLength_);
    const int added = utf8::Length(inserted);
    length_ += added - selLength_;
    selStart_ += added;
    selLength_ = 0;
    // In place, or moved in over the whole text: a text of megabytes is neither copied nor held twice.
    if (from == 0 && to == text_.size()) {
        text_.swap(inserted);
        // The old text goes now, before the Change handler runs.
        inserted.clear();
        inserted.shrink_to_fit();
    } else {
        text_.replace(from, to - from, inserted);
    }
    Notify(Property::Text);
    if (Change) Change();
}

}  // namespace zc
