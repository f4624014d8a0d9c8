// The shared math helpers: each step checked, in the written order.
#include "numeric/math_helpers.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "numeric/number_failure.h"
#include "numeric/number_text.h"

namespace zc {
namespace {

const double kPi = MakePi().value();

TEST(MakePi, IsFourTimesTheArcTangentOfOne) {
    EXPECT_EQ(kPi, 4.0 * std::atan(1.0));
    EXPECT_EQ(kPi, 3.141592653589793);
}

// ---- Round ----

struct RoundCase {
    double in;
    std::int16_t digits;
    double expected;
    const char* shown;
    const char* why;
    friend std::ostream& operator<<(std::ostream& out, const RoundCase& c) {
        return out << "Round(" << c.in << ", " << c.digits << ") -> " << c.shown;
    }
};

class RoundTable : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundTable, RoundsHalvesUpward) {
    const RoundCase& row = GetParam();
    const double rounded = Round(row.in, row.digits).value();
    EXPECT_EQ(rounded, row.expected);
    EXPECT_EQ(NumberText().DoubleToText(rounded), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, RoundTable,
                         testing::Values(RoundCase{2.5, 0, 3.0, "3", "2.5 up to 3"},
                                         RoundCase{-2.5, 0, -2.0, "-2", "minus 2.5 up to minus 2"},
                                         RoundCase{0.5, 0, 1.0, "1", "0.5 up to 1"},
                                         RoundCase{1.5, 0, 2.0, "2", "1.5 up to 2"},
                                         RoundCase{-0.125, 2, -0.12, "-0.12", "minus 0.125 up to minus 0.12"},
                                         RoundCase{0.125, 2, 0.13, "0.13", "0.125 up to 0.13"},
                                         // The doubles nearest to these inputs lie just below the half.
                                         RoundCase{1.2345, 3, 1.234, "1.234", "1.2345 just below the half"},
                                         RoundCase{1.005, 2, 1.0, "1", "1.005 just below the half"},
                                         RoundCase{-0.0006, 3, -0.001, "-0.001", "minus 0.0006 to minus 0.001"},
                                         RoundCase{-0.0004, 3, 0.0, "0", "minus 0.0004 to 0"},
                                         RoundCase{59.99999999999999, 3, 60.0, "60", "noise below 60"},
                                         RoundCase{1.7320508, 3, 1.732, "1.732", "the root of 3"},
                                         RoundCase{2.0000000000000004, 3, 2.0, "2", "noise above 2"},
                                         RoundCase{0.00004, 5, 0.00004, "4E-05", "five digits keep 0.00004"},
                                         // Negative digit counts round to tens, hundreds and so on.
                                         RoundCase{1250.0, -2, 1300.0, "1300", "1250 to hundreds"},
                                         RoundCase{1249.0, -2, 1200.0, "1200", "1249 to hundreds"},
                                         // Large values pass when ten to the digits times the value fits.
                                         RoundCase{1e300, 0, 1e300, "1E+300", "1E300 to whole numbers"},
                                         RoundCase{1.0, 308, 1.0, "1", "1 to 308 digits"}),
                         test::ByWhy());

TEST(Round, FailsWhenAStepOverflows) {
    const std::vector<std::pair<double, std::int16_t>> rows = {
        {1e306, 5},    // ten to the fifth times the value
        {DBL_MAX, 1},  // likewise
        {1.0, 309},    // ten to the digits itself
        {1.0, -309},   // ten to minus the digits
        {1.0, 32767}, {1.0, -32768},
    };
    for (const auto& [in, digits] : rows) {
        EXPECT_THROW(Round(in, digits), NumberFailure) << in << ", " << digits;
    }
}

// Ten to the digits is the nearest double, though std::pow misses it for 23 digits; with
// std::pow's power these would come out one unit lower.
TEST(Round, UsesTheNearestPowerOfTen) {
    EXPECT_EQ(Round(8.9453193644654525e-11, 23).value(), 8.945319364465e-11);
    EXPECT_EQ(Round(4.7459380568556354e-18, 23).value(), 4.74594e-18);
}

// Fifteen digits hide the noise of the rounded double: a result shows at most its decimals.
TEST(Round, ResultsShowAtMostTheirDecimals) {
    const NumberText text;
    // Decimals the text shows, counting an exponent form too ("1E-05" shows five).
    const auto decimals = [](const std::string& shown) {
        const std::size_t point = shown.find('.');
        const std::size_t exponent = shown.find('E');
        const std::size_t mantissaEnd = exponent == std::string::npos ? shown.size() : exponent;
        long count = point == std::string::npos ? 0 : static_cast<long>(mantissaEnd - point - 1);
        if (exponent != std::string::npos) count -= std::stol(shown.substr(exponent + 1));
        return count;
    };
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> magnitude(-6, 8);
    for (int i = 0; i < 20000; ++i) {
        const double in = mantissa(random) * std::pow(10.0, magnitude(random));
        for (std::int16_t digits = 0; digits <= 5; ++digits) {
            const std::string shown = text.DoubleToText(Round(in, digits).value());
            EXPECT_LE(decimals(shown), digits) << in << " to " << digits << ": " << shown;
        }
    }
}

// ---- ArcSin and ArcCos ----

struct AngleCase {
    const char* why;
    Real (*function)(Real);
    double x;
    double expected;
    friend std::ostream& operator<<(std::ostream& out, const AngleCase& c) { return out << c.why; }
};

class ArcTable : public testing::TestWithParam<AngleCase> {};

TEST_P(ArcTable, GivesTheAngleToTheLastDigit) {
    const AngleCase& row = GetParam();
    EXPECT_DOUBLE_EQ(row.function(row.x).value(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ArcTable,
                         testing::Values(AngleCase{"ArcSin of 0.5", ArcSin, 0.5, kPi / 6.0},
                                         AngleCase{"ArcSin of minus 0.5", ArcSin, -0.5, -kPi / 6.0},
                                         AngleCase{"ArcSin of 0", ArcSin, 0.0, 0.0},
                                         AngleCase{"ArcSin of the root of one half", ArcSin, std::sqrt(0.5), kPi / 4.0},
                                         AngleCase{"ArcCos of 0.5", ArcCos, 0.5, kPi / 3.0},
                                         AngleCase{"ArcCos of minus 0.5", ArcCos, -0.5, 2.0 * kPi / 3.0},
                                         AngleCase{"ArcCos of 0", ArcCos, 0.0, std::atan(1.0) * 2.0},
                                         AngleCase{"ArcCos of 1", ArcCos, 1.0, 0.0}),
                         test::ByWhy());

TEST(ArcSinArcCos, AreExactWhereTheyMustBe) {
    EXPECT_EQ(ArcSin(0.0).value(), 0.0);
    EXPECT_EQ(ArcCos(0.0).value(), std::atan(1.0) * 2.0);
    EXPECT_EQ(ArcCos(1.0).value(), 0.0);
}

TEST(ArcSinArcCos, FailOnTheDivisionOrTheSquareRoot) {
    // Division by a zero root at plus and minus one; a negative root beyond; an overflowing square.
    for (double x : {1.0, -1.0, 1.5, -1.5, 1.0000000000000002, 1e200}) {
        EXPECT_THROW(ArcSin(x), NumberFailure) << "ArcSin " << x;
    }
    for (double x : {-1.0, 1.5, -1.5, 1.0000000000000002, 1e200}) {
        EXPECT_THROW(ArcCos(x), NumberFailure) << "ArcCos " << x;
    }
}

// ---- Degrees and Radians ----

TEST(DegreesRadians, ConvertWithPi) {
    EXPECT_EQ(Degrees(kPi, kPi).value(), 180.0);
    EXPECT_EQ(Radians(180.0, kPi).value(), kPi);
    EXPECT_EQ(Radians(90.0, kPi).value(), kPi / 2.0);
    EXPECT_EQ(Radians(-45.0, kPi).value(), -kPi / 4.0);
}

// Degrees multiplies first and Radians divides first: only that order overflows (or not) here.
TEST(DegreesRadians, KeepTheirOrderOfSteps) {
    EXPECT_THROW(Degrees(DBL_MAX / 100.0, kPi), NumberFailure);
    EXPECT_EQ(Radians(DBL_MAX, kPi).value(), DBL_MAX / 180.0 * kPi);
    EXPECT_THROW(Degrees(1.0, 0.0), NumberFailure);
}

// ---- Max5 and Min5 ----

struct FiveCase {
    double v[5];
    double largest;
    double smallest;
    const char* why;
};

class FiveTable : public testing::TestWithParam<FiveCase> {};

TEST_P(FiveTable, PicksTheLargestAndSmallest) {
    const FiveCase& row = GetParam();
    EXPECT_EQ(Max5(row.v[0], row.v[1], row.v[2], row.v[3], row.v[4]).value(), row.largest);
    EXPECT_EQ(Min5(row.v[0], row.v[1], row.v[2], row.v[3], row.v[4]).value(), row.smallest);
}

INSTANTIATE_TEST_SUITE_P(Table, FiveTable,
                         testing::Values(FiveCase{{3, 7, 7, -1, 2}, 7, -1, "a repeated largest"},
                                         FiveCase{{9, 1, 2, 3, 4}, 9, 1, "the largest first"},
                                         FiveCase{{1, 2, 3, 4, 9}, 9, 1, "the largest last"},
                                         FiveCase{{0, 0, 0, 0, 0}, 0, 0, "all equal"},
                                         FiveCase{{-5, -4, -3, -2, -6}, -2, -6, "all negative"}),
                         test::ByWhy());

// Of equal values the earlier one stays: visible with the two zeros.
TEST(Max5Min5, KeepTheEarlierOfEqualValues) {
    EXPECT_FALSE(std::signbit(Max5(0.0, -0.0, -0.0, -1.0, -0.0).value()));
    EXPECT_TRUE(std::signbit(Max5(-0.0, 0.0, 0.0, -1.0, 0.0).value()));
    EXPECT_FALSE(std::signbit(Min5(0.0, -0.0, -0.0, 1.0, -0.0).value()));
    EXPECT_TRUE(std::signbit(Min5(-0.0, 0.0, 0.0, 1.0, 0.0).value()));
}

}  // namespace
}  // namespace zc
