#pragma once
// The fault of a scenario line, as opposed to a fault of the program it drives: the line is
// malformed, or names a control, property or window that does not exist.
#include <stdexcept>

namespace zc::scenario {

class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zc::scenario
