#pragma once
// The passive controls: frames and picture areas (containers), labels and line shapes.
#include <functional>

#include "controls/control.h"

namespace zc {

class Frame : public Control {
public:
    Frame(Window& window, std::string name, int index, Control* container, bool border = true);
    bool border() const { return border_; }

private:
    bool border_;
};

class Picture : public Control {
public:
    Picture(Window& window, std::string name, int index, Control* container);

    // A picture that shows the program's own icon, filling it, instead of drawn shapes.
    bool showsAppIcon() const { return showsAppIcon_; }
    void SetShowsAppIcon(bool v) { showsAppIcon_ = v; }

private:
    bool showsAppIcon_ = false;
};

// The colours the layout gives. SystemText and SystemBackground are the desktop's own text and
// background colours, whatever its palette holds, and the default of every control the layout
// does not colour; the others are fixed and look the same on every desktop.
enum class Color { SystemText, SystemBackground, Black, Red, White, Grey };

class Label : public Control {
public:
    Label(Window& window, std::string name, int index, Control* container);

    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    Color foreColor() const { return foreColor_; }
    void SetForeColor(Color c) { foreColor_ = c; }
    Color backColor() const { return backColor_; }
    void SetBackColor(Color c) { backColor_ = c; }
    // An opaque label paints its background in its BackColor; a transparent one shows what lies
    // below.
    bool opaque() const { return opaque_; }
    void SetOpaque(bool v) { opaque_ = v; }

    std::function<void()> DblClick;

private:
    Alignment alignment_ = Alignment::Left;
    Color foreColor_ = Color::SystemText;
    Color backColor_ = Color::SystemBackground;
    bool opaque_ = false;
};

enum class LineStyle { Solid, Dotted };

class Line : public Control {
public:
    Line(Window& window, std::string name, int index, Control* container);

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void SetX1(float v);
    void SetY1(float v);
    void SetX2(float v);
    void SetY2(float v);
    void SetPoints(float x1, float y1, float x2, float y2);

    Color color() const { return color_; }
    int borderWidth() const { return borderWidth_; }
    LineStyle style() const { return style_; }
    void SetLook(Color c, int borderWidth, LineStyle style);

private:
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_ = Color::SystemText;
    int borderWidth_ = 1;
    LineStyle style_ = LineStyle::Solid;
};

}  // namespace zc
