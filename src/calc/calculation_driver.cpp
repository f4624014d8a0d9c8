/*
 * Runs a Calculate click: the fields of each visible frame are first rewritten in normal number
 * form, then the solver of that frame runs. Before each field is read, the message to show if it
 * fails is stored in the form's ErrorMessage, so the single catch at the end needs no knowledge of
 * where the failure arose. The form's Counter serves as the loop index and supplies the number
 * named in that message.
 */
#include "calc/calculation_driver.h"

#include "calc/right_triangle.h"
#include "calc/triangle_line.h"
#include "calc/triangle_line_view.h"
#include "calc/two_line.h"
#include "controls/translated.h"
#include "numeric/number_failure.h"
#include "numeric/number_text.h"
#include "texts/message_texts.h"

namespace zc {

using namespace message_texts;

namespace {

// A field rewritten in normal number form: its text read as a number and written back.
void Normalise(Form1Model& f, TextBox& field) { field.SetText(f.num.DoubleToText(f.num.TextToDouble(field.Text()))); }

// Points 1..count of one page, x, y, z of each in turn, each with its own pending text.
void NormalisePoints(Form1Model& f, ControlArray<TextBox>& xs, ControlArray<TextBox>& ys, ControlArray<TextBox>& zs,
                     int count) {
    ControlArray<TextBox>* columns[] = {&xs, &ys, &zs};
    const char* const axes[] = {"X", "Y", "Z"};
    for (f.Counter = 1; f.Counter <= count; ++f.Counter) {
        for (int a = 0; a < 3; ++a) {
            // Must be set before the field is read: a failure at Counter 2 with a = 1 then names
            // point 2 and axis Y.
            f.ErrorMessage = Translated(f.platform(), kErrorInPoint, {IntegerToText(f.Counter), axes[a]});
            Normalise(f, (*columns[a])(f.Counter));
        }
    }
}

void RunCalculation(Form1Model& f) {
    if (f.Frame0.Visible()) SolveRightTriangle(f);
    if (f.Frame1.Visible()) SolveTriangleLine(f);
    if (f.Frame2.Visible()) SolveTwoLine(f);
}

}  // namespace

void CalculateButton_Click(Form1Model& f) {
    f.LabelMessage.SetCaption("");
    try {
        if (f.Frame0.Visible()) {
            for (f.Counter = 0; f.Counter <= 1; ++f.Counter) {
                // The fields count from 0 but the message from 1, so BTtrig(0) is reported as 1.
                f.ErrorMessage =
                    Translated(f.platform(), kErrorInGiven, {IntegerToText(static_cast<std::int16_t>(f.Counter + 1))});
                Normalise(f, f.BTtrig(f.Counter));
            }
        }
        if (f.Frame1.Visible()) NormalisePoints(f, f.PointX, f.PointY, f.PointZ, 5);
        // Drops the message of the last field read, so a later failure is not blamed on it.
        f.ErrorMessage = Translated(f.platform(), kUnknownError);
        if (f.Frame2.Visible()) NormalisePoints(f, f.LPointX, f.LPointY, f.LPointZ, 4);
        f.ErrorMessage = Translated(f.platform(), kUnknownError);
        RunCalculation(f);
    } catch (const NumberFailure&) {
        // Fields rewritten before the failure keep their new text; the remaining ones and the
        // solvers are skipped.
        ShowError(f);
    }
}

void ShowError(Form1Model& f) {
    f.LabelMessage.SetCaption(f.ErrorMessage);
    f.platform().Beep();
    // Replaces the message just shown, so it cannot reappear for an unrelated failure.
    f.ErrorMessage = Translated(f.platform(), kUnknownErrorAfter);
}

// Takes an untranslated message and leaves the pending ErrorMessage alone, unlike ShowError, which
// shows the stored, already translated one.
void ExplicitFailure(Form1Model& f, const Text& message) {
    f.LabelMessage.SetCaption(Translated(f.platform(), message));
    f.platform().Beep();
}

}  // namespace zc
