#pragma once
// Everything of the main window model that its handlers can change, read and written through the
// control kit's public interface. The event-sequence target takes it of a new Form1 once and writes
// it back before every input, so that one model serves every input as a new one would; it also
// compares a reused model with a new one after the same input, to show that nothing carries over.
#include <cstdint>
#include <string>
#include <vector>

#include "window/form1.h"

namespace zc::fuzz {

// One control's values; the fields a kind lacks stay at their zero.
struct ControlValues {
    float left = 0, top = 0, width = 0, height = 0;
    bool visible = false, enabled = false;
    std::string toolTip, caption, accessibleName, accessibleDescription;
    std::string text;
    int selStart = 0, selLength = 0, maxLength = 0;
    bool locked = false;
    Alignment alignment = Alignment::Left;
    int value = 0;  // an option (0/1), a check box or a scroll bar
    std::int16_t min = 0, max = 0, smallChange = 0, largeChange = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = Color::Black;
    int borderWidth = 0;
    LineStyle style = LineStyle::Solid;
    bool opaque = false;

    bool operator==(const ControlValues&) const = default;
};

class ModelState {
public:
    static ModelState Of(const Form1& form);

    // Closes what is open without running a handler (a dialog over the window, then the window),
    // then writes back every value that differs, its events held: the window is then as it was
    // when this state was taken of it, not loaded. Only for a state taken of a window not loaded.
    void RestoreTo(Form1& form) const;

    // The first value in which the two differ, named; empty when they are the same.
    std::string Difference(const ModelState& other) const;

private:
    // The window's own values.
    std::string caption;
    float left = 0, top = 0, width = 0, height = 0;
    WindowStateValue state = WindowStateValue::Normal;
    bool loaded = false;
    std::string dialog;  // the name of the dialog open over the window, if any
    int focus = -1;      // the control with the focus, by its place in controls()
    int defaultButton = -1, cancelButton = -1;
    std::vector<ControlValues> controls;
    // Form-level variables.
    std::int16_t Counter = 0, CheckBusy = 0, TempInt = 0;
    double Pi = 0, Epsilon = 0;
    std::string KeyText, ErrorMessage;
    float ScaleU = 0, ScaleV = 0;
};

}  // namespace zc::fuzz
