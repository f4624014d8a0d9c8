// The man page's table of the stored settings against what the program stores after a first start:
// the same keys, and each key's first value in a locale that writes 1,234.5 and in one that writes
// 1.234,5. A key added, renamed or given another first value fails here until the man page says so.
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "form1_session.h"

namespace zc {
namespace {

using testing_support::Form1Session;
// Key -> first value, in the locale of each column.
using FirstValues = std::map<std::string, std::string>;

std::string ManPage() {
    std::ifstream file(ZC_MAN_PAGE);
    EXPECT_TRUE(file) << "cannot read " << ZC_MAN_PAGE;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The rows of the page's settings table (tbl, cells split by "|"): key, then one value per locale
// column. The format lines end at the one ending in "."; the header row follows.
std::pair<FirstValues, FirstValues> TableOf(const std::string& page) {
    std::pair<FirstValues, FirstValues> columns;
    std::istringstream lines(page);
    std::string line;
    while (std::getline(lines, line) && line != ".TS") {}
    while (std::getline(lines, line) && line.back() != '.') {}
    std::getline(lines, line);
    while (std::getline(lines, line) && line != ".TE") {
        std::istringstream cells(line);
        std::string key, first, second;
        std::getline(cells, key, '|');
        std::getline(cells, first, '|');
        std::getline(cells, second, '|');
        columns.first[key] = first;
        columns.second[key] = second;
    }
    return columns;
}

// What a first start on an empty store writes when the window closes.
FirstValues ProgramFirstStart(NumberLocale locale) {
    Form1Session s;
    s.platform.locale = std::move(locale);
    s.Start();
    s.Close();
    const std::string prefix = MemoryPlatform::Key(kAppTitle, "Settings", "");
    FirstValues stored;
    for (const auto& [key, text] : s.platform.settings)
        if (key.starts_with(prefix)) stored[key.substr(prefix.size())] = text;
    return stored;
}

TEST(ManPage, SettingsTableIsWhatAFirstStartStores) {
    const auto [point, comma] = TableOf(ManPage());
    EXPECT_EQ(point, ProgramFirstStart({".", ","})) << "the column of the locale that writes 1,234.5";
    EXPECT_EQ(comma, ProgramFirstStart({",", "."})) << "the column of the locale that writes 1.234,5";
}

}  // namespace
}  // namespace zc
