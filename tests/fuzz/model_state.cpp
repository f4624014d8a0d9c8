/*
 * Copies the values of a Form1 and its controls into a plain ModelState, writes them back into a
 * form and names the first difference between two states. Of goes through the form's controls() in
 * order and reads each one by its kind. RestoreTo goes the other way: it unloads, empties the
 * event handlers, writes the controls that differ, sets options and focus, and last writes the
 * window's own values and variables. Controls, focus and the default and cancel buttons are known
 * by their place in controls(), so a state fits a form with the same controls in the same order.
 */
#include "model_state.h"

#include <functional>
#include <utility>

namespace zc::fuzz {

namespace {

// Reads into v; its texts keep their buffers, so reading every control of a window again and
// again into one v allocates nothing once the buffers are large enough.
void ReadInto(const Control& c, ControlValues& v) {
    // The texts are moved out before the reset below, which would otherwise drop their buffers.
    // The reset itself is needed because v may still hold another kind's values: a label read
    // after a scroll bar with max 10 must show max 0, or the comparison in RestoreTo would see a
    // difference that is not there.
    std::string toolTip = std::move(v.toolTip), caption = std::move(v.caption), text = std::move(v.text);
    std::string name = std::move(v.accessibleName), description = std::move(v.accessibleDescription);
    v = ControlValues();
    toolTip.assign(c.ToolTipText());
    caption.assign(c.Caption());
    name.assign(c.accessibleName());
    description.assign(c.accessibleDescription());
    // The buffer still holds the text of the control read before; a kind without text must end up
    // with an empty one.
    text.clear();
    if (c.kind() == ControlKind::TextBox) text.assign(static_cast<const TextBox&>(c).Text());
    v.toolTip = std::move(toolTip);
    v.caption = std::move(caption);
    v.accessibleName = std::move(name);
    v.accessibleDescription = std::move(description);
    v.text = std::move(text);
    v.left = c.Left();
    v.top = c.Top();
    v.width = c.Width();
    v.height = c.Height();
    v.visible = c.Visible();
    v.enabled = c.Enabled();
    switch (c.kind()) {
    case ControlKind::TextBox: {
        const auto& t = static_cast<const TextBox&>(c);
        v.selStart = t.SelStart();
        v.selLength = t.SelLength();
        v.maxLength = t.MaxLength();
        v.locked = t.Locked();
        v.alignment = t.alignment();
        break;
    }
    case ControlKind::OptionButton:
        v.value = static_cast<const OptionButton&>(c).Value() ? 1 : 0;
        break;
    case ControlKind::CheckBox:
        v.value = static_cast<const CheckBox&>(c).Value();
        break;
    case ControlKind::ScrollBar: {
        const auto& b = static_cast<const ScrollBar&>(c);
        v.value = b.Value();
        v.min = b.Min();
        v.max = b.Max();
        v.smallChange = b.SmallChange();
        v.largeChange = b.LargeChange();
        break;
    }
    case ControlKind::Label: {
        const auto& l = static_cast<const Label&>(c);
        v.alignment = l.alignment();
        v.color = l.foreColor();
        v.opaque = l.opaque();
        break;
    }
    case ControlKind::Line: {
        const auto& l = static_cast<const Line&>(c);
        v.x1 = l.X1();
        v.y1 = l.Y1();
        v.x2 = l.X2();
        v.y2 = l.Y2();
        v.color = l.color();
        v.borderWidth = l.borderWidth();
        v.style = l.style();
        break;
    }
    // The other kinds have no more than the common values read above.
    default:
        break;
    }
}

// For a value that is kept, as in Of; RestoreTo uses ReadInto with one shared buffer instead.
ControlValues Read(const Control& c) {
    ControlValues v;
    ReadInto(c, v);
    return v;
}

// Option buttons are written in a second pass, those set last: setting one clears its group.
void Write(Control& c, const ControlValues& v) {
    c.Place(v.left, v.top, v.width, v.height);
    c.SetVisible(v.visible);
    c.SetEnabled(v.enabled);
    c.SetToolTipText(v.toolTip);
    c.SetCaption(v.caption);
    c.SetAccessibleName(v.accessibleName);
    c.SetAccessibleDescription(v.accessibleDescription);
    // The values must come from a control of the same kind: the fields a kind lacks were left at
    // their zero by ReadInto, and they would be written here as if they were real.
    switch (c.kind()) {
    case ControlKind::TextBox: {
        auto& t = static_cast<TextBox&>(c);
        t.SetText(v.text);  // a write of the text empties the selection: it comes first
        t.SetMaxLength(v.maxLength);
        t.SetLocked(v.locked);
        t.SetAlignment(v.alignment);
        t.SetSelStart(v.selStart);
        t.SetSelLength(v.selLength);
        break;
    }
    case ControlKind::OptionButton:
        // A stored 1 is passed over here, so Write alone does not bring back a set option; the
        // second loop in RestoreTo does that.
        if (v.value == 0) static_cast<OptionButton&>(c).SetValue(false);
        break;
    case ControlKind::CheckBox:
        static_cast<CheckBox&>(c).SetValue(v.value);
        break;
    case ControlKind::ScrollBar: {
        auto& b = static_cast<ScrollBar&>(c);
        // The range goes in before the value, so that the value meets the restored bounds and not
        // those the last input left.
        b.SetRange(v.min, v.max, v.smallChange, v.largeChange);
        b.SetValue(static_cast<std::int16_t>(v.value));
        break;
    }
    case ControlKind::Label: {
        auto& l = static_cast<Label&>(c);
        l.SetAlignment(v.alignment);
        l.SetForeColor(v.color);
        l.SetOpaque(v.opaque);
        break;
    }
    case ControlKind::Line: {
        auto& l = static_cast<Line&>(c);
        l.SetPoints(v.x1, v.y1, v.x2, v.y2);
        l.SetLook(v.color, v.borderWidth, v.style);
        break;
    }
    default:
        break;
    }
}

// The handlers a write can raise (Change, Click, the focus events), taken out of a window's
// controls for as long as this lives.
class HeldEvents {
public:
    // Keeps the addresses of the handler members inside the controls, so the window and its
    // controls must outlive this object. A handler assigned while it lives is overwritten when it
    // ends.
    explicit HeldEvents(Window& window) {
        for (const auto& c : window.controls()) {
            switch (c->kind()) {
            case ControlKind::TextBox: {
                auto& t = static_cast<TextBox&>(*c);
                Hold(t.Change);
                Hold(t.GotFocus);
                Hold(t.LostFocus);
                break;
            }
            case ControlKind::OptionButton:
                Hold(static_cast<OptionButton&>(*c).Click);
                break;
            case ControlKind::CheckBox:
                Hold(static_cast<CheckBox&>(*c).Click);
                break;
            case ControlKind::ScrollBar:
                Hold(static_cast<ScrollBar&>(*c).Change);
                break;
            default:
                break;
            }
        }
    }
    // Also runs when a write throws, so the controls get their handlers back on that path too.
    ~HeldEvents() {
        for (auto& [place, handler] : held_) *place = std::move(handler);
    }
    // A copy would hold the same addresses and write the handlers back a second time.
    HeldEvents(const HeldEvents&) = delete;
    HeldEvents& operator=(const HeldEvents&) = delete;

private:
    // Leaves the control's handler empty, so that a write finds nothing to call. A handler that
    // was empty already is held like the others and comes back empty.
    void Hold(std::function<void()>& handler) { held_.emplace_back(&handler, std::exchange(handler, nullptr)); }

    // Where each handler lives, and the handler itself.
    std::vector<std::pair<std::function<void()>*, std::function<void()>>> held_;
};

// Unloads the window without its Unload handler.
void UnloadQuietly(Window& window) {
    auto handler = std::exchange(window.UnloadEvent, nullptr);
    window.Unload();
    // Put back so that a later unload of the same window raises it again.
    window.UnloadEvent = std::move(handler);
}

// Gives -1 for null and for a control of another window. A place, unlike a pointer, still has a
// meaning in another Form1, which lets states of two forms be compared.
int PlaceOf(const Window& window, const Control* control) {
    const auto& all = window.controls();
    for (std::size_t k = 0; k < all.size(); ++k)
        if (all[k].get() == control) return static_cast<int>(k);
    return -1;
}

// The reverse of PlaceOf: -1 gives null. The cast is unchecked, so T must be the type of the
// control at that place; RestoreTo asks for CommandButton only with places taken from the default
// and cancel buttons.
template <class T>
T* At(const Window& window, int place) {
    return place < 0 ? nullptr : static_cast<T*>(window.controls()[static_cast<std::size_t>(place)].get());
}

}  // namespace

ModelState ModelState::Of(const Form1& form) {
    ModelState s;
    s.caption = form.Caption();
    s.left = form.Left();
    s.top = form.Top();
    s.width = form.Width();
    s.height = form.Height();
    s.state = form.WindowState();
    s.loaded = form.loaded();
    // Stays empty with no dialog open. Only the name is kept; the dialog's own controls are not
    // part of the state.
    if (const Window* d = form.modalDialog()) s.dialog = d->name();
    s.focus = PlaceOf(form, form.focus());
    s.defaultButton = PlaceOf(form, form.defaultButton());
    s.cancelButton = PlaceOf(form, form.cancelButton());
    for (const auto& c : form.controls()) s.controls.push_back(Read(*c));
    s.Counter = form.Counter;
    s.CheckBusy = form.CheckBusy;
    s.TempInt = form.TempInt;
    s.Pi = form.Pi.value();
    s.Epsilon = form.Epsilon.value();
    s.KeyText = form.KeyText;
    s.ErrorMessage = form.ErrorMessage;
    s.ScaleU = form.ScaleU;
    s.ScaleV = form.ScaleV;
    return s;
}

void ModelState::RestoreTo(Form1& form) const {
    if (Window* d = form.modalDialog()) UnloadQuietly(*d);
    UnloadQuietly(form);
    {
        // Lives to the end of this block, so it also covers the second loop and SetFocus, which
        // can raise Click and the focus events.
        HeldEvents held(form);
        const auto& all = form.controls();
        ControlValues now;
        for (std::size_t k = 0; k < all.size(); ++k) {
            ReadInto(*all[k], now);
            // Write sets all of a control's values, not just the one that differs, so an equal
            // control is skipped whole.
            if (now != controls[k]) Write(*all[k], controls[k]);
        }
        // Asks the control itself, since the first loop may have changed it after it was read.
        // Example: the state has A set and B clear, the form has B set. The first loop passes over
        // A's 1 and clears B; this loop finds A still clear and sets it.
        for (std::size_t k = 0; k < all.size(); ++k)
            if (all[k]->kind() == ControlKind::OptionButton && controls[k].value != 0 &&
                !static_cast<OptionButton&>(*all[k]).Value())
                static_cast<OptionButton&>(*all[k]).SetValue(true);
        // Comes after the loops, when every control has its stored visible and enabled values
        // again. A place of -1 passes null.
        form.SetFocus(At<Control>(form, focus));
    }
    // The stored loaded flag and dialog name are not written: the two unloads at the top take care
    // of both.
    form.SetCaption(caption);
    form.SetLeft(left);
    form.SetTop(top);
    form.SetWidth(width);
    form.SetHeight(height);
    form.SetWindowState(state);
    form.SetDefaultButton(At<CommandButton>(form, defaultButton));
    form.SetCancelButton(At<CommandButton>(form, cancelButton));
    form.Counter = Counter;
    form.CheckBusy = CheckBusy;
    form.TempInt = TempInt;
    form.Pi = Pi;
    form.Epsilon = Epsilon;
    form.KeyText = KeyText;
    form.ErrorMessage = ErrorMessage;
    form.ScaleU = ScaleU;
    form.ScaleV = ScaleV;
}

std::string ModelState::Difference(const ModelState& other) const {
    if (caption != other.caption || left != other.left || top != other.top || width != other.width ||
        height != other.height || state != other.state)
        return "the window's caption, place or state";
    if (loaded != other.loaded || dialog != other.dialog) return "whether the window or a dialog is open";
    if (focus != other.focus || defaultButton != other.defaultButton || cancelButton != other.cancelButton)
        return "the focus or the default or cancel button";
    // Must come before the loop, which uses one index for both lists.
    if (controls.size() != other.controls.size()) return "the number of controls";
    for (std::size_t k = 0; k < controls.size(); ++k)
        if (controls[k] != other.controls[k]) return "control number " + std::to_string(k);
    // Numbers are compared exactly, with no tolerance, as a restored variable must be the very
    // value that was stored.
    if (Counter != other.Counter || CheckBusy != other.CheckBusy || TempInt != other.TempInt || Pi != other.Pi ||
        Epsilon != other.Epsilon || KeyText != other.KeyText || ErrorMessage != other.ErrorMessage ||
        ScaleU != other.ScaleU || ScaleV != other.ScaleV)
        return "a form-level variable";
    return "";
}

}  // namespace zc::fuzz
