#pragma once
// The one failure every number operation reports: a text that is not a number, a value out of
// range, a division by zero, an overflow or an invalid operation. The Calculate action catches it
// and shows the pending error text.
#include <exception>

namespace zc {

class NumberFailure : public std::exception {
public:
    const char* what() const noexcept override { return "number failure"; }
};

}  // namespace zc
