// A sheet window's settings: one subkey per tab title, one signed width per column,
// and the font of all its sheets.
#include <gtest/gtest.h>

#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "tables/sheets/SheetSettings.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using Width = TSheetColumnWidth;

// The two ranges are not mirror images: a visible column takes 11 to 699, a hidden one -700 to
// -10. So 10 and 700 are refused while -10 and -700 are accepted as hidden columns 10 and 700
// wide.
TEST(SheetSettingsRules, StoredWidthsApplyOnlyInsideTheirRanges) {
    struct Case {
        int32_t stored;
        bool applied;
        Width width;
    } cases[] = {
        {700, false, {}}, {10, false, {}},        {-9, false, {}},          {0, false, {}},
        {699, true, {699, false}}, {11, true, {11, false}}, {-10, true, {10, true}}, {-700, true, {700, true}},
        {-701, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto restored = RestoredColumnWidth(c.stored);
        ASSERT_EQ(restored.has_value(), c.applied);
        if (c.applied) {
            EXPECT_EQ(*restored, c.width);
        }
    }
    // The sign carries the hidden flag and the magnitude the width, so a hidden column keeps its
    // width for when it is shown again.
    EXPECT_EQ(StoredColumnWidth({80, false}), 80);
    EXPECT_EQ(StoredColumnWidth({80, true}), -80);
}

TEST(SheetSettingsRules, KeysAndValueNames) {
    EXPECT_EQ(SheetSettingsKey("Settings\\Data Window", "Joints"), "Settings\\Data Window\\Joints");
    // A title cannot open a deeper key.
    EXPECT_EQ(SheetSettingsKey("Settings\\Data Window", "Loads\\Case"), "Settings\\Data Window\\Loads/Case");
    EXPECT_EQ(ColumnValueName(1), "Column1");
    EXPECT_EQ(ColumnValueName(12), "Column12");
}

// Each test gets its own settings file in a temporary directory. The scope is declared after the
// directory, so it ends before the directory goes away.
class SheetSettingsStore : public ::testing::Test {
protected:
    test::TempDir dir;
    ScopedSettingsFile scope{dir.File("settings.conf")};
    const std::string section = "Settings\\Result Window";
};

TEST_F(SheetSettingsStore, ColumnsComeBackAsTheyWereSaved) {
    const std::string key = SheetSettingsKey(section, "Member Details");
    // Saving does not check the widths: 5 and 700 are written as they are, and it is the restore
    // that passes over them.
    const std::vector<Width> saved = {{60, false}, {75, true}, {5, false}, {700, false}};
    ASSERT_TRUE(SaveSheetColumns(key, saved));
    EXPECT_EQ(static_cast<int32_t>(GetProfileDword(key, "Column2", 0)), -75);

    // Widths outside the grid's ranges, and columns never saved, keep what they have.
    std::vector<Width> restored = {{40, false}, {40, false}, {40, false}, {40, false}, {50, true}};
    // The vector comes in with the present widths and is changed in place. Four columns were
    // saved, so the fifth finds no value and stays hidden at 50.
    RestoreSheetColumns(key, restored);
    EXPECT_EQ(restored, (std::vector<Width>{{60, false}, {75, true}, {40, false}, {40, false}, {50, true}}));
}

TEST_F(SheetSettingsStore, TheFontIsReadOnlyAsOurRecord) {
    TFontSpec font;
    font.logFont.SetFaceName("Arial");
    font.logFont.height = -13;
    font.pointSize = 10;
    TFontSpec read;
    EXPECT_FALSE(ReadSheetFont(section, read));
    ASSERT_TRUE(WriteSheetFont(section, font));
    ASSERT_TRUE(ReadSheetFont(section, read));
    EXPECT_EQ(read.logFont, font.logFont);
    EXPECT_EQ(read.pointSize, 10);

    // A value of another size leaves the font as it was.
    const char bytes[60] = {};
    // Writes under the same value name the font uses, so the read finds a value and has to turn it
    // down by its size.
    ASSERT_TRUE(WriteProfileBinary(section, "Font Structure", bytes, sizeof bytes));
    TFontSpec kept = font;
    EXPECT_FALSE(ReadSheetFont(section, kept));
    EXPECT_EQ(kept, font);
}

}  // namespace
}  // namespace bw
