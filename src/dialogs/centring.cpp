/*
 * Centres one window over another; the halving runs in Real and narrows once at the end, and a
 * dialog wider than its owner starts left of it.
 */
#include "dialogs/centring.h"

#include "numeric/real.h"

namespace zc {

namespace {
float Centred(float ownerStart, float ownerSize, float ownSize) {
    return ToSingle(Real(ownerStart) + (Real(ownerSize) - Real(ownSize)) / Real(2));
}
}  // namespace

void CentreOver(Window& dialog, const Window& owner) {
    dialog.SetLeft(Centred(owner.Left(), owner.Width(), dialog.Width()));
    dialog.SetTop(Centred(owner.Top(), owner.Height(), dialog.Height()));
}

}  // namespace zc
