#pragma once
// The Calculate action: clears the message line, rewrites the visible page's inputs in normal
// number form, runs the visible page's section, and turns any failure into the pending message
// with one beep.
#include <cstddef>
#include <string>

#include "form1_model/form1_model.h"
#include "numeric/number_failure.h"

namespace zc {

void CalculateButton_Click(Form1Model& f);
// The pending text into LabelMessage, one beep, then "Unknown Error!" pending.
void ShowError(Form1Model& f);
// A section's own check: its text into LabelMessage and one beep; the section then returns.
void ExplicitFailure(Form1Model& f, const Text& message);
// A step of a solver that stops a section with a message of its own; each section keeps one
// table of them.
template <class Step>
struct StepMessage {
    Step step;
    Text message;
};
// The message of the table for the step, or nullptr.
template <class Step, std::size_t N>
const Text* MessageOf(const StepMessage<Step> (&table)[N], Step step) {
    for (const StepMessage<Step>& entry : table)
        if (entry.step == step) return &entry.message;
    return nullptr;
}
// A solver's failing step fails in its section too, once the texts of the steps before it are
// written.
template <class Solution, class Step>
void FailUnlessPassed(const Solution& s, Step step) {
    if (!s.Passed(step)) throw NumberFailure();
}

}  // namespace zc
