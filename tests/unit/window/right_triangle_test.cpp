// The right-triangle solver on a loaded window: every pair of known quantities in both input
// orders, and the rounding digits read afresh for every result.
#include "calc/right_triangle.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "testing/memory_platform.h"
#include "window/form1.h"

namespace zc {
namespace {

const char* const kNames[] = {"a", "b", "c", "A", "B"};

// The 30-60-90 triangle with hypotenuse 2: the given texts, and the five results at 3 digits.
const std::array<std::string, 5> kGiven = {"1", "1.73205080756888", "2", "30", "60"};
const std::array<std::string, 5> kSolved = {"1", "1.732", "2", "30", "60"};

struct Choice {
    int first;   // the quantity of input 1
    int second;  // the quantity of input 2
    friend std::ostream& operator<<(std::ostream& out, const Choice& c) {
        return out << "input 1 " << kNames[c.first] << ", input 2 " << kNames[c.second];
    }
};

// Every pair the option rules allow: two different quantities, not both angles.
std::vector<Choice> AllowedChoices() {
    std::vector<Choice> choices;
    for (int first = 0; first < 5; ++first)
        for (int second = 0; second < 5; ++second)
            if (first != second && !(first >= 3 && second >= 3)) choices.push_back({first, second});
    return choices;
}

class LoadedForm : public testing::Test {
protected:
    void SetUp() override { form.Load(); }

    // Selected by code, which raises the options' Click like a person's choice.
    void Choose(int first, int second) {
        form.Find1(first).SetValue(true);
        form.Find2(second).SetValue(true);
    }

    void Calculate(const std::string& input1, const std::string& input2) {
        form.BTtrig(0).SetText(input1);
        form.BTtrig(1).SetText(input2);
        form.LabelMessage.SetCaption("");
        platform.beeps = 0;
        form.CalculateButton.Click();
    }

    MemoryPlatform platform;
    Form1 form{platform};
};

class EveryKnownPair : public LoadedForm, public testing::WithParamInterface<Choice> {};

TEST_P(EveryKnownPair, SolvesTheTriangleAndKeepsTheGivenTextsUnrounded) {
    const Choice c = GetParam();
    Choose(c.first, c.second);
    Calculate(kGiven[c.first], kGiven[c.second]);
    EXPECT_EQ(form.LabelMessage.Caption(), "");
    EXPECT_EQ(platform.beeps, 0);
    for (int k = 0; k < 5; ++k) {
        const bool given = k == c.first || k == c.second;
        EXPECT_EQ(form.BTtrig(k + 2).Text(), given ? kGiven[k] : kSolved[k]) << "result " << kNames[k];
    }
}

// Each pair named as it prints: "input 1 a, input 2 B".
std::string ChoiceName(const testing::TestParamInfo<Choice>& info) {
    std::ostringstream text;
    text << info.param;
    return test::CaseName(text.str());
}

INSTANTIATE_TEST_SUITE_P(Table, EveryKnownPair, testing::ValuesIn(AllowedChoices()), ChoiceName);

TEST_F(LoadedForm, ReadsTheRoundingDigitsAfreshForEveryResult) {
    // a = 1, B = 30 writes b, then c, then A; the digits change to 1 as soon as b is shown.
    Choose(0, 4);
    form.BTtrig(3).Change = [this] {
        if (form.BTtrig(3).Text() != "0") form.RoundTo.SetText("1");
    };
    Calculate("1", "30");
    EXPECT_EQ(form.BTtrig(3).Text(), "0.577");
    EXPECT_EQ(form.BTtrig(4).Text(), "1.2");
    EXPECT_EQ(form.BTtrig(5).Text(), "60");
    EXPECT_EQ(form.LabelMessage.Caption(), "");
}

TEST_F(LoadedForm, AResultWrittenBeforeAFailingStepStays) {
    // a = 1, B = 30: b is shown, then the digits stop being a number and c fails.
    Choose(0, 4);
    form.BTtrig(3).Change = [this] {
        if (form.BTtrig(3).Text() != "0") form.RoundTo.SetText("x");
    };
    Calculate("1", "30");
    EXPECT_EQ(form.BTtrig(3).Text(), "0.577");
    EXPECT_EQ(form.BTtrig(4).Text(), "0");
    EXPECT_EQ(form.BTtrig(5).Text(), "0");
    EXPECT_EQ(form.LabelMessage.Caption(), "Triangle Calculation Error");
    EXPECT_EQ(form.ErrorMessage, "Unknown Error!");
    EXPECT_EQ(platform.beeps, 1);
}

TEST_F(LoadedForm, AnExplicitCheckLeavesThePendingTextAsItWas) {
    Choose(2, 0);
    Calculate("5", "5");
    EXPECT_EQ(form.LabelMessage.Caption(), "Error a >= c");
    EXPECT_EQ(form.ErrorMessage, "Triangle Calculation Error");
    EXPECT_EQ(platform.beeps, 1);
}

}  // namespace
}  // namespace zc
