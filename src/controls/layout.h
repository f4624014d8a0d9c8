#pragma once
// Small builders that place a control and give it its design-time settings in one line, shared
// by every window's layout. Each control but a label, frame or line shape gets its own words
// (OwnWords) as its accessible name; the window code renames those the words do not describe.
#include <string>

#include "controls/window.h"

namespace zc::layout {

struct Rect {
    float left, top, width, height;
};

// A line shape's two ends.
struct Points {
    float x1, y1, x2, y2;
};

struct FieldSetup {
    std::string text;
    Alignment alignment = Alignment::Center;
    bool locked = false;
    int maxLength = 0;
    std::string toolTip;
};

TextBox& AddField(Window& w, const std::string& name, int index, Control* in, Rect r, const FieldSetup& setup);
Label& AddLabel(Window& w, const std::string& name, int index, Control* in, Rect r, const std::string& caption,
                Alignment alignment = Alignment::Left);
OptionButton& AddOption(Window& w, const std::string& name, int index, Control* in, Rect r, const std::string& caption,
                        bool selected = false);
CheckBox& AddCheck(Window& w, const std::string& name, Control* in, Rect r, const std::string& caption, int value);
CommandButton& AddButton(Window& w, const std::string& name, Control* in, Rect r, const std::string& caption,
                         const std::string& toolTip = {});
Frame& AddFrame(Window& w, const std::string& name, Control* in, Rect r, const std::string& caption,
                bool border = true);
Picture& AddPicture(Window& w, const std::string& name, Control* in, Rect r);
Line& AddLine(Window& w, const std::string& name, int index, Control* in, Points p, Color color, int width,
              LineStyle style = LineStyle::Solid);
ScrollBar& AddScrollBar(Window& w, const std::string& name, Control* in, Rect r, bool vertical, std::int16_t min,
                        std::int16_t max, std::int16_t value, std::int16_t smallChange = 1,
                        std::int16_t largeChange = 1);

}  // namespace zc::layout
