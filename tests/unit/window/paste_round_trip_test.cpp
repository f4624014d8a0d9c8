// Every number the main window puts on the clipboard comes back as the same number when it is
// pasted into a number field, under "." and under "," as decimal symbol (the first start in a
// "." and a "," locale), for ordinary, negative, very small and very large values.
#include <cfloat>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "case_name.h"
#include "controls/user_input.h"
#include "form1_session.h"

namespace zc {
namespace {

using testing_support::Form1Session;

OptionButton& PageOf(Form1& f, const std::string& name) {
    if (name == "BTtrig") return f.Option0;
    if (name.rfind("Point", 0) == 0) return f.Option1;
    if (name.rfind("LPoint", 0) == 0) return f.Option2;
    return f.Option3;
}

TextBox& Field(Form1& f, const std::string& name, int index) { return static_cast<TextBox&>(*f.Find(name, index)); }

// A way the window copies a number the program wrote: a result or converter row copied by its
// double-click, a number typed into CopyText, a number cut from a field.
struct Copy {
    std::string field;
    int index;
    enum { DblClick, TypedIntoCopyText, Cut } how;
};

const std::vector<Copy> kCopies = {
    {"LPointX", 5, Copy::DblClick},   {"LPointY", 5, Copy::DblClick},   {"PointX", 6, Copy::DblClick},
    {"PointY", 6, Copy::DblClick},    {"PointZ", 6, Copy::DblClick},    {"LduMmInch", 1, Copy::DblClick},
    {"LduMmInch", 2, Copy::DblClick}, {"LduMmInch", 3, Copy::DblClick}, {"LduMmInch", 4, Copy::DblClick},
    {"LduMmInch", 5, Copy::DblClick}, {"LduMmInch", 6, Copy::DblClick}, {"LduMmInch", 7, Copy::DblClick},
    {"LduMmInch", 8, Copy::DblClick}, {"LduMmInch", 9, Copy::DblClick}, {"CopyText", -1, Copy::TypedIntoCopyText},
    {"BTtrig", 1, Copy::Cut},
};

// The fields pasted into: no length limit, the converter's 12 characters, a point field's 10.
const std::vector<std::pair<std::string, int>> kTargets = {{"BTtrig", 0}, {"LduMmInch", 4}, {"PointX", 1}};

void CopyNumber(Form1& f, const Copy& copy, const std::string& text) {
    if (copy.how == Copy::TypedIntoCopyText) {
        f.CopyText.SetText("");
        PersonTypeText(f.CopyText, text);
        return;
    }
    PersonClick(PageOf(f, copy.field));
    TextBox& source = Field(f, copy.field, copy.index);
    source.SetText(text);
    if (copy.how == Copy::DblClick) {
        PersonDblClick(source);
    } else {
        PersonFocus(source);
        source.SetSelStart(0);
        source.SetSelLength(source.Length());
        PersonCut(source);
    }
}

struct RoundTripCase {
    const char* why;
    NumberLocale locale;
    double value;
};

class PasteRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(PasteRoundTrip, EveryCopyPastesBackAsTheSameNumber) {
    const RoundTripCase& c = GetParam();
    Form1Session s;
    s.platform.locale = c.locale;
    Form1& f = s.Start();
    ASSERT_EQ(f.DecimalSymbol.Text(), c.locale.decimal);
    // Written as every result is written.
    const std::string text = f.num.DoubleToText(c.value);
    const double number = f.num.TextToDouble(text);
    for (const Copy& copy : kCopies) {
        SCOPED_TRACE(copy.field + "(" + std::to_string(copy.index) + ") " + text);
        CopyNumber(f, copy, text);
        ASSERT_EQ(s.platform.clipboard, text);
        for (const auto& [name, index] : kTargets) {
            SCOPED_TRACE("into " + name + "(" + std::to_string(index) + ")");
            PersonClick(PageOf(f, name));
            TextBox& target = Field(f, name, index);
            target.SetText("7");
            s.platform.beeps = 0;
            PersonFocus(target);
            target.SetSelStart(0);
            target.SetSelLength(target.Length());
            PersonPaste(target, s.platform.clipboard);
            if (target.MaxLength() == 0 || static_cast<int>(text.size()) <= target.MaxLength()) {
                EXPECT_EQ(f.num.TextToDouble(target.Text()), number);
                EXPECT_EQ(s.platform.beeps, 0);
            } else {
                // Too long for the field: never cut to another number.
                EXPECT_EQ(target.Text(), "7");
                EXPECT_EQ(s.platform.beeps, 1);
            }
        }
    }
}

const NumberLocale kPoint{".", ","};
const NumberLocale kComma{",", "."};

const std::vector<RoundTripCase> kRoundTripCases = {
    {"point ordinary", kPoint, 92.679},
    {"point negative", kPoint, -1234.5678},
    {"point fifteen digits", kPoint, 1.0 / 3.0},
    {"point very small", kPoint, 1.5e-20},
    {"point very small negative", kPoint, -2.5e-300},
    {"point very large", kPoint, 1e15},
    {"point largest", kPoint, -DBL_MAX},
    {"comma ordinary", kComma, 92.679},
    {"comma negative", kComma, -1234.5678},
    {"comma fifteen digits", kComma, 2.0 / 3.0},
    {"comma very small", kComma, 1.5e-20},
    {"comma very large negative", kComma, -2.5e300},
    {"comma largest", kComma, DBL_MAX},
};

INSTANTIATE_TEST_SUITE_P(Copies, PasteRoundTrip, ::testing::ValuesIn(kRoundTripCases), test::ByWhy());

}  // namespace
}  // namespace zc
