/*
 * Builds and loads Form1 over the session's platform, on request or at first use, and keeps the
 * mark beeps are counted from.
 */
#include "session.h"

#include "scenario_error.h"

namespace zc::scenario {

void Session::Start() {
    if (form1Loaded()) throw ScenarioError("Form1 is already loaded");
    // The old form is destroyed before its successor is constructed.
    form1_.reset();
    platform.beeps = 0;
    platform.lastMessageBox.clear();
    platform.lastLaunched.clear();
    form1_ = std::make_unique<Form1>(platform);
    form1_->Load();
    beepMark_ = platform.beeps;
}

Form1& Session::form1() {
    if (form1_ == nullptr) Start();
    return *form1_;
}

int Session::TakeBeeps() {
    const int counted = BeepsCounted();
    beepMark_ = platform.beeps;
    return counted;
}

}  // namespace zc::scenario
