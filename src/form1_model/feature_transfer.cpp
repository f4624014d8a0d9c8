#include "form1_model/feature_transfer.h"

namespace zc {

namespace {
// Transfer(0..2) is the first group, Transfer(3..5) the second; k and k + 3 name the same axis.
bool AnySelected(Form1Model& f, int first) {
    return f.Transfer(first).Value() || f.Transfer(first + 1).Value() || f.Transfer(first + 2).Value();
}

void EnableGroup(Form1Model& f, int first) {
    for (int k = first; k < first + 3; ++k) f.Transfer(k).SetEnabled(true);
}
}  // namespace

void Transfer_click(Form1Model& f, int Index) {
    // The other group may not take this axis; while it is off it is pulled to a partner axis,
    // whose own click finds this group on and stops there.
    if (Index >= 0 && Index <= 2) {
        EnableGroup(f, 3);
        f.Transfer(Index + 3).SetEnabled(false);
        if (!AnySelected(f, 3)) f.Transfer(Index == 0 ? 4 : 3).SetValue(true);
    }
    if (Index >= 3 && Index <= 5) {
        EnableGroup(f, 0);
        f.Transfer(Index - 3).SetEnabled(false);
        if (!AnySelected(f, 0)) f.Transfer(Index == 3 ? 1 : 0).SetValue(true);
    }
}

// Either "off" turns both groups off.
void Xoff_Click(Form1Model& f) {
    EnableGroup(f, 0);
    EnableGroup(f, 3);
    if (!f.Yoff.Value()) f.Yoff.SetValue(true);
}

void Yoff_Click(Form1Model& f) {
    if (!f.Xoff.Value()) f.Xoff.SetValue(true);
}

void CopyOverFeature(Form1Model& f) {
    // The second group is off whenever the first is.
    if (f.Xoff.Value()) return;
    ControlArray<TextBox>* const targets[] = {&f.PointX, &f.PointY, &f.PointZ};
    for (ControlArray<TextBox>* axis : targets) (*axis)(4).SetText(IntegerToText(0));
    for (ControlArray<TextBox>* axis : targets) (*axis)(5).SetText(IntegerToText(10));
    // The texts go over as shown, so the line runs through the crossing along the third axis.
    for (int k = 0; k <= 5; ++k) {
        if (!f.Transfer(k).Value()) continue;
        ControlArray<TextBox>& target = *targets[k % 3];
        const TextBox& source = k < 3 ? f.LPointX(5) : f.LPointY(5);
        target(4).SetText(source.Text());
        target(5).SetText(target(4).Text());
    }
}

}  // namespace zc
