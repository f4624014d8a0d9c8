#pragma once
// What a run writes: print lines, FAIL and ERROR lines with file and line, and the counts.
#include <ostream>
#include <string>

namespace zc::scenario {

class Report {
public:
    explicit Report(std::ostream& out) : out_(out) {}

    void At(const std::string& file, int line) {
        file_ = file;
        line_ = line;
    }
    // One check, counted; a FAIL line when it does not hold. Expected and got are written as
    // given (the callers quote texts).
    void Check(bool holds, const std::string& what, const std::string& expected, const std::string& got);
    void Print(const std::string& what, const std::string& value);
    // Bytes a terminal would act on, and bytes that are no UTF-8, are written as \xNN; a file name
    // or reason longer than 200 bytes keeps its first and last 100.
    void Error(const std::string& why);

    int passed() const { return passed_; }
    int failed() const { return failed_; }
    bool anyError() const { return anyError_; }

private:
    std::ostream& out_;
    std::string file_;
    int line_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    bool anyError_ = false;
};

}  // namespace zc::scenario
