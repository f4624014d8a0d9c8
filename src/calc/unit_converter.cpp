#include "calc/unit_converter.h"

#include "calc/calculation_driver.h"
#include "calc/unit_conversion.h"
#include "controls/translated.h"
#include "form1_model/rounding_digits.h"
#include "numeric/math_helpers.h"
#include "numeric/number_failure.h"
#include "numeric/number_text.h"
#include "texts/message_texts.h"

namespace zc {

namespace {

// One row: its input member, its pending text, and its conversion.
struct Row {
    int input;
    Text errorText;
    UnitConversion (*convert)(Real);
};

const Row kRows[] = {
    {1, message_texts::kErrorInInch, ConvertInch},
    {4, message_texts::kErrorInLdu, ConvertLdu},
    {7, message_texts::kErrorInMm, ConvertMm},
};

void WorkRow(Form1Model& f, const Row& row) {
    f.ErrorMessage = Translated(f.platform(), row.errorText);
    const TextBox& input = f.LduMmInch(row.input);
    TextBox& first = f.LduMmInch(row.input + 1);
    TextBox& second = f.LduMmInch(row.input + 2);
    if (input.Text().empty()) {
        first.SetText(IntegerToText(0));
        second.SetText(IntegerToText(0));
        return;
    }
    // The rounding digits are read before the input text, and afresh for the second result.
    const std::int16_t digits = DigitsIn(f.num, f.RoundTo);
    const UnitConversion c = row.convert(f.num.TextToDouble(input.Text()));
    FailUnlessPassed(c, ConversionStep::FirstResult);
    first.SetText(f.num.DoubleToText(Round(c.first, digits).value()));
    FailUnlessPassed(c, ConversionStep::SecondResult);
    second.SetText(f.RoundedText(c.second));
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
