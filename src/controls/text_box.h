#pragma once
// A single-line text field. Text positions (SelStart, SelLength, MaxLength) count characters,
// not bytes; the text itself is UTF-8.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "controls/control.h"

namespace zc {

class TextBox : public Control {
public:
    TextBox(Window& window, std::string name, int index, Control* container);

    const std::string& Text() const { return text_; }
    // The text the layout gave the field, whatever it holds now: the window's font is chosen for it.
    const std::string& layoutText() const { return layoutText_; }
    void SetLayoutText(std::string text) { layoutText_ = std::move(text); }
    // Every write leaves nothing selected, the caret at 0; a write that differs raises Change.
    void SetText(std::string text);
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelStart(int start);            // clamps to the text and empties the selection
    void SetSelLength(int length);          // clamps to what follows SelStart
    int Length() const { return length_; }  // in characters

    bool Locked() const { return locked_; }
    void SetLocked(bool v);
    int MaxLength() const { return maxLength_; }  // 0: no limit
    void SetMaxLength(int v) { maxLength_ = v; }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    // A field that takes a paste on its one line, each run of tabs and line breaks as one space
    // (the point lists, whose numbers they separate); others take the pasted text as it is.
    bool joinsPastedLines() const { return joinsPastedLines_; }
    void SetJoinsPastedLines(bool v) { joinsPastedLines_ = v; }

    // The person's edit: replaces the selection with the text and raises Change; the caret
    // goes behind the inserted text. A text that replaces the whole one is moved in, not copied.
    void ReplaceSelection(std::string inserted);

    std::function<void()> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> DblClick;
    // Receives the key's character code; 0 swallows the key, another code replaces it.
    std::function<void(int& KeyAscii)> KeyPress;
    // Takes a paste in the field's own way, in place of the plain one; never raised on a locked field.
    std::function<void(const std::string& pasted)> Paste;

private:
    std::string text_;
    int length_ = 0;  // text_'s characters, kept with it: a list of megabytes is not counted at each use
    std::string layoutText_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool locked_ = false;
    int maxLength_ = 0;
    Alignment alignment_ = Alignment::Left;
    bool joinsPastedLines_ = false;
};

// The text with each run of tabs and line breaks (LF, CR, CR LF) as one space, made in the text
// itself (a list of megabytes moved in is not copied).
std::string JoinLines(std::string text);
// JoinLines of the text appended to `to`.
void AppendJoinedLines(std::string& to, std::string_view text);

}  // namespace zc
