#include "platform/qt/reading_order.h"

#include <algorithm>
#include <functional>

namespace zc {

namespace {
// Controls whose tops lie this close to the first of a row stand in that row: a field set a little
// lower than its neighbours, or a taller bar beside a field.
constexpr float kRowTolerance = 120;

std::vector<Control*> InRows(std::vector<Control*> inside) {
    std::stable_sort(inside.begin(), inside.end(),
                     [](const Control* a, const Control* b) { return a->Top() < b->Top(); });
    for (auto row = inside.begin(); row != inside.end();) {
        const float top = (*row)->Top();
        const auto end =
            std::find_if(row, inside.end(), [top](const Control* c) { return c->Top() >= top + kRowTolerance; });
        std::stable_sort(row, end, [](const Control* a, const Control* b) { return a->Left() < b->Left(); });
        row = end;
    }
    return inside;
}

bool Contains(const Control& container, const Control& control) {
    for (const Control* c = control.container(); c != nullptr; c = c->container())
        if (c == &container) return true;
    return false;
}
}  // namespace

std::vector<Control*> ReadingOrder(const Window& window) {
    std::vector<Control*> order;
    std::function<void(const Control*)> visit = [&](const Control* container) {
        std::vector<Control*> inside;
        for (const auto& control : window.controls())
            if (control->container() == container && control->kind() != ControlKind::Line)
                inside.push_back(control.get());
        for (Control* control : InRows(std::move(inside))) {
            order.push_back(control);
            if (control->kind() == ControlKind::Frame || control->kind() == ControlKind::Picture) visit(control);
        }
    };
    visit(nullptr);
    return order;
}

Control* AccessTarget(const std::vector<Control*>& order, Control& captioned) {
    if (captioned.kind() != ControlKind::Label && captioned.kind() != ControlKind::Frame) return &captioned;
    const auto after = std::find(order.begin(), order.end(), &captioned);
    const bool label = captioned.kind() == ControlKind::Label;
    for (auto it = after; it != order.end(); ++it) {
        Control& c = **it;
        const bool near = label ? c.container() == captioned.container() : Contains(captioned, c);
        if (near && c.CanTakeFocus()) return &c;
        // A frame's controls all follow it; past them there is nothing more of it.
        if (!label && it != after && !Contains(captioned, c)) break;
    }
    return nullptr;
}

}  // namespace zc
