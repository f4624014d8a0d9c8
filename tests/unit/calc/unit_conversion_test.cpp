// The converter's three rows over plain numbers: both results unrounded, and the step that stops
// a row.
#include "calc/unit_conversion.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace zc {
namespace {

struct ConversionCase {
    const char* why;
    UnitConversion (*convert)(Real);
    double v;
    double first;
    double second;
};

class UnitConversions : public testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversions, GiveBothResultsUnrounded) {
    const ConversionCase& c = GetParam();
    const UnitConversion r = c.convert(c.v);
    ASSERT_EQ(r.stoppedAt, ConversionStep::Done);
    EXPECT_DOUBLE_EQ(r.first.value(), c.first);
    EXPECT_DOUBLE_EQ(r.second.value(), c.second);
}

INSTANTIATE_TEST_SUITE_P(Table, UnitConversions,
                         testing::Values(ConversionCase{"inch 1", ConvertInch, 1, 64, 25.4},
                                         ConversionCase{"inch minus 1", ConvertInch, -1, -64, -25.4},
                                         ConversionCase{"inch 0", ConvertInch, 0, 0, 0},
                                         ConversionCase{"Ldu 10", ConvertLdu, 10, 0.15625, 3.96875},
                                         ConversionCase{"Ldu 64", ConvertLdu, 64, 1, 25.4},
                                         ConversionCase{"mm 1", ConvertMm, 1, 2.5196850393700787, 0.03937007874015748},
                                         ConversionCase{"mm 25.4", ConvertMm, 25.4, 64, 1},
                                         // The largest value whose 64-fold stays a double.
                                         ConversionCase{"inch near the largest", ConvertInch, 2.8e306, 1.792e308,
                                                        7.112e307},
                                         ConversionCase{"Ldu of the largest double", ConvertLdu, 1.7976931348623157e308,
                                                        2.8088955232223683e306, 7.134594628984815e307},
                                         ConversionCase{"underflow is no failure", ConvertLdu, 5e-324, 0, 0}),
                         test::ByWhy());

struct StopCase {
    const char* why;
    UnitConversion (*convert)(Real);
    double v;
    ConversionStep stoppedAt;
};

class ConversionStops : public testing::TestWithParam<StopCase> {};

// The second result is never larger than the first in the inch and mm rows, and the Ldu row only
// divides first: only a first result can overflow.
TEST_P(ConversionStops, AtTheFirstResultThatOverflows) {
    EXPECT_EQ(GetParam().convert(GetParam().v).stoppedAt, GetParam().stoppedAt);
}

INSTANTIATE_TEST_SUITE_P(Table, ConversionStops,
                         testing::Values(StopCase{"inch 1e307 as Ldu", ConvertInch, 1e307, ConversionStep::FirstResult},
                                         StopCase{"inch minus 1e307 as Ldu", ConvertInch, -1e307,
                                                  ConversionStep::FirstResult},
                                         StopCase{"mm 1e307 as Ldu", ConvertMm, 1e307, ConversionStep::FirstResult}),
                         test::ByWhy());

}  // namespace
}  // namespace zc
