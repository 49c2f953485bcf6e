// A window's prepared texts: kept while they read the same, prepared again when they read
// otherwise or the font changes, and no more of a family kept than it keeps.
#include <gtest/gtest.h>

#include <string>

#include "graphics/RecordingContext.h"
#include "views/TextRuns.h"

namespace bw {
namespace {

class TextRuns : public ::testing::Test {
protected:
    void SetUp() override {
        dc.Begin(nullptr, false);
        SetPoints(9);
    }
    void SetPoints(int points) {
        TFontSpec font = dc.GetFont();
        font.pointSize = static_cast<int16_t>(points);
        dc.SetFont(font);
    }
    void TearDown() override { dc.End(); }
    TRecordingContext dc{{0, 0, 400, 300}};
    TTextRuns runs;
};

TEST_F(TextRuns, ATextIsPreparedAgainOnlyWhenItReadsOtherwiseOrTheFontChanges) {
    runs.UseKey(dc);
    const TPreparedText* first = runs.Get(dc, 3, "12");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "12");
    EXPECT_EQ(first->Width(), dc.GetTextWidth("12"));
    EXPECT_EQ(runs.Get(dc, 3, "12"), first) << "kept";
    const TPreparedText* renamed = runs.Get(dc, 3, "12 (Eaves)");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->Text(), "12 (Eaves)");
    const int smallWidth = renamed->Width();  // the texts go with the font

    SetPoints(18);
    runs.UseKey(dc);
    const TPreparedText* larger = runs.Get(dc, 3, "12 (Eaves)");
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(larger->Width(), dc.GetTextWidth("12 (Eaves)"));
    EXPECT_GT(larger->Width(), smallWidth * 3 / 2) << "measured in the new font";
}

TEST_F(TextRuns, AFamilyKeepsNoMoreThanItsMostAndDrawsTheRestPlain) {
    runs.UseKey(dc);
    for (int n = 1; n <= TTextRuns::kMostKept; ++n) ASSERT_NE(runs.Get(dc, n, std::to_string(n)), nullptr) << n;
    EXPECT_EQ(runs.Get(dc, TTextRuns::kMostKept + 1, "past"), nullptr);
    EXPECT_NE(runs.Get(dc, 7, "renamed"), nullptr) << "one kept already is prepared again";
    runs.Clear();
    EXPECT_NE(runs.Get(dc, TTextRuns::kMostKept + 1, "past"), nullptr);
}

}  // namespace
}  // namespace bw
