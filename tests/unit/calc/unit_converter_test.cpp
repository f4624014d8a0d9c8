// The unit converter's rows, each run as the window runs it on a change of the row's input: the
// digits read afresh for each result, a row failing half-way, and the members that are not inputs.
#include "calc/unit_converter.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "case_name.h"
#include "testing/memory_platform.h"

namespace zc {
namespace {

struct RowCase {
    const char* why;
    int input;
    std::string value;
    std::string errorText;
    std::string firstAtThree;  // the first result with 3 digits
    std::string secondAtOne;   // the second result once the digits have become 1
    friend std::ostream& operator<<(std::ostream& out, const RowCase& c) {
        return out << "LduMmInch(" << c.input << ") = " << c.value;
    }
};

class ConverterRow : public testing::TestWithParam<RowCase> {
protected:
    // The first result's write changes the digits before the second result is worked.
    void OnFirstResult(const std::string& digits) {
        TextBox& first = form.LduMmInch(GetParam().input + 1);
        first.Change = [this, digits] { form.RoundTo.SetText(digits); };
    }

    // The input written, then its Change as the window wires it.
    void Convert(const RowCase& c) {
        form.LduMmInch(c.input).SetText(c.value);
        LduMmInch_Change(form, c.input);
    }

    MemoryPlatform platform;
    Form1Model form{platform};
};

TEST_P(ConverterRow, ReadsTheDigitsAfreshForTheSecondResult) {
    const RowCase& c = GetParam();
    OnFirstResult("1");
    Convert(c);
    EXPECT_EQ(form.LduMmInch(c.input + 1).Text(), c.firstAtThree);
    EXPECT_EQ(form.LduMmInch(c.input + 2).Text(), c.secondAtOne);
    EXPECT_EQ(form.LabelMessage.Caption(), "");
    EXPECT_EQ(platform.beeps, 0);
}

TEST_P(ConverterRow, AFailingSecondResultKeepsTheFirst) {
    const RowCase& c = GetParam();
    form.LduMmInch(c.input + 2).SetText("7");  // the result a run before showed
    OnFirstResult("x");
    Convert(c);
    EXPECT_EQ(form.LduMmInch(c.input + 1).Text(), c.firstAtThree);
    EXPECT_EQ(form.LduMmInch(c.input + 2).Text(), "7");
    EXPECT_EQ(form.LabelMessage.Caption(), c.errorText);
    EXPECT_EQ(form.ErrorMessage, "Unknown Error!");
    EXPECT_EQ(platform.beeps, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ConverterRow,
                         testing::Values(RowCase{"the inch row", 1, "1.5", "Error in Inch", "96", "38.1"},
                                         RowCase{"the Ldu row", 4, "10", "Error in Ldu", "0.156", "4"},
                                         RowCase{"the mm row", 7, "10", "Error in mm", "25.197", "0.4"}),
                         test::ByWhy());

TEST(ConverterMembers, OnlyTheThreeInputsStartAConversion) {
    MemoryPlatform platform;
    Form1Model form{platform};
    for (int i = 1; i <= 9; ++i) form.LduMmInch(i).SetText("x");
    form.ErrorMessage = "pending";
    platform.beeps = 0;
    for (int index : {-1, 0, 2, 3, 5, 6, 8, 9, 10}) LduMmInch_Change(form, index);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(form.LduMmInch(i).Text(), "x") << "LduMmInch(" << i << ")";
    EXPECT_EQ(form.ErrorMessage, "pending");
    EXPECT_EQ(platform.beeps, 0);
}

}  // namespace
}  // namespace zc
