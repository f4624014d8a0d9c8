#include "controls/layout.h"

#include "controls/accessible_words.h"

namespace zc::layout {

namespace {
template <class T>
T& Placed(T& c, Rect r) {
    c.Place(r.left, r.top, r.width, r.height);
    return c;
}

// Every control but a label, frame or line shape (their captions name them) gets the name its own
// words give it; the window code renames those whose words do not say what they are.
template <class T>
T& Named(T& c) {
    c.SetAccessibleName(OwnWords(c));
    return c;
}
}  // namespace

TextBox& AddField(Window& w, const std::string& name, int index, Control* in, Rect r, const FieldSetup& setup) {
    auto& f = Placed(w.Add<TextBox>(name, index, in), r);
    f.SetText(setup.text);
    f.SetLayoutText(setup.text);
    f.SetAlignment(setup.alignment);
    f.SetLocked(setup.locked);
    f.SetMaxLength(setup.maxLength);
    f.SetToolTipText(setup.toolTip);
    return Named(f);
}

Label& AddLabel(Window& w, const std::string& name, int index, Control* in, Rect r, const std::string& caption,
                Alignment alignment) {
    auto& l = Placed(w.Add<Label>(name, index, in), r);
    l.SetCaption(caption);
    l.SetAlignment(alignment);
    return l;
}

OptionButton& AddOption(Window& w, const std::string& name, int index, Control* in, Rect r, const std::string& caption,
                        bool selected) {
    auto& o = Placed(w.Add<OptionButton>(name, index, in), r);
    o.SetCaption(caption);
    // A design-time selection raises no Click: no handler is attached yet.
    if (selected) o.SetValue(true);
    return Named(o);
}

CheckBox& AddCheck(Window& w, const std::string& name, Control* in, Rect r, const std::string& caption, int value) {
    auto& c = Placed(w.Add<CheckBox>(name, kNoIndex, in), r);
    c.SetCaption(caption);
    c.SetValue(value);
    return Named(c);
}

CommandButton& AddButton(Window& w, const std::string& name, Control* in, Rect r, const std::string& caption,
                         const std::string& toolTip) {
    auto& b = Placed(w.Add<CommandButton>(name, kNoIndex, in), r);
    b.SetCaption(caption);
    b.SetToolTipText(toolTip);
    return Named(b);
}

Frame& AddFrame(Window& w, const std::string& name, Control* in, Rect r, const std::string& caption, bool border) {
    auto& f = Placed(w.Add<Frame>(name, kNoIndex, in, border), r);
    f.SetCaption(caption);
    // A frame is read by its own caption, never by that of a frame around it.
    if (!caption.empty()) f.SetAccessibleName(FrameCaptionWords(caption));
    return f;
}

Picture& AddPicture(Window& w, const std::string& name, Control* in, Rect r) {
    return Named(Placed(w.Add<Picture>(name, kNoIndex, in), r));
}

Line& AddLine(Window& w, const std::string& name, int index, Control* in, Points p, Color color, int width,
              LineStyle style) {
    auto& l = w.Add<Line>(name, index, in);
    l.SetPoints(p.x1, p.y1, p.x2, p.y2);
    l.SetLook(color, width, style);
    return l;
}

ScrollBar& AddScrollBar(Window& w, const std::string& name, Control* in, Rect r, bool vertical, std::int16_t min,
                        std::int16_t max, std::int16_t value, std::int16_t smallChange, std::int16_t largeChange) {
    auto& b = Placed(w.Add<ScrollBar>(name, kNoIndex, in, vertical), r);
    b.SetRange(min, max, smallChange, largeChange);
    b.SetValue(value);
    return Named(b);
}

}  // namespace zc::layout
