#include "calc/unit_converter.h"

#include "calc/calculation_driver.h"
#include "form1_model/rounding_digits.h"
#include "numeric/math_helpers.h"
#include "numeric/number_failure.h"
#include "numeric/number_text.h"

namespace zc {

namespace {

// 64 LDU and 25.4 mm to the inch.
constexpr double kLduPerInch = 64.0;
constexpr double kMmPerInch = 25.4;

using Conversion = Real (*)(Real);

// One row: its input member, its pending text, and its two results in the order written.
struct Row {
    int input;
    const char* errorText;
    Conversion first;
    Conversion second;
};

const Row kRows[] = {
    {1, "Error in Inch", [](Real v) { return v * kLduPerInch; }, [](Real v) { return v * kMmPerInch; }},
    {4, "Error in Ldu", [](Real v) { return v / kLduPerInch; }, [](Real v) { return v / kLduPerInch * kMmPerInch; }},
    {7, "Error in mm", [](Real v) { return v * kLduPerInch / kMmPerInch; }, [](Real v) { return v / kMmPerInch; }},
};

// One result of the row; the rounding digits are read before the input text.
void Convert(Form1Model& f, const Row& row, Conversion conversion, TextBox& result) {
    const std::int16_t digits = DigitsIn(f.num, f.RoundTo);
    const Real v = f.num.TextToDouble(f.LduMmInch(row.input).Text());
    result.SetText(f.num.DoubleToText(Round(conversion(v), digits).value()));
}

void WorkRow(Form1Model& f, const Row& row) {
    f.ErrorMessage = row.errorText;
    TextBox& first = f.LduMmInch(row.input + 1);
    TextBox& second = f.LduMmInch(row.input + 2);
    if (f.LduMmInch(row.input).Text().empty()) {
        first.SetText(IntegerToText(0));
        second.SetText(IntegerToText(0));
        return;
    }
    Convert(f, row, row.first, first);
    Convert(f, row, row.second, second);
}

}  // namespace

// Runs for the person's typing and for every write by code alike; the writes of the results
// come back here with their own index and do nothing.
void LduMmInch_Change(Form1Model& f, int Index) {
    for (const Row& row : kRows) {
        if (row.input != Index) continue;
        try {
            WorkRow(f, row);
        } catch (const NumberFailure&) {
            // The message stays after the input is mended: the converter never clears it.
            ShowError(f);
        }
    }
}

}  // namespace zc
