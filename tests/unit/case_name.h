#pragma once
// The names of table rows: each row's own case text made into a GoogleTest name, so that ctest
// lists the case a row checks and the name is the same on every build.
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zc::test {

// Letters and digits kept, every other run of characters one "_", at most 80 characters. The
// whole ctest name, suite and test included, must stay within 100: tests/check_test_names.cmake
// holds every registered name to that.
inline std::string CaseName(std::string_view text) {
    constexpr std::size_t kMost = 80;
    std::string name;
    bool gap = false;
    for (unsigned char c : text) {
        if (std::isalnum(c) != 0) {
            if (gap && !name.empty()) name += '_';
            name += static_cast<char>(c);
            gap = false;
        } else {
            gap = true;
        }
        if (name.size() >= kMost) break;
    }
    return name.empty() ? std::string("empty") : name.substr(0, kMost);
}

// The generator for a table whose rows carry their case text in `why`.
struct ByWhy {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return CaseName(info.param.why);
    }
};

}  // namespace zc::test
