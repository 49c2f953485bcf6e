// The report editor's state: the options of each document type, what start-up reads from
// the settings (damaged values included), and lengths typed and shown in the editor's
// units.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "report/ReportDocTypes.h"
#include "report/ReportEditor.h"
#include "tests/support/MeasurementSystem.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// The helper returns nothing because ASSERT_TRUE leaves the function with a plain return. A
// failure therefore ends the helper and is recorded, but the calling test goes on.
void StoreBytes(const std::string& section, const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(StoreSettingsValue(section, name, {TSettingsType::Binary, bytes}));
}

// Each test has a settings file of its own and a locale it chooses.
class ReportEditorTest : public testing::Test {
protected:
    void SetLocaleMetric(bool metric) { locale_.SetMetric(metric); }
    // An editor started with these units stored.
    TReportEditor EditorIn(int units) {
        // The units go through the settings and LoadEditorOptions, the way start-up takes them,
        // instead of being set on the editor. EXPECT is used because a function that returns a
        // value cannot hold an ASSERT.
        EXPECT_TRUE(WriteProfileInteger("Options", "Units", static_cast<int16_t>(units)));
        TReportEditor editor;
        editor.LoadEditorOptions();
        EXPECT_EQ(editor.Units(), units);
        return editor;
    }

    // The directory must come before the settings scope, which takes its file from it. Destruction
    // runs the other way round, so the scope ends while the directory still exists.
    test::TempDir dir_;
    ScopedSettingsFile settings_{dir_.File("settings.conf")};

private:
    test::ScopedMeasurementSystem locale_;
};

TEST_F(ReportEditorTest, EachDocumentTypeHasItsOptionsAndReportsShareTheRichTextOnes) {
    TReportEditor editor;
    // Types that share a record are compared by address, so a change made through one is seen
    // through the other. Reports use the rich text record, and executable and unopenable files use
    // the one for all documents.
    const struct {
        int type;
        int sameAs;  // the type whose record it shares
        int defaultWrap;
    } cases[] = {
        {doctype::kReport, doctype::kRichText, wrapmode::kWindow},
        {doctype::kRichText, doctype::kRichText, wrapmode::kWindow},
        {doctype::kWord6, doctype::kWord6, wrapmode::kPage},
        {doctype::kWrite, doctype::kWrite, wrapmode::kPage},
        {doctype::kText, doctype::kText, wrapmode::kNone},
        {doctype::kEmbedded, doctype::kEmbedded, wrapmode::kPage},
        {doctype::kAll, doctype::kAll, wrapmode::kNone},
        {doctype::kExecutable, doctype::kAll, wrapmode::kNone},
        {doctype::kUnopenable, doctype::kAll, wrapmode::kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(&editor.GetDocOptions(c.type), &editor.GetDocOptions(c.sameAs)) << c.type;
        EXPECT_EQ(editor.GetDocOptions(c.type).defaultWrap, c.defaultWrap) << c.type;
        EXPECT_EQ(&editor.GetBarState(c.type, true), &editor.GetDocOptions(c.type).primaryLayout);
        EXPECT_EQ(&editor.GetBarState(c.type, false), &editor.GetDocOptions(c.type).secondaryLayout);
    }
    const int distinct[] = {doctype::kRichText, doctype::kWord6, doctype::kWrite, doctype::kText,
                            doctype::kEmbedded, doctype::kAll};
    // Any two of these types must have separate records, or changing the options of one would
    // change the other.
    for (int a : distinct) {
        for (int b : distinct) {
            if (a != b) {
                EXPECT_NE(&editor.GetDocOptions(a), &editor.GetDocOptions(b)) << a << " " << b;
            }
        }
    }
}

TEST_F(ReportEditorTest, WithoutSettingsTheLocaleChoosesTheUnitsAndTheDefaultsHold) {
    for (const bool metric : {true, false}) {
        SetLocaleMetric(metric);
        TReportEditor editor;
        // The units stay unset until LoadEditorOptions has run, as the locale is consulted there
        // and not in the constructor.
        EXPECT_EQ(editor.Units(), units::kUnset);
        editor.LoadEditorOptions();
        EXPECT_EQ(editor.Units(), metric ? units::kCentimetres : units::kInches);
        EXPECT_TRUE(editor.WordSelection());
        EXPECT_EQ(editor.OpenFilterIndex(), 1);
        EXPECT_EQ(editor.NewDocumentType(), doctype::kReport);
        const TDocOptions& report = editor.GetDocOptions(doctype::kReport);
        EXPECT_EQ(report.wrap, wrapmode::kWindow);
        EXPECT_TRUE(report.primaryLayout.empty());
        EXPECT_TRUE(report.secondaryLayout.empty());
    }
}

TEST_F(ReportEditorTest, StartUpReadsTheStoredOptionsIntoTheReportsRecord) {
    // The metric locale would give centimetres, so points can come only from the stored value.
    SetLocaleMetric(true);
    // Layouts are raw bytes with zeros in them. The explicit lengths, 8 + 6 = 14 and 3 + 1 + 5 =
    // 9, keep the strings from ending at the first zero and show that storing and loading do not
    // cut them either.
    const std::string layout("\0\0\0\xff\0\0\0\x01layout", 14), aux("aux\0bytes", 9);
    ASSERT_TRUE(WriteProfileInteger("Options", "WordSel", 0));
    ASSERT_TRUE(WriteProfileInteger("Options", "Units", units::kPoints));
    StoreBytes("RTF", "Layout2", layout);
    StoreBytes("RTF", "LayoutAux2", aux);
    ASSERT_TRUE(WriteProfileInteger("RTF", "Wrap", wrapmode::kPage));

    TReportEditor editor;
    editor.LoadEditorOptions();
    EXPECT_FALSE(editor.WordSelection());
    EXPECT_EQ(editor.Units(), units::kPoints);
    const TDocOptions& report = editor.GetDocOptions(doctype::kReport);
    EXPECT_EQ(report.primaryLayout, layout);
    EXPECT_EQ(report.secondaryLayout, aux);
    EXPECT_EQ(report.wrap, wrapmode::kPage);
    // The other types' options are not stored.
    EXPECT_TRUE(editor.GetDocOptions(doctype::kWord6).primaryLayout.empty());
    // The stored wrap mode went to the rich text record alone, so text documents keep no wrapping.
    EXPECT_EQ(editor.GetDocOptions(doctype::kText).wrap, wrapmode::kNone);
}

TEST_F(ReportEditorTest, OnlyAStoredWrapModeLeavesTheLayoutsAtTheirDefaults) {
    ASSERT_TRUE(WriteProfileInteger("Win", "Wrap", wrapmode::kNone));
    TDocOptions options;
    options.defaultWrap = wrapmode::kWindow;
    // The wrap mode starts at a value that is neither the stored one nor the default, so each
    // result below must have been set by LoadBarLayouts.
    options.wrap = wrapmode::kPage;
    LoadBarLayouts(options, "Win");
    EXPECT_EQ(options.wrap, wrapmode::kNone);
    EXPECT_TRUE(options.primaryLayout.empty());
    EXPECT_TRUE(options.secondaryLayout.empty());

    LoadBarLayouts(options, "Elsewhere");
    // A section with no wrap mode puts the default back. Keeping the mode of the earlier load
    // would let one section's setting leak into another.
    EXPECT_EQ(options.wrap, wrapmode::kWindow);
}

TEST_F(ReportEditorTest, DamagedStoredValuesAreDiscardedAndStartUpGoesOn) {
    SetLocaleMetric(false);
    // Each value is wrong in its own way: a text and a number where bytes belong, a wrap mode
    // outside the known ones, and units that may not be current. A bad value falls back to its own
    // default and does not stop the rest from loading.
    ASSERT_TRUE(WriteProfileText("RTF", "Layout2", "not a layout"));
    ASSERT_TRUE(WriteProfileDword("RTF", "LayoutAux2", 7));
    ASSERT_TRUE(WriteProfileInteger("RTF", "Wrap", 9));
    ASSERT_TRUE(WriteProfileInteger("Options", "Units", 5));  // a spelling of inches, never current

    TReportEditor editor;
    editor.LoadEditorOptions();
    const TDocOptions& report = editor.GetDocOptions(doctype::kReport);
    EXPECT_TRUE(report.primaryLayout.empty());
    EXPECT_TRUE(report.secondaryLayout.empty());
    EXPECT_EQ(report.wrap, wrapmode::kWindow);
    EXPECT_EQ(editor.Units(), units::kInches);
}

TEST_F(ReportEditorTest, ALayoutTheWindowRefusesIsDroppedSoTheBarsKeepTheirDefaults) {
    std::string layout = "damaged";
    int calls = 0;
    EXPECT_FALSE(RestoreBarLayout(layout, [&](const std::string& bytes) {
        ++calls;
        EXPECT_EQ(bytes, "damaged");
        return false;
    }));
    // The refused bytes are removed, so the same damaged layout is not offered again.
    EXPECT_TRUE(layout.empty());
    // The callback would count the call and accept. A result of false with the count still at 1
    // shows that an empty layout never reaches it.
    EXPECT_FALSE(RestoreBarLayout(layout, [&](const std::string&) { return ++calls, true; }));
    EXPECT_EQ(calls, 1);  // nothing left to give

    layout = "good";
    EXPECT_TRUE(RestoreBarLayout(layout, [](const std::string& bytes) { return bytes == "good"; }));
    EXPECT_EQ(layout, "good");
}

TEST_F(ReportEditorTest, TypedMeasurementsInTwips) {
    // An inch is 1440 twips, a centimetre 568, a point 20 and a pica 240, and the result is
    // rounded: 2.54 * 568 = 1442.72 gives 1443, and 0.01 points, 0.2 twips, give 0. A number
    // without a unit takes the current one. Unknown units, a missing number or anything after the
    // unit are refused. So is 2000000 inches, whose 2,880,000,000 twips exceed a 32-bit integer.
    const struct {
        int units;  // the current units
        const char* text;
        bool ok;
        int twips;
    } cases[] = {
        {units::kInches, "2.54 cm", true, 1443},  // 2.54 in single precision times 568
        {units::kInches, "2.54cm", true, 1443},
        {units::kCentimetres, "1 inches", true, 1440},
        {units::kCentimetres, "1 IN", true, 1440},
        {units::kCentimetres, "1 inch", true, 1440},
        {units::kCentimetres, "1\"", true, 1440},
        {units::kInches, "-1", true, -1440},
        {units::kInches, "  1.5  ", true, 2160},
        {units::kCentimetres, "0.5", true, 284},
        {units::kCentimetres, "-0.5", true, -284},
        {units::kInches, "+10 pt", true, 200},
        {units::kPoints, "1 pi", true, 240},
        {units::kPoints, "0.01", true, 0},
        {units::kInches, "3 mm", false, 0},
        {units::kInches, "", false, 0},
        {units::kInches, "   ", false, 0},
        {units::kInches, "cm", false, 0},
        {units::kInches, "1 cm x", false, 0},
        {units::kInches, "1e30 in", false, 0},
        {units::kInches, "2000000 in", false, 0},
        {units::kInches, "nan", false, 0},
        {units::kInches, "inf", false, 0},
    };
    for (const auto& c : cases) {
        const TReportEditor editor = EditorIn(c.units);
        // The odd starting value shows that a refused text leaves the caller's length untouched.
        int twips = 12345;
        EXPECT_EQ(editor.ParseMeasurement(c.text, twips), c.ok) << c.text;
        EXPECT_EQ(twips, c.ok ? c.twips : 12345) << c.text;
    }
}

TEST_F(ReportEditorTest, MeasurementsShownInTheCurrentUnits) {
    // The length is rounded to the wanted decimals and trailing zeros are dropped: 1578 / 1440 =
    // 1.0958 becomes 1.10 and shows as 1.1. With no decimals, 30 twips are 1.5 points and round up
    // to 2. The inch mark follows the number directly, while the other units come after a blank.
    const struct {
        int units;
        int twips;
        int decimals;
        const char* text;
    } cases[] = {
        {units::kInches, 1440, 2, "1\""},
        {units::kPoints, 720, 2, "36 pt"},
        {units::kCentimetres, 1443, 2, "2.54 cm"},
        {units::kInches, 2160, 2, "1.5\""},
        {units::kInches, -2160, 1, "-1.5\""},
        {units::kPicas, 360, 2, "1.5 pi"},
        {units::kCentimetres, 0, 2, "0 cm"},
        {units::kInches, 1439, 2, "1\""},    // 0.9993 rounds up to a whole inch
        {units::kInches, 1573, 2, "1.09\""}, // 1.0924: the third digit does not round
        {units::kInches, 1578, 2, "1.1\""},  // 1.0958 rounds to 1.10
        {units::kPoints, 30, 0, "2 pt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorIn(c.units).FormatMeasurement(c.twips, c.decimals), c.text) << c.twips;
}

TEST_F(ReportEditorTest, BeforeStartUpOnlyLengthsWithTheirUnitAreUnderstood) {
    // LoadEditorOptions is left out on purpose, so the units are still unset. A bare number then
    // has no unit to take and is refused, and a length to be shown gives an empty text.
    const TReportEditor editor;
    int twips = 0;
    EXPECT_FALSE(editor.ParseMeasurement("1", twips));
    EXPECT_TRUE(editor.ParseMeasurement("1 cm", twips));
    EXPECT_EQ(twips, 568);
    EXPECT_EQ(editor.FormatMeasurement(1440, 2), "");
}

}  // namespace
}  // namespace bw
