#pragma once
// The base of every control of the in-memory control kit: name, index in its control array,
// container, place and size in twips, and the flags every kind shares. Setting a property
// raises the control's event at once, inside the setter, as the window code relies on.
#include <cstdint>
#include <string>

namespace zc {

class Window;

enum class ControlKind { TextBox, OptionButton, CheckBox, CommandButton, ScrollBar, Frame, Label, Line, Picture };

// What changed, for the observers that show the model (the desktop binding).
enum class Property {
    Text,
    Selection,
    Caption,
    Value,
    Enabled,
    Visible,
    Locked,
    Geometry,
    Line,
    ToolTip,
    Range,
    WindowState,
    AccessibleName,
    AccessibleDescription
};

enum class Alignment { Left, Right, Center };

// No index: the control is not a member of a control array.
inline constexpr int kNoIndex = -1;

// The largest place, in twips, the kit takes for a control or shape: beyond 2^24 a single no
// longer holds every twip, and no screen comes near it.
inline constexpr float kMaxTwips = 16777216.0f;
// A place the kit cannot take (not finite, or beyond kMaxTwips) throws NumberFailure, the failure
// of the step that sets it.
float CheckedTwips(float v);

class Control {
public:
    Control(Window& window, ControlKind kind, std::string name, int index, Control* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    // "PointX(3)" or "CalculateButton".
    std::string FullName() const;
    Window& window() const { return window_; }
    Control* container() const { return container_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float v);
    void SetTop(float v);
    void SetWidth(float v);
    void SetHeight(float v);
    void Place(float left, float top, float width, float height);

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::string v);
    // The caption of labels, frames, buttons, options and check boxes ("&" marks the access key).
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v);
    // What screen readers call the control and what they add when asked for more: the window
    // code sets both where it creates the control, and keeps a description up to date where the
    // control shows something that changes (a schematic). Empty: the control has none of its own.
    const std::string& accessibleName() const { return accessibleName_; }
    void SetAccessibleName(std::string v);
    const std::string& accessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(std::string v);

    // Visible itself and in every container, on a loaded window.
    bool IsShowing() const;
    // Text fields, buttons, option buttons and check boxes can hold the focus.
    bool CanTakeFocus() const;

protected:
    void Notify(Property p);

private:
    Window& window_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string toolTip_;
    std::string caption_;
    std::string accessibleName_;
    std::string accessibleDescription_;
};

}  // namespace zc
