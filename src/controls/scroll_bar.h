#pragma once
// Horizontal and vertical scroll bars.
#include <cstdint>
#include <functional>

#include "controls/control.h"

namespace zc {

class ScrollBar : public Control {
public:
    ScrollBar(Window& window, std::string name, int index, Control* container, bool vertical);

    bool vertical() const { return vertical_; }
    std::int16_t Value() const { return value_; }
    // Raises Change only when the value differs. A value outside Min..Max is pulled into it.
    void SetValue(std::int16_t v);
    std::int16_t Min() const { return min_; }
    std::int16_t Max() const { return max_; }
    std::int16_t SmallChange() const { return smallChange_; }
    std::int16_t LargeChange() const { return largeChange_; }
    void SetRange(std::int16_t min, std::int16_t max, std::int16_t smallChange = 1, std::int16_t largeChange = 1);

    std::function<void()> Change;

private:
    bool vertical_;
    std::int16_t value_ = 0;
    std::int16_t min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1;
};

}  // namespace zc
