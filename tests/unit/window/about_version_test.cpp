// The About dialog's version line: "Version " and the build's major, minor and revision numbers as
// plain integers; and its title, the application title.
#include <gtest/gtest.h>

#include "testing/memory_platform.h"
#include "window/form1.h"

namespace zc {
namespace {

TEST(AboutVersion, ShowsTheBuildsNumbersWithoutLeadingZeros) {
    const struct {
        AppVersion version;
        const char* shown;
    } cases[] = {
        {{0, 506, 1}, "Version 0.506.1"},
        {{2, 0, 0}, "Version 2.0.0"},
        {{12, 7, 30}, "Version 12.7.30"},
    };
    for (const auto& c : cases) {
        MemoryPlatform platform;
        platform.version = c.version;
        Form1 form1(platform);
        form1.Load();
        form1.AboutButton_Click();
        Window* about = form1.OpenDialog("frmAbout");
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->Find("lblVersion")->Caption(), c.shown);
        EXPECT_EQ(about->Find("lblTitle")->Caption(), platform.AppTitle());
    }
}

}  // namespace
}  // namespace zc
