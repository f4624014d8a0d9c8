// The About dialog's version line: "Version " and the build's major, minor and revision numbers as
// plain integers; and its title, the application title.
#include <gtest/gtest.h>

#include "dialogs/frm_about.h"
#include "testing/memory_platform.h"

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
        Form1Model form1(platform);
        frmAbout about(form1);
        about.Load();
        EXPECT_EQ(about.lblVersion.Caption(), c.shown);
        EXPECT_EQ(about.lblTitle.Caption(), platform.AppTitle());
    }
}

}  // namespace
}  // namespace zc
