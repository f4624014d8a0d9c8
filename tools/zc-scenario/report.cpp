#include "report.h"

namespace zc::scenario {

void Report::Check(bool holds, const std::string& what, const std::string& expected, const std::string& got) {
    if (holds) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << "FAIL " << file_ << ':' << line_ << ": " << what << " expected " << expected << ", got " << got << '\n';
}

void Report::Print(const std::string& what, const std::string& value) { out_ << what << " = " << value << '\n'; }

void Report::Error(const std::string& why) {
    anyError_ = true;
    out_ << "ERROR " << file_ << ':' << line_ << ": " << why << '\n';
}

}  // namespace zc::scenario
