#include "numeric/real.h"

namespace zc {

float ToSingle(Real x) {
    // Rounds to nearest; a magnitude beyond the largest single comes out infinite.
    const float single = static_cast<float>(x.value());
    if (!std::isfinite(single)) throw NumberFailure();
    return single;
}

}  // namespace zc
