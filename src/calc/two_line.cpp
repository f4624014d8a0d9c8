#include "calc/two_line.h"

#include "calc/calculation_driver.h"
#include "calc/two_line_solver.h"
#include "calc/two_line_view.h"
#include "texts/message_texts.h"

namespace zc {

namespace {

// The columns that hold the first (p) and the second (q) coordinate of the chosen plane.
struct PlaneColumns {
    ControlArray<TextBox>& p;
    ControlArray<TextBox>& q;
};

// The pairs are examined x-y, y-z, x-z; the plane rule keeps exactly two boxes checked.
PlaneColumns ChosenPlane(Form1Model& f) {
    if (f.CheckX.Value() == 1 && f.CheckY.Value() == 1) return {f.LPointX, f.LPointY};
    if (f.CheckY.Value() == 1 && f.CheckZ.Value() == 1) return {f.LPointY, f.LPointZ};
    return {f.LPointX, f.LPointZ};
}

// One click of a plane box: cleared, it brings in both others; checked, it drops the one the
// plane no longer uses. The writes raise the other boxes' clicks, which CheckBusy turns away.
void ApplyPlaneRule(Form1Model& f, const CheckBox& clicked, CheckBox& other1, CheckBox& other2,
                    CheckBox& droppedWhenChecked) {
    if (f.CheckBusy == 1) return;
    f.CheckBusy = 1;
    if (clicked.Value() == 0) {
        other1.SetValue(1);
        other2.SetValue(1);
    } else {
        droppedWhenChecked.SetValue(0);
    }
    f.CheckBusy = 0;
}

// The steps that stop the crossing with a message of their own: the lines found parallel.
const StepMessage<TwoLineStep> kStopMessages[] = {
    {TwoLineStep::SameP, message_texts::kParallelInX},
    {TwoLineStep::SameQ, message_texts::kParallelInY},
    {TwoLineStep::ZeroDivisor, message_texts::kParallel},
    {TwoLineStep::ParallelCheck, message_texts::kParallel},
};

}  // namespace

void SolveTwoLine(Form1Model& f) {
    if (!f.Frame2.Visible()) return;

    const PlaneColumns plane = ChosenPlane(f);
    Real P[5];
    Real Q[5];
    for (int k = 1; k <= 4; ++k) {
        P[k] = f.num.TextToDouble(plane.p(k).Text());
        Q[k] = f.num.TextToDouble(plane.q(k).Text());
    }
    const TwoLineSolution s = CrossTwoLines(P, Q, f.Epsilon);
    FailUnlessPassed(s, TwoLineStep::Offsets);

    f.LPointX(5).SetText("0");
    f.LPointY(5).SetText("0");
    f.Slope1.SetText("0");
    f.Slope2.SetText("0");

    // The parallel check comes after the slopes are written.
    const bool parallelCheck = s.stoppedAt == TwoLineStep::ParallelCheck;
    if (const Text* message = parallelCheck ? nullptr : MessageOf(kStopMessages, s.stoppedAt))
        return ExplicitFailure(f, *message);

    FailUnlessPassed(s, TwoLineStep::Slope1);
    f.Slope1.SetText(f.num.DoubleToText(s.slope1.value()));
    FailUnlessPassed(s, TwoLineStep::Slope2);
    f.Slope2.SetText(f.num.DoubleToText(s.slope2.value()));

    // At the parallel check a failing operation is an error like any other, not parallel lines.
    if (parallelCheck && !s.failed) return ExplicitFailure(f, *MessageOf(kStopMessages, s.stoppedAt));
    FailUnlessPassed(s, TwoLineStep::CrossingQ);

    f.Slope1.SetText(f.RoundedText(f.num.TextToDouble(f.Slope1.Text())));
    f.Slope2.SetText(f.RoundedText(f.num.TextToDouble(f.Slope2.Text())));

    FailUnlessPassed(s, TwoLineStep::CrossingP);
    f.LPointX(5).SetText(f.RoundedText(s.points.p[5]));
    f.LPointY(5).SetText(f.RoundedText(s.points.q[5]));

    DrawTwoLine(f, s.points);
}

void CheckX_Click(Form1Model& f) { ApplyPlaneRule(f, f.CheckX, f.CheckY, f.CheckZ, f.CheckZ); }
void CheckY_Click(Form1Model& f) { ApplyPlaneRule(f, f.CheckY, f.CheckX, f.CheckZ, f.CheckX); }
void CheckZ_Click(Form1Model& f) { ApplyPlaneRule(f, f.CheckZ, f.CheckX, f.CheckY, f.CheckY); }

}  // namespace zc
