#include "calc/unit_conversion.h"

#include "numeric/number_failure.h"

namespace zc {

namespace {

constexpr double kLduPerInch = 64.0;
constexpr double kMmPerInch = 25.4;

using Formula = Real (*)(Real);

// Each result first names its step in stoppedAt, so the row stands where an operation fails.
UnitConversion Convert(Real v, Formula first, Formula second) {
    UnitConversion c;
    try {
        c.stoppedAt = ConversionStep::FirstResult;
        c.first = first(v);
        c.stoppedAt = ConversionStep::SecondResult;
        c.second = second(v);
        c.stoppedAt = ConversionStep::Done;
    } catch (const NumberFailure&) {
        // stoppedAt names the result that failed.
    }
    return c;
}

}  // namespace

UnitConversion ConvertInch(Real v) {
    return Convert(
        v, [](Real x) { return x * kLduPerInch; }, [](Real x) { return x * kMmPerInch; });
}

UnitConversion ConvertLdu(Real v) {
    return Convert(
        v, [](Real x) { return x / kLduPerInch; }, [](Real x) { return x / kLduPerInch * kMmPerInch; });
}

UnitConversion ConvertMm(Real v) {
    return Convert(
        v, [](Real x) { return x * kLduPerInch / kMmPerInch; }, [](Real x) { return x / kMmPerInch; });
}

}  // namespace zc
