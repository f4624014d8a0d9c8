#pragma once
// The fault of a scenario line, as opposed to a fault of the program it drives: the line is
// malformed, or names a control, property or window that does not exist.
#include <stdexcept>
#include <string>

namespace zc::scenario {

// The reason is kept whole beside what(), which a NUL byte in it would cut short.
class ScenarioError : public std::runtime_error {
public:
    explicit ScenarioError(const std::string& why) : std::runtime_error(why), why_(why) {}
    const std::string& why() const { return why_; }

private:
    std::string why_;
};

}  // namespace zc::scenario
