#pragma once
// The three rows of the unit converter, over plain numbers: a length in one unit, as the other two
// units give it, unrounded (64 LDU and 25.4 mm to the inch).
#include "numeric/real.h"

namespace zc {

// The steps of a row in order; a row stops at the first one whose checked operation fails.
enum class ConversionStep {
    FirstResult,
    SecondResult,
    Done,
};

struct UnitConversion {
    ConversionStep stoppedAt = ConversionStep::Done;
    // In the order the row writes them; each set once its step is passed.
    Real first;
    Real second;

    bool Passed(ConversionStep step) const { return step < stoppedAt; }
};

// Inches as LDU, then as mm.
UnitConversion ConvertInch(Real v);
// LDU as inches, then as mm.
UnitConversion ConvertLdu(Real v);
// Millimetres as LDU, then as inches.
UnitConversion ConvertMm(Real v);

}  // namespace zc
