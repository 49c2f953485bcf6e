// The code dispatch: per-code counts and kind names, the result stores, clearing results,
// the steel grade searches and the design column count.
#include "design/codes/CodeDispatch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/codes/MemberStore.h"
#include "design/codes/Utilisation.h"
#include "tests/support/DesignCheckFixture.h"

namespace bw::test {
namespace {

using CodeDispatchTest = DesignCheckFixture;

// One model is switched from code to code, so the dispatch has to look up the current code at each
// call. Codes 2 and 3 have 18 kinds of which 16 are strength, which leaves two for serviceability;
// in the other rows all 12 are strength. Numbers 0 and 11 give the same plain counts as a code
// without constraints or standards.
TEST_F(CodeDispatchTest, CountsFollowTheCode) {
    BuildModel(DesignCode::AS4100);
    struct Case {
        int code, kinds, strength, constraints, standards;
    } cases[] = {
        {1, 12, 12, 0, 0},  {2, 18, 16, 5, 4}, {3, 18, 16, 5, 4},  {4, 12, 12, 0, 0},
        {6, 12, 12, 0, 0},  {7, 12, 12, 6, 0}, {8, 12, 12, 5, 0},  {9, 12, 12, 0, 0},
        {10, 12, 12, 5, 0}, {0, 12, 12, 0, 0}, {11, 12, 12, 0, 0},
    };
    for (const Case& c : cases) {
        SetDesignCode(model, c.code);
        EXPECT_EQ(dispatch.GetCheckKindCount(), c.kinds) << c.code;
        EXPECT_EQ(dispatch.GetStrengthKindCount(), c.strength) << c.code;
        EXPECT_EQ(dispatch.GetConstraintCount(), c.constraints) << c.code;
        EXPECT_EQ(dispatch.GetDesignCodeOptionCount(), c.standards) << c.code;
    }
    // Standard 0 is passed for codes that report no standards, as for code 7 with its 19 grades.
    // Codes 5 and 10 have no grades.
    struct Grades {
        int code, standard, count;
    } grades[] = {{2, 1, 5}, {2, 2, 5}, {2, 3, 6}, {3, 4, 6}, {7, 0, 19}, {8, 0, 8}, {10, 0, 0}, {5, 0, 0}};
    for (const Grades& g : grades) {
        SetDesignCode(model, g.code);
        EXPECT_EQ(dispatch.GetSteelGradeCount(g.standard), g.count) << g.code << " standard " << g.standard;
    }
}

TEST_F(CodeDispatchTest, ACodeWithoutCheckerHasTheGenericKindNames) {
    BuildModel(5);
    const char* names[] = {"Overall",          "Major Bending", "Major Shear",      "Major Deflection", "Minor Bending",
                           "Minor Shear",      "Minor Deflection", "Tension",       "Slenderness",      "Compression",
                           "Bending + Tension", "Bending + Compression", "Sway"};
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(dispatch.GetCheckKindText(k), names[k]) << k;
    EXPECT_EQ(dispatch.GetCheckKindText(13), "");
    // With no checker for the code there is no store to change, yet both calls still answer 1, the
    // same value as a resize or removal that worked.
    EXPECT_EQ(dispatch.ResizeDesignResults(40), 1);
    EXPECT_EQ(dispatch.RemoveDesignResult(3), 1);
    EXPECT_EQ(dispatch.GetSteelGradeName(1), "Other");
    EXPECT_EQ(dispatch.GetSteelStandardName(101), "Other");
}

TEST_F(CodeDispatchTest, ClearingOneKindLeavesTheOthers) {
    BuildModel(DesignCode::ASD);
    TDesignRecord& r = *Record();
    // Kind k holds 10 + k, so a value left in place shows which kind it belongs to: 14 for kind 4
    // and 16 for kind 6.
    for (int k = 0; k < 32; ++k) r.Efficiency[static_cast<std::size_t>(k)] = static_cast<int16_t>(10 + k);
    r.RecordedChecks = 0xFFFFFFFFu;
    r.DesignFlags = 0xFFFFFFFFu;
    // The first argument is the entry and the second the kind, and 0 stands for all in either
    // place. Clearing kind 5 also zeroes the percentage in slot 0, but only bit 5 goes from the
    // two flag words; bit 0 stays set.
    EXPECT_EQ(dispatch.ClearDesignResults(0, 5), 1);
    EXPECT_EQ(r.Efficiency[0], 0);
    EXPECT_EQ(r.Efficiency[5], 0);
    EXPECT_EQ(r.Efficiency[4], 14);
    EXPECT_EQ(r.Efficiency[6], 16);
    EXPECT_EQ(r.RecordedChecks, ~(1u << 5));
    EXPECT_EQ(r.DesignFlags, ~(1u << 5));
    EXPECT_EQ(dispatch.ClearDesignResults(1, 0), 1);
    EXPECT_EQ(r.RecordedChecks, 0u);
    for (int16_t e : r.Efficiency) EXPECT_EQ(e, 0);
    EXPECT_EQ(dispatch.ClearDesignResults(2, 0), 0) << "no such entry";
    model.DesignDataOn = 0;
    EXPECT_EQ(dispatch.ClearDesignResults(0, 0), 0) << "no design data";
}

TEST_F(CodeDispatchTest, ClearedResultsMarkTheModelModified) {
    BuildModel(DesignCode::ASD);
    int marked = 0;
    // A second dispatch over the same checkers, model and sections, with a callback that counts
    // how often it reports a change. A call that returns 0 must leave the count alone.
    TCodeDispatch marking(checkers, model, sections, [&] { ++marked; });
    Record()->Efficiency[3] = 40;
    EXPECT_EQ(marking.ClearDesignResults(0, 0), 1);
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(marking.ClearDesignResults(2, 0), 0);
    EXPECT_EQ(marked, 1) << "nothing cleared";
    model.DesignDataOn = 0;
    EXPECT_EQ(marking.ClearDesignResults(0, 0), 0);
    EXPECT_EQ(marked, 1) << "no design data";
}

// Grades with standards: standard s's grade g is 100 s + g; the strengths repeat across
// standards and the names "G1" and "G2" are shared by standards 1 and 2.
class TGradedChecker final : public TCodeChecker {
public:
    // With 0 standards the grades are plainly 1 to 3; otherwise standard 1 has two grades and
    // standard 2 has three.
    explicit TGradedChecker(int standards) : standards_(standards) {}
    int ResizeResults(int) override { return 1; }
    int RemoveResult(int) override { return 1; }
    void Reset() override {}
    int ConstraintCount() const override { return 0; }
    std::string CheckKindText(int) const override { return {}; }
    void CheckKind(TCheckContext&, int, const ResultKey&, int) override {}
    int StandardCount() const override { return standards_; }
    int GradeCount(int standard) const override { return standards_ == 0 ? 3 : (standard == 1 ? 2 : 3); }
    // Grade 3 has no name, which lets the test see what the dispatch puts in place of an empty
    // text.
    std::string GradeName(int grade) const override { return grade % 100 == 3 ? "" : "G" + std::to_string(grade % 100); }
    std::string StandardName(int grade) const override { return grade / 100 == 2 ? "S2" : ""; }
    // Only the last two digits count: 102 and 202 both give 350 MPa and 440 MPa, so strengths
    // alone cannot tell the standards apart.
    bool GradeStrengths(int grade, double& fy, double& fu) const override {
        fy = 250e6 + 50e6 * (grade % 100);
        fu = 400e6 + 20e6 * (grade % 100);
        return true;
    }

private:
    int standards_;
};

TEST_F(CodeDispatchTest, GradeSearchesFollowTheStandards) {
    BuildModel(DesignCode::AS4100);
    // The checker is handed over to the fixture's set, and the dispatch picks it up from there on
    // its next call without being rebuilt.
    checkers.Replace(DesignCode::AS4100, std::make_unique<TGradedChecker>(2));
    int index = -1;
    // Grade 2's strengths are in both standards: standard 0 finds standard 1 first.
    EXPECT_EQ(dispatch.FindSteelGrade(350e6, 440e6, index, 0), 1);
    EXPECT_EQ(index, 102);
    EXPECT_EQ(dispatch.FindSteelGrade(350e6, 440e6, index, 2), 1);
    EXPECT_EQ(index, 202);
    // Grade 3 exists only in standard 2; within the tolerance of 1e-4.
    EXPECT_EQ(dispatch.FindSteelGrade(400e6 * (1 + 0.9e-4), 460e6, index, 0), 1);
    EXPECT_EQ(index, 203);
    // The tolerance is relative: on 400 MPa it is 40 kPa, so 36 kPa too much is still grade 203
    // and 44 kPa is not. The miss overwrites the index with 0 and does not leave the 203 from the
    // search before.
    EXPECT_EQ(dispatch.FindSteelGrade(400e6 * (1 + 1.1e-4), 460e6, index, 0), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(dispatch.FindSteelGrade(400e6, 460e6, index, 1), 0) << "not in standard 1";
    // A name shared by two standards is found as the later one.
    ASSERT_TRUE(dispatch.FindSteelGradeByName("G1", index));
    // The order is the reverse of the strength search, which stops at standard 1: G1 is both 101
    // and 201, and 201 is returned.
    EXPECT_EQ(index, 201);
    EXPECT_FALSE(dispatch.FindSteelGradeByName("G9", index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(dispatch.GetSteelGradeName(203), "Other");
    EXPECT_EQ(dispatch.GetSteelStandardName(201), "S2");
    EXPECT_EQ(dispatch.GetSteelStandardName(101), "Other");

    checkers.Replace(DesignCode::AS4100, std::make_unique<TGradedChecker>(0));
    // Without standards the index is the bare grade number, and the tolerance is ten times
    // tighter: 3.5 kPa on 350 MPa, so 3.15 kPa off is found and 3.85 kPa off is not.
    EXPECT_EQ(dispatch.FindSteelGrade(350e6 * (1 + 0.9e-5), 440e6, index, 0), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(dispatch.FindSteelGrade(350e6 * (1 + 1.1e-5), 440e6, index, 0), 0) << "1e-5 without standards";
    ASSERT_TRUE(dispatch.FindSteelGradeByName("G2", index));
    EXPECT_EQ(index, 2);
}

// Strength is flagged for cases 1 and 3 and serviceability for cases 2 and 3. That makes 2 times
// 16 strength kinds plus 2 times the 2 remaining kinds, 36 columns.
TEST_F(CodeDispatchTest, DesignColumnsCountTheFlaggedPasses) {
    BuildModel(DesignCode::AS4100, 3);
    settings.Strength = {};
    settings.Strength[0] = settings.Strength[2] = 1;
    settings.Serviceability[1] = settings.Serviceability[2] = 1;
    EXPECT_EQ(dispatch.GetDesignColumnCount(settings), 2 * 16 + 2 * 2);
    SetDesignCode(model, DesignCode::AIJ);
    EXPECT_EQ(dispatch.GetDesignColumnCount(settings), 2 * 12) << "no serviceability kinds";
    // The flags are still set here, but they count only for cases that have a key, so no keys
    // means no columns.
    settings.Keys.clear();
    EXPECT_EQ(dispatch.GetDesignColumnCount(settings), 0);
}

TEST_F(CodeDispatchTest, StoresGrowAndShrinkByEntry) {
    TMemberStore<int32_t> s;
    EXPECT_EQ(s.Resize(3), 1);
    *s.At(3) = 7;
    EXPECT_EQ(s.Resize(20), 1);
    // Growing must carry the old records over. A pointer taken before a resize should not be kept,
    // so the test asks for the record again.
    EXPECT_EQ(*s.At(3), 7);
    EXPECT_EQ(*s.At(20), 0) << "new records zeroed";
    // Entries run from 1 to the count; on either side the store returns null, which callers have
    // to test for.
    EXPECT_EQ(s.At(21), nullptr);
    EXPECT_EQ(s.At(0), nullptr);
    // Removing entry 2 renumbers all that follow, so the 7 written to entry 3 is now read at entry
    // 2.
    EXPECT_EQ(s.Remove(2), 1);
    EXPECT_EQ(s.Count(), 19);
    EXPECT_EQ(*s.At(2), 7) << "later records move down";
    EXPECT_EQ(s.Resize(0), 1);
    EXPECT_EQ(s.Count(), 0);
}

}  // namespace
}  // namespace bw::test

namespace bw::test {
namespace {

// Half away from zero; a ratio that is no number, or a capacity not above 0, fails at the
// largest percentage, which a finite ratio never reaches: that one stays a number.
TEST(Utilisation, RoundsAndFailsWhatCannotBeWorkedOut) {
    // The verdict follows the rounded percentage: 100.49 rounds to 100 and passes, 100.5 rounds to
    // 101 and fails. A negative action counts by its size. 32767 is kept for ratios that cannot be
    // worked out, so 1e9 over 1 stops at 32766 and stays defined.
    struct Case {
        double action, capacity;
        int percent;
        bool failed, defined;
    } cases[] = {
        {100.49, 100, 100, false, true}, {100.5, 100, 101, true, true},  {100, 100, 100, false, true},
        {-50, 100, 50, false, true},     {1, 0, 32767, true, false},     {0, 0, 32767, true, false},
        {1, -5, 32767, true, false},     {1e9, 1, 32766, true, true},    {std::nan(""), 1, 32767, true, false},
        {1, std::nan(""), 32767, true, false}, {INFINITY, 1, 32767, true, false},
    };
    for (const Case& c : cases) {
        const TUtilisation u = UtilisationOf(c.action, c.capacity);
        EXPECT_EQ(u.Percent, c.percent) << c.action << " / " << c.capacity;
        EXPECT_EQ(u.Failed, c.failed) << c.action << " / " << c.capacity;
        EXPECT_EQ(u.Defined, c.defined) << c.action << " / " << c.capacity;
    }
    EXPECT_EQ(RoundPercent(-2.5), -3);
    EXPECT_EQ(RoundPercent(-1e12), -32766);
    EXPECT_EQ(RoundPercent(INFINITY), 32767);
    EXPECT_FALSE(IsUnworkedPercent(RoundPercent(1e12)));
}

// Keys of modes and time-history items name no static case: factor 1, nothing recorded.
TEST_F(CodeDispatchTest, OnlyStaticKeysHaveALoadCase) {
    // A key holds the kind, a second number that is 1 for a nonlinear case, and the index. Only
    // kind 0 with an index from 1 to the two cases present finds a load case; index 3 and index 0
    // fall back to factor 1.
    BuildModel(DesignCode::ASD, 2);
    model.LoadCases.Case(2).AllowableStressFactor = 1.33;
    struct Case {
        ResultKey key;
        int staticCase;
        double factor;
    } cases[] = {{{0, 0, 2}, 2, 1.33}, {{0, 1, 2}, 2, 1.33}, {{1, 0, 2}, 0, 1.0},
                 {{2, 0, 1}, 0, 1.0},  {{0, 0, 3}, 0, 1.0},  {{0, 0, 0}, 0, 1.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ctx.StaticCaseOf(c.key), c.staticCase) << c.key.kind << " " << c.key.index;
        EXPECT_DOUBLE_EQ(ctx.AllowableStressFactor(c.key), c.factor) << c.key.kind << " " << c.key.index;
    }
    ctx.RecordUtilisation(1, 4, 40000, ResultKey{0, 1, 2});
    EXPECT_EQ(Record()->Efficiency[4], 32767) << "clamped to what the record holds";
    // Linear cases take the numbers 1 and 2 and nonlinear ones follow, so nonlinear case 2 is
    // stored as 2 + 2 = 4.
    EXPECT_EQ(Record()->GoverningCase[4], 4) << "a nonlinear case after the 2 static cases";
    ctx.RecordUtilisation(1, 5, 50, ResultKey{1, 0, 1});
    EXPECT_EQ(Record()->Efficiency[5], 0) << "a mode shape is no load case";
    EXPECT_EQ(ctx.Record(2), nullptr);
}

TEST_F(CodeDispatchTest, TheRecordsSectionQueries) {
    BuildModel(DesignCode::AIJ);
    EXPECT_EQ(dispatch.GetMemberSectionName(1), "310UB40.4");
    EXPECT_EQ(dispatch.GetMemberDesignedSectionName(1), "-") << "never designed";
    EXPECT_NEAR(dispatch.GetMemberSectionDepth(1), 0.304, 1e-6);
    EXPECT_NEAR(dispatch.GetMemberSectionWidth(1), 0.165, 1e-6);
    EXPECT_EQ(dispatch.GetMemberSectionShape(1), 1) << "an I section";
    // Until bit 0 is set and a best section stored, the designed name reads as a dash.
    Record()->DesignFlags = 1;
    Record()->BestSection = Record()->DesignSection;
    EXPECT_EQ(dispatch.GetMemberDesignedSectionName(1), "310UB40.4");
    // Group 0 leads to no section, and the queries then answer with an empty name or zero.
    Record()->DesignSection = SectionRef{0, 3};
    EXPECT_EQ(dispatch.GetMemberSectionName(1), "");
    EXPECT_EQ(dispatch.GetMemberSectionDepth(1), 0.0);
    EXPECT_EQ(dispatch.GetMemberSectionShape(1), 0);
}

TEST_F(CodeDispatchTest, ResettingTheDesignDataForACode) {
    BuildModel(DesignCode::AS4100, 2);
    model.LoadCases.Case(2).AllowableStressFactor = 1.33;
    Record()->Efficiency[3] = 70;
    Record()->RecordedChecks = 1u << 3;
    Record()->Kx = 0.7f;
    // The second argument decides about the load cases: false leaves the 1.33 alone, true puts the
    // factor back to 1. Results are cleared even with false, since they belong to the code that
    // was set before.
    EXPECT_EQ(dispatch.ResetDesignData(DesignCode::User, false), 1);
    EXPECT_EQ(Record()->Kx, 0.7f) << "what the user gave the record stays";
    EXPECT_EQ(GetDesignCode(model), DesignCode::User);
    EXPECT_EQ(Record()->Efficiency[3], 0);
    EXPECT_EQ(Record()->RecordedChecks, 0u);
    EXPECT_DOUBLE_EQ(model.LoadCases.Case(2).AllowableStressFactor, 1.33) << "kept without rebuild";
    EXPECT_EQ(dispatch.ResetDesignData(DesignCode::ASD, true), 1);
    EXPECT_DOUBLE_EQ(model.LoadCases.Case(2).AllowableStressFactor, 1.0);
}

}  // namespace
}  // namespace bw::test
