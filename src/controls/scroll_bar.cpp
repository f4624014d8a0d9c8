#include "controls/scroll_bar.h"

#include <algorithm>

namespace zc {

ScrollBar::ScrollBar(Window& window, std::string name, int index, Control* container, bool vertical)
    : Control(window, ControlKind::ScrollBar, std::move(name), index, container), vertical_(vertical) {}

void ScrollBar::SetValue(std::int16_t v) {
    // The kit keeps the value inside the bar's range, as a real bar does.
    v = std::clamp(v, min_, max_);
    if (v == value_) return;
    value_ = v;
    Notify(Property::Value);
    if (Change) Change();
}

void ScrollBar::SetRange(std::int16_t min, std::int16_t max, std::int16_t smallChange, std::int16_t largeChange) {
    min_ = min;
    max_ = max;
    smallChange_ = smallChange;
    largeChange_ = largeChange;
    value_ = std::clamp(value_, min_, max_);
    Notify(Property::Range);
}

}  // namespace zc
