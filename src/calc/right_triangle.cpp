#include "calc/right_triangle.h"

#include "calc/calculation_driver.h"
#include "calc/right_triangle_solver.h"
#include "controls/translated.h"
#include "numeric/number_text.h"
#include "texts/message_texts.h"

namespace zc {

namespace {

// One group's choice enables every quantity of the other group except itself and, for an
// angle, the other angle: the two groups then always name a pair the solver has a case for.
void EnableCompatible(ControlArray<OptionButton>& other, int Index) {
    for (int k = kSideA; k <= kAngleB; ++k) other(k).SetEnabled(k != Index);
    if (Index == kAngleA) other(kAngleB).SetEnabled(false);
    if (Index == kAngleB) other(kAngleA).SetEnabled(false);
}

// The quantity the group's selected option names; code may leave a group with none selected.
int SelectedQuantity(const ControlArray<OptionButton>& group) {
    for (int k = kSideA; k <= kAngleB; ++k)
        if (group(k).Value()) return k;
    return kNoQuantity;
}

// The checks that stop the solution with a message of their own.
const StepMessage<RightTriangleStep> kCheckMessages[] = {
    {RightTriangleStep::AOfInput2NotBelowC, message_texts::kSideANotBelowC},
    {RightTriangleStep::AOfInput1NotBelowC, message_texts::kSideANotBelowC},
    {RightTriangleStep::BOfInput2NotBelowC, message_texts::kSideBNotBelowC},
    {RightTriangleStep::BOfInput1NotBelowC, message_texts::kSideBNotBelowC},
    {RightTriangleStep::AngleAZero, message_texts::kAngleAZero},
    {RightTriangleStep::AngleBZero, message_texts::kAngleBZero},
};

}  // namespace

void SolveRightTriangle(Form1Model& f) {
    f.ErrorMessage = Translated(f.platform(), message_texts::kTriangleError);
    const GivenValue input1{SelectedQuantity(f.Find1), f.num.TextToDouble(f.BTtrig(0).Text())};
    const GivenValue input2{SelectedQuantity(f.Find2), f.num.TextToDouble(f.BTtrig(1).Text())};

    // The two given quantities stand unrounded in their result fields, the other three "0".
    for (f.Counter = kSideA; f.Counter <= kAngleB; ++f.Counter)
        f.BTtrig(f.Counter + 2)
            .SetText(f.Find1(f.Counter).Value() ? f.num.DoubleToText(input1.value.value()) : IntegerToText(0));
    for (f.Counter = kSideA; f.Counter <= kAngleB; ++f.Counter)
        if (f.Find2(f.Counter).Value()) f.BTtrig(f.Counter + 2).SetText(f.num.DoubleToText(input2.value.value()));

    const RightTriangleSolution s = CompleteRightTriangle(input1, input2, f.Pi);
    if (const Text* message = MessageOf(kCheckMessages, s.stoppedAt)) return ExplicitFailure(f, *message);
    // A given side of 0, or only one value non-zero, leaves nothing to solve and no message.
    if (s.stoppedAt == RightTriangleStep::NoCase) return;

    // Each result goes into its field as soon as it is known, so a later failing step leaves the
    // results before it in place; RoundTo is read again for every result.
    for (int n = 0; n < 3; ++n) {
        FailUnlessPassed(s, ResultStep(n));
        const int k = s.solved[n];
        f.BTtrig(k + 2).SetText(f.RoundedText(s.values[k]));
    }
}

void Find1_Click(Form1Model& f, int Index) { EnableCompatible(f.Find2, Index); }

void Find2_Click(Form1Model& f, int Index) { EnableCompatible(f.Find1, Index); }

}  // namespace zc
