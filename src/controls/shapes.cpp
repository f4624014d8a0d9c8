/*
 * Hands each passive control's kind and container on to Control, and gives Line its writes: an
 * endpoint coordinate goes through CheckedTwips before it is stored, then Property::Line is
 * notified.
 */
#include "controls/shapes.h"

namespace zc {

Frame::Frame(Window& window, std::string name, int index, Control* container, bool border)
    : Control(window, ControlKind::Frame, std::move(name), index, container), border_(border) {}

Picture::Picture(Window& window, std::string name, int index, Control* container)
    : Control(window, ControlKind::Picture, std::move(name), index, container) {}

Label::Label(Window& window, std::string name, int index, Control* container)
    : Control(window, ControlKind::Label, std::move(name), index, container) {}

Line::Line(Window& window, std::string name, int index, Control* container)
    : Control(window, ControlKind::Line, std::move(name), index, container) {}

void Line::SetX1(float v) {
    x1_ = CheckedTwips(v);
    Notify(Property::Line);
}
void Line::SetY1(float v) {
    y1_ = CheckedTwips(v);
    Notify(Property::Line);
}
void Line::SetX2(float v) {
    x2_ = CheckedTwips(v);
    Notify(Property::Line);
}
void Line::SetY2(float v) {
    y2_ = CheckedTwips(v);
    Notify(Property::Line);
}

// Goes through the four setters, so each coordinate is checked and Notify is called four times;
// during the first three calls the line still has a mix of old and new coordinates.
void Line::SetPoints(float x1, float y1, float x2, float y2) {
    SetX1(x1);
    SetY1(y1);
    SetX2(x2);
    SetY2(y2);
}

void Line::SetLook(Color c, int borderWidth, LineStyle style) {
    color_ = c;
    borderWidth_ = borderWidth;
    style_ = style;
}

}  // namespace zc
