/*
 * Converts a centre point to a label's top-left corner.
 */
#include "calc/schematic_marks.h"

#include "numeric/real.h"

namespace zc {

void CentreLabel(Label& label, float x, float y) {
    // Width 300 at x 1000 gives Left 850.
    label.SetLeft(ToSingle(Real(x) - Real(label.Width()) / 2.0));
    label.SetTop(ToSingle(Real(y) - Real(label.Height()) / 2.0));
}

}  // namespace zc
