// The words screen readers get from a control's own texts: captions without their access-key
// marks, and the default name from the caption, tooltip and frame.
#include "controls/accessible_words.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "controls/layout.h"
#include "testing/memory_platform.h"

namespace zc {
namespace {

struct CaptionCase {
    const char* why;
    const char* caption;
    const char* words;
};

class CaptionTable : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTable, Words) { EXPECT_EQ(CaptionWords(GetParam().caption), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(Table, CaptionTable,
                         testing::Values(CaptionCase{"an access key is not read", "C&lear", "Clear"},
                                         CaptionCase{"a doubled ampersand reads as one", "Fish && &Chips",
                                                     "Fish & Chips"},
                                         CaptionCase{"a mark at the end goes too", "Stop&", "Stop"},
                                         CaptionCase{"a caption without a key stays", "2 Lines", "2 Lines"}),
                         test::ByWhy());

// The builders name what they make by its own words; the nearest frame with a caption says where.
TEST(OwnWords, CaptionOrTooltipAfterTheNearestCaptionedFrame) {
    MemoryPlatform platform;
    Window w("Dialog", platform);
    Frame& list = layout::AddFrame(w, "List", nullptr, {0, 0, 3000, 1000}, "Intersecting &Line:");
    Frame& bare = layout::AddFrame(w, "Bare", &list, {0, 0, 3000, 300}, "", false);
    EXPECT_EQ(layout::AddOption(w, "Choice", kNoIndex, &bare, {0, 0, 900, 255}, "Line &4").accessibleName(),
              "Intersecting Line: Line 4");
    EXPECT_EQ(layout::AddButton(w, "Paste", &list, {0, 0, 300, 300}, "P", "Paste Clipboard Text").accessibleName(),
              "Intersecting Line: Paste Clipboard Text");
    EXPECT_EQ(layout::AddButton(w, "Go", nullptr, {0, 0, 900, 300}, "&Go").accessibleName(), "Go");
    // Nothing to say: the window has to name it.
    EXPECT_EQ(layout::AddField(w, "Value", kNoIndex, &list, {0, 0, 900, 300}, {"0"}).accessibleName(), "");
    EXPECT_EQ(layout::AddLabel(w, "Caption", kNoIndex, &list, {0, 0, 900, 255}, "&Name").accessibleName(), "");
}

}  // namespace
}  // namespace zc
