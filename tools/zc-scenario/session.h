#pragma once
// One scenario file's world: the memory platform (settings store, screen, locale, clipboard,
// beeps) that lives as long as the file, and the Form1 built afresh at every start.
#include <memory>

#include "testing/memory_platform.h"
#include "window/form1.h"

namespace zc::scenario {

class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    MemoryPlatform platform;

    // A new Form1 over the same platform, loaded through its Load event, with no beeps counted,
    // no message box and nothing launched; the start-up's own beeps are not counted either.
    // Throws ScenarioError while Form1 is loaded.
    void Start();
    bool everStarted() const { return form1_ != nullptr; }
    bool form1Loaded() const { return form1_ != nullptr && form1_->loaded(); }
    // The Form1 of the last start, starting it first when the file has not started yet.
    Form1& form1();

    // Beeps since start-up finished or since the last TakeBeeps.
    int BeepsCounted() const { return platform.beeps - beepMark_; }
    int TakeBeeps();

private:
    std::unique_ptr<Form1> form1_;
    int beepMark_ = 0;
};

}  // namespace zc::scenario
