// Every text the program puts on the clipboard for a point list pastes back into one as the same
// numbers, with "." and with "," as the decimal symbol (a decimal-comma desktop starts with ","):
// the intersection's C button and its text, a number field's copy, and the entry dialog's own C
// button; ordinary, negative, very small and very large numbers.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "controls/user_input.h"
#include "form1_session.h"

namespace zc {
namespace {

using testing_support::Form1Session;

template <class C = TextBox>
C& Named(const Window& w, const std::string& name) {
    return static_cast<C&>(*w.Find(name));
}

Window& OpenForm2(Form1& f) {
    PersonClick(f.Option1);
    PersonDblClick(f.PointX(1));
    return *f.OpenDialog("Form2");
}

// The triangle in the plane z = -2.5 and a line through it at x = -1.25, y = -3.5, written as
// a paste leaves them.
void CopyNegativeIntersection(Form1& f) {
    PersonClick(f.Option1);
    const double points[5][3] = {{-10, -10, -2.5}, {10, -10, -2.5}, {0, 10, -2.5}, {-1.25, -3.5, 0}, {-1.25, -3.5, -5}};
    for (int k = 1; k <= 5; ++k) {
        f.PointX(k).SetText(f.num.DoubleToText(points[k - 1][0]));
        f.PointY(k).SetText(f.num.DoubleToText(points[k - 1][1]));
        f.PointZ(k).SetText(f.num.DoubleToText(points[k - 1][2]));
    }
    PersonClick(f.CalculateButton);
    PersonClick(f.CopyButton1);
}

// A converter input in exponent form, as a pasted number leaves it; copied itself or by a result.
void ConvertInches(Form1& f, double inches) {
    PersonClick(f.Option3);
    f.LduMmInch(1).SetText(f.num.DoubleToText(inches));
}

struct CopyCase {
    const char* why;
    void (*copy)(Form1& f);
    friend std::ostream& operator<<(std::ostream& out, const CopyCase& c) { return out << c.why; }
};

const CopyCase kCopies[] = {
    {"the intersection's C button",
     [](Form1& f) {
         PersonClick(f.Option1);
         PersonClick(f.CopyButton1);
     }},
    {"a double-click on the intersection text",
     [](Form1& f) {
         PersonClick(f.Option1);
         PersonDblClick(f.PointX(0));
     }},
    {"a negative intersection", CopyNegativeIntersection},
    {"a very small converter input",
     [](Form1& f) {
         ConvertInches(f, 1.5e-7);
         PersonDblClick(f.LduMmInch(1));
     }},
    {"a very large converter result",
     [](Form1& f) {
         ConvertInches(f, -2e15);
         PersonDblClick(f.LduMmInch(2));
     }},
    {"the entry dialog's C button",
     [](Form1& f) {
         Window& form2 = OpenForm2(f);
         PersonTypeText(Named(form2, "Text1"),
                        f.num.DoubleToText(1.5e-7) + " " + f.num.DoubleToText(-2e15) + " " + f.num.DoubleToText(-0.5));
         PersonClick(Named<CommandButton>(form2, "CopyButton1"));
         PersonClick(Named<CommandButton>(form2, "CancelButton"));
     }},
};

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

class ListRoundTrip : public testing::TestWithParam<CopyCase> {};

// Pasted with P into the polygon list and with Ctrl+V into the line list, then OK: points 1 and
// 4 take the copied numbers, each written back as the very text that was copied.
TEST_P(ListRoundTrip, PastesBackAsTheSameNumbers) {
    for (const NumberLocale& locale : {NumberLocale{".", ","}, NumberLocale{",", "."}}) {
        SCOPED_TRACE("decimal " + locale.decimal);
        Form1Session s;
        s.platform.locale = locale;
        Form1& f = s.Start();
        ASSERT_EQ(f.DecimalSymbol.Text(), locale.decimal);
        GetParam().copy(f);
        const std::string copied = s.platform.clipboard;
        const std::vector<std::string> words = Words(copied);
        ASSERT_FALSE(words.empty()) << '"' << copied << '"';
        ASSERT_LE(words.size(), 3U) << '"' << copied << '"';
        SCOPED_TRACE("copied \"" + copied + "\"");
        for (const std::string& word : words) EXPECT_NE(word, "0");

        Window& form2 = OpenForm2(f);
        PersonClick(Named<CommandButton>(form2, "PasteButton1"));
        PersonPaste(Named(form2, "Text2"), s.platform.clipboard);
        PersonClick(Named<CommandButton>(form2, "OKButton"));
        ASSERT_EQ(f.OpenDialog("Form2"), nullptr);
        for (int point : {1, 4}) {
            const TextBox* fields[] = {&f.PointX(point), &f.PointY(point), &f.PointZ(point)};
            for (std::size_t k = 0; k < words.size(); ++k)
                EXPECT_EQ(fields[k]->Text(), words[k]) << "point " << point << ", number " << k + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, ListRoundTrip, testing::ValuesIn(kCopies), test::ByWhy());

}  // namespace
}  // namespace zc
