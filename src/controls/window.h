#pragma once
// A window of the control kit: its own place and state, the controls it owns, the focus,
// the default and cancel buttons, and the modal relation to its owner.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "controls/buttons.h"
#include "controls/control.h"
#include "controls/scroll_bar.h"
#include "controls/shapes.h"
#include "controls/text_box.h"

namespace zc {

class Platform;

enum class WindowStateValue { Normal = 0, Minimized = 1, Maximized = 2 };

// Told of every property change, so a view can show the model.
class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    virtual void PropertyChanged(Control& control, Property property) = 0;
    virtual void WindowChanged(Window& window, Property property) = 0;
};

class Window {
public:
    Window(std::string name, Platform& platform);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    Platform& platform() const { return platform_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c) { caption_ = std::move(c); }
    // The section of the user guide that tells about what the window now shows; F1 opens it.
    const std::string& helpSection() const { return helpSection_; }
    void SetHelpSection(std::string section) { helpSection_ = std::move(section); }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float v);
    void SetTop(float v);
    void SetWidth(float v);
    void SetHeight(float v);
    WindowStateValue WindowState() const { return state_; }
    void SetWindowState(WindowStateValue s);

    // Creates a control owned by this window; container nullptr means the window itself.
    template <class T, class... Args>
    T& Add(std::string name, int index, Control* container, Args&&... args) {
        auto owned = std::make_unique<T>(*this, std::move(name), index, container, std::forward<Args>(args)...);
        T& ref = *owned;
        controls_.push_back(std::move(owned));
        return ref;
    }
    // All controls in creation order (containers before what they hold).
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* Find(const std::string& name, int index = kNoIndex) const;

    // Focus: lostFocus of the control that had it, then GotFocus of the new one.
    Control* focus() const { return focus_; }
    void SetFocus(Control* control);

    CommandButton* defaultButton() const { return defaultButton_; }
    CommandButton* cancelButton() const { return cancelButton_; }
    void SetDefaultButton(CommandButton* b) { defaultButton_ = b; }
    void SetCancelButton(CommandButton* b) { cancelButton_ = b; }

    // Loading raises Load. Unloading raises Unload, frees the owner of this modal dialog and
    // tells the platform; unloading the main window ends the program.
    bool loaded() const { return loaded_; }
    void Load();
    void Unload();
    // Loads this dialog and shows it modally over the owner; returns at once, the dialog stays
    // open until it unloads itself.
    void ShowModal(Window& owner);
    // The modal dialog this window waits for, if any: while it is open the window takes no input.
    Window* modalDialog() const { return modalDialog_; }
    Window* owner() const { return owner_; }

    std::function<void()> LoadEvent;
    std::function<void(int& Cancel)> UnloadEvent;
    std::function<void()> DblClick;

    void SetObserver(WindowObserver* observer) { observer_ = observer; }
    WindowObserver* observer() const { return observer_; }

private:
    void NotifyWindow(Property p);

    std::string name_;
    Platform& platform_;
    std::string caption_;
    std::string helpSection_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    WindowStateValue state_ = WindowStateValue::Normal;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* focus_ = nullptr;
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
    bool loaded_ = false;
    Window* owner_ = nullptr;
    Window* modalDialog_ = nullptr;
    WindowObserver* observer_ = nullptr;
};

// A control array: the members of one name, by index. Named controls that only act like an
// array (Label1P1 .. Label1P5) are added with their number as the key.
template <class T>
class ControlArray {
public:
    T& operator()(int key) const {
        for (const auto& [k, m] : members_)
            if (k == key) return *m;
        throw std::out_of_range("no member " + std::to_string(key));
    }
    void Add(T& member) { Add(member.index(), member); }
    void Add(int key, T& member) { members_.emplace_back(key, &member); }
    const std::vector<std::pair<int, T*>>& members() const { return members_; }

private:
    std::vector<std::pair<int, T*>> members_;
};

}  // namespace zc
