// Static load cases: the load codes and their texts, the load edits, the case
// management and the copies.
#include <gtest/gtest.h>

#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// Checks the static load cases in memory: first the free functions that decode, name and parse
// load codes, then edits inside one case, and last the operations on the whole list such as
// inserting, deleting, copying and renumbering. The fixture's AddCase appends to one shared model,
// and the tests mostly look at the case through the reference it returns. Several of them go on
// using such a reference after adding further cases, so a case has to keep its address when the
// list grows. Factored cases get their loads from RebuildFactoredCases, which must run after the
// factors and the source loads are set.
struct KindRow {
    int stored;
    const char* name;
    TLoadForm form;
    bool global;
    int direction;
};

TEST(LoadKinds, EveryCodeDecodesToItsFormAxisAndText) {
    // The last digit gives the form (3 point, 4 distributed, 5 moment), the tens the axis, and a
    // negative sign means local. Moments count their directions from 4. So -25 is a local moment
    // about the third axis: direction 3 + 3 = 6, text Mz'.
    const KindRow rows[] = {
        {3, "Px", TLoadForm::Point, true, 1},         {13, "Py", TLoadForm::Point, true, 2},
        {23, "Pz", TLoadForm::Point, true, 3},        {-3, "Px'", TLoadForm::Point, false, 1},
        {-13, "Py'", TLoadForm::Point, false, 2},     {-23, "Pz'", TLoadForm::Point, false, 3},
        {4, "Wx", TLoadForm::Distributed, true, 1},   {14, "Wy", TLoadForm::Distributed, true, 2},
        {24, "Wz", TLoadForm::Distributed, true, 3},  {-4, "Wx'", TLoadForm::Distributed, false, 1},
        {-14, "Wy'", TLoadForm::Distributed, false, 2}, {-24, "Wz'", TLoadForm::Distributed, false, 3},
        {5, "Mx", TLoadForm::Moment, true, 4},        {15, "My", TLoadForm::Moment, true, 5},
        {25, "Mz", TLoadForm::Moment, true, 6},       {-5, "Mx'", TLoadForm::Moment, false, 4},
        {-15, "My'", TLoadForm::Moment, false, 5},    {-25, "Mz'", TLoadForm::Moment, false, 6},
        // a load of the self-weight case: code 14 with the mark
        {2014, "Wy", TLoadForm::Distributed, true, 2},
    };
    for (const KindRow& r : rows) {
        const TLoadKindCode k = DecodeLoadKind(r.stored);
        EXPECT_EQ(k.Form, r.form) << r.stored;
        EXPECT_EQ(k.Global, r.global) << r.stored;
        EXPECT_EQ(k.Direction(), r.direction) << r.stored;
        EXPECT_EQ(MemberLoadKindName(k.Effective), r.name) << r.stored;
        // The text leads back to the effective kind, so the mark is lost on the way: 2014 gives
        // Wy, and Wy gives 14.
        EXPECT_EQ(ParseMemberLoadKind(r.name), k.Effective) << r.name;
    }
    // 33 and -36 would need a fourth axis, and 2000 and 2033 are no better once the mark is taken
    // off, leaving 0 and 33.
    for (int bad : {0, 1, 6, 33, -36, 1950, 2000, 2033})
        EXPECT_FALSE(DecodeLoadKind(bad).Valid()) << bad;
    EXPECT_EQ(MemberLoadKindName(2014), "");  // names take the effective kind
    // Parsing is case-sensitive, and 0 stands for no match.
    EXPECT_EQ(ParseMemberLoadKind("wy"), 0);
    // The bare-code tests do not remove the mark.
    EXPECT_TRUE(IsPointLoadKind(-13));
    EXPECT_FALSE(IsPointLoadKind(2013));
    EXPECT_TRUE(IsMomentLoadKind(25));
    EXPECT_FALSE(IsMomentLoadKind(2025));
}

TEST(LoadKinds, JointLoadDirectionTexts) {
    const struct {
        const char* text;
        int direction;
    } parses[] = {{"Px'", -1}, {"Mz", 6}, {"Pxq", -1}, {"Px", 1}, {"px", 0}, {"My'", -5}, {"", 0}, {"P", 0}};
    // The sign comes from there being a third character, not from which one it is: Pxq gives -1
    // just as Px' does. Wrong case and texts that are too short give 0.
    for (const auto& p : parses) EXPECT_EQ(ParseJointLoadDirection(p.text), p.direction) << p.text;
    EXPECT_EQ(JointLoadDirectionName(-3), "Pz'");
    EXPECT_EQ(JointLoadDirectionName(4), "Mx");
    EXPECT_EQ(JointLoadDirectionName(0), "");
    EXPECT_EQ(JointLoadDirectionName(7), "");
}

class LoadCases : public ::testing::Test {
protected:
    TLoadCase& AddCase(int32_t type) {
        int number = 0;
        EXPECT_EQ(model.LoadCases.AddCase(type, number), 0);
        return model.LoadCases.Case(number);
    }
    HeadlessPlatform platform;
    TFrameModel model;
};

TEST_F(LoadCases, PointLoadsTakeTheirRightDistanceFromTheMemberLength) {
    TLoadCase& lc = AddCase(CaseType::Ordinary);
    // The last argument is the member length. The 99.0 passed as right distance is ignored for a
    // point load, which gets 6.0 - 1.5 = 4.5 instead; the moment below gets 6.0 - 2.0 = 4.0.
    ASSERT_EQ(lc.AddMemberLoad(1, 13, 1.5, 99.0, -2e3, -2e3, 0.0, false, 6.0), 0);
    ASSERT_EQ(lc.AddMemberLoad(1, -25, 2.0, 99.0, 5e3, 5e3, 0.0, false, 6.0), 0);
    ASSERT_EQ(lc.AddMemberLoad(1, 14, 1.0, 2.0, -1e3, -3e3, 0.0, false, 6.0), 0);
    EXPECT_DOUBLE_EQ(lc.MemberLoads.At(1).RightDistance, 4.5);
    EXPECT_DOUBLE_EQ(lc.MemberLoads.At(2).RightDistance, 4.0);
    EXPECT_DOUBLE_EQ(lc.MemberLoads.At(3).RightDistance, 2.0);  // a distributed load keeps it
    // The maxima compare sizes without sign and take both ends into account, so -1e3 and -3e3 give
    // 3e3 for the distributed load.
    EXPECT_DOUBLE_EQ(lc.MaxMemberPointLoad(), 2e3);
    EXPECT_DOUBLE_EQ(lc.MaxMemberMoment(), 5e3);
    EXPECT_DOUBLE_EQ(lc.MaxDistributedLoad(), 3e3);
}

TEST_F(LoadCases, SelfWeightLoadsKeepTheirMarkUntilCopied) {
    TLoadCase& sw = AddCase(CaseType::SelfWeight);
    // The true before the member length marks a self-weight load, which is stored as 2000 + 14.
    // The queries below must see through the mark.
    ASSERT_EQ(sw.AddMemberLoad(4, 14, 0.0, 0.0, -700.0, -700.0, 0.0, true, 3.0), 0);
    EXPECT_EQ(sw.MemberLoads.At(1).Kind, 2014);
    EXPECT_TRUE(sw.IsDistributedLoad(1));
    EXPECT_TRUE(sw.IsGlobalMemberLoad(1));
    EXPECT_FALSE(sw.IsLocalMemberLoad(1));
    EXPECT_EQ(sw.MemberLoadDirection(1), 2);
    EXPECT_EQ(MemberLoadKindName(sw.MemberLoads.At(1).EffectiveKind()), "Wy");

    TLoadCase& copy = AddCase(CaseType::Ordinary);
    ASSERT_EQ(model.LoadCases.CopyCaseLoads(1, 2), 0);
    ASSERT_EQ(copy.MemberLoads.Count(), 1);
    // In an ordinary case the load is a plain one, so the copy drops the mark: 2014 becomes 14.
    EXPECT_EQ(copy.MemberLoads.At(1).Kind, 14);
    EXPECT_DOUBLE_EQ(copy.MemberLoads.At(1).LeftMagnitude, -700.0);
    // A result of 0 does not prove that loads were copied: it is returned here, where the target
    // is refused, and also for the real copy above. Copying a case onto itself gives 1.
    EXPECT_EQ(model.LoadCases.CopyCaseLoads(2, 1), 0) << "case 1 is never a target";
    EXPECT_EQ(model.LoadCases.CopyCaseLoads(2, 2), 1);
}

TEST_F(LoadCases, UniformLoadNeedsTheFullLengthAndEqualEnds) {
    TLoadCase& lc = AddCase(CaseType::Ordinary);
    // The ends differ by 0.000005 and still count as equal, while a left distance of 0.001 in the
    // next load is already too much.
    lc.AddMemberLoad(1, -24, 0.0, 0.0, 10.0, 10.000005, 0.0, false, 5.0);
    lc.AddMemberLoad(1, -24, 0.001, 0.0, 10.0, 10.0, 0.0, false, 5.0);
    // The same numbers with the code of a point load, which is never uniform.
    lc.AddMemberLoad(1, -23, 0.0, 0.0, 10.0, 10.0, 0.0, false, 5.0);
    EXPECT_TRUE(lc.IsUniformLoad(1));
    EXPECT_FALSE(lc.IsUniformLoad(2));
    EXPECT_FALSE(lc.IsUniformLoad(3));
}

TEST_F(LoadCases, TheFiftyFirstCaseIsRefused) {
    for (int i = 1; i <= kMaxStaticCases; ++i) AddCase(CaseType::Ordinary);
    int number = -7;
    // A full list is not reported as an error: the result is 0 and number is left alone. Callers
    // have to look at the number or the count, whereas InsertCase returns 1.
    EXPECT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
    EXPECT_EQ(number, -7);
    EXPECT_EQ(model.LoadCases.Count(), kMaxStaticCases);
    EXPECT_EQ(model.LoadCases.InsertCase(1, CaseType::Ordinary), 1);
    EXPECT_EQ(model.LoadCases.Case(50).Number, 50);
}

TEST_F(LoadCases, FactoredCasesRefuseEveryLoadEdit) {
    TLoadCase& lc = AddCase(CaseType::Factored);
    EXPECT_EQ(lc.Factors.Count(), 50);
    // Gives the refused edits below an existing load to aim at, so that they fail because of the
    // case type and not because of a wrong load number.
    lc.SetJointLoadCount(1);  // the rebuild sizes factored lists this way
    lc.Modified = 0;
    int number = -1;
    EXPECT_EQ(lc.NewJointLoad(number), kErrorFactoredCase);
    // The output number is set to 0 on refusal, so the -1 from before does not survive.
    EXPECT_EQ(number, 0);
    EXPECT_EQ(lc.Modified, 1) << "New marks the case even when refused";
    EXPECT_EQ(lc.AddMemberLoad(1, 4, 0, 0, 1, 1, 0, false, 1), kErrorFactoredCase);
    // Cleared again because the refused New has set it. The setters that follow must leave it at
    // 0.
    lc.Modified = 0;
    EXPECT_EQ(lc.SetJointLoadMagnitude(1, 5.0), kErrorFactoredCase);
    EXPECT_EQ(lc.SetJointLoadJoint(1, 3), kErrorFactoredCase);
    EXPECT_EQ(lc.SelectJointLoad(1, 3, true), kErrorFactoredCase);
    EXPECT_EQ(lc.Modified, 0);
    EXPECT_EQ(lc.DeleteJointLoad(1), kErrorFactoredCase);
    EXPECT_EQ(lc.JointLoads.Count(), 1);
    // Still the values of a freshly sized load: joint 3 and selection 3 from the refused calls
    // have not got through.
    EXPECT_EQ(lc.JointLoads.At(1).Joint, 0);
    EXPECT_EQ(lc.JointLoads.At(1).SelectionBits[0], 0);
    lc.SetJointLoadActive(1, false);  // the analysis may switch any load off
    EXPECT_EQ(lc.JointLoads.At(1).Active, 0);
}

TEST_F(LoadCases, SelectionBitsCountFromTheMostSignificantBit) {
    TLoadCase& lc = AddCase(CaseType::Ordinary);
    lc.AddJointLoad(1, 1.0, 1);
    lc.AddJointLoad(2, 1.0, 1);
    lc.Modified = 0;
    EXPECT_EQ(lc.SelectJointLoad(2, 3, true), 0);
    // Number 3 is the third bit from the top of the first byte: 0x80 >> 2 = 0x20.
    EXPECT_EQ(lc.JointLoads.At(2).SelectionBits[0], 0x20);
    // Selecting is no change to the model's data, so the case is not marked as modified.
    EXPECT_EQ(lc.Modified, 0);
    EXPECT_EQ(lc.FirstSelectedJointLoad(3), 2);
    // 0 means that no load is selected, which works because load numbers start at 1.
    EXPECT_EQ(lc.FirstSelectedJointLoad(1), 0);
    lc.SelectJointLoad(2, 3, false);
    EXPECT_EQ(lc.FirstSelectedJointLoad(3), 0);
}

TEST_F(LoadCases, DeletingACaseKeepsEveryFactorWithItsCase) {
    for (int i = 1; i <= 3; ++i) AddCase(CaseType::Ordinary);
    TLoadCase& combined = AddCase(CaseType::Factored);
    combined.SetFactor(1, 1.2);
    combined.SetFactor(2, 1.5);
    combined.SetFactor(3, 0.9);
    // The last slot is filled to show what moves in behind it when the factors shift down.
    combined.SetFactor(50, 7.0);
    ASSERT_EQ(model.LoadCases.DeleteCase(2), 0);
    ASSERT_EQ(model.LoadCases.Count(), 3);
    // The factored case was number 4 and is now 3, so it is fetched afresh. Its factors close the
    // gap in the same way: 0.9 goes from slot 3 to 2 and 7.0 from 50 to 49.
    const TLoadCase& now = model.LoadCases.Case(3);
    EXPECT_EQ(now.Number, 3);
    EXPECT_DOUBLE_EQ(now.GetFactor(1), 1.2);
    EXPECT_DOUBLE_EQ(now.GetFactor(2), 0.9);
    EXPECT_EQ(now.IsFactorIncluded(2), 1);
    EXPECT_DOUBLE_EQ(now.GetFactor(49), 7.0);
    // The slot freed at the end is cleared, factor and flag, and the list keeps its 50 entries.
    EXPECT_DOUBLE_EQ(now.GetFactor(50), 0.0);
    EXPECT_EQ(now.IsFactorIncluded(50), 0);
    EXPECT_EQ(now.Factors.Count(), 50);
    EXPECT_EQ(model.LoadCases.Case(1).Modified, 1);
}

TEST_F(LoadCases, InsertingACaseMovesTheFactorsAlong) {
    AddCase(CaseType::Ordinary);
    AddCase(CaseType::Ordinary);
    TLoadCase& combined = AddCase(CaseType::Factored);
    combined.SetFactor(1, 1.2);
    combined.SetFactor(2, 1.5);
    // The new case takes number 2. The old case 2 becomes 3 and its factor 1.5 goes with it, while
    // the factored case moves from 3 to 4.
    ASSERT_EQ(model.LoadCases.InsertCase(2, CaseType::Ordinary), 0);
    ASSERT_EQ(model.LoadCases.Count(), 4);
    const TLoadCase& moved = model.LoadCases.Case(4);
    EXPECT_TRUE(moved.IsFactored());
    EXPECT_DOUBLE_EQ(moved.GetFactor(1), 1.2);
    // The new case has no part in existing combinations until someone gives it a factor.
    EXPECT_EQ(moved.IsFactorIncluded(2), 0);
    EXPECT_DOUBLE_EQ(moved.GetFactor(3), 1.5);
    EXPECT_EQ(moved.Factors.Count(), 50);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(model.LoadCases.Case(i).Number, i);
}

TEST_F(LoadCases, SplittingADistributedLoadShareItLinearly) {
    TLoadCase& lc = AddCase(CaseType::Ordinary);
    // Distances are measured from the nearer end, so the load covers 2 to 8 of the length 10. It
    // rises from 10 to 22 over 6 units, 2 per unit.
    ASSERT_EQ(lc.AddMemberLoad(7, -14, 2.0, 2.0, 10.0, 22.0, 0.5, false, 10.0), 0);
    // the new member 8 takes 5..10, then member 7 keeps 0..5
    ASSERT_EQ(lc.SplitMemberLoad(1, 8, 5.0, 10.0, 5.0), 0);
    // A split onto the load's own member changes it in place, while the one onto member 8 added a
    // new load. In the reverse order load 1 would already be cut to 0..5 when the piece for 5..10
    // is taken from it.
    ASSERT_EQ(lc.SplitMemberLoad(1, 7, 0.0, 10.0, 5.0), 0);
    ASSERT_EQ(lc.MemberLoads.Count(), 2);
    const TMemberLoad& kept = lc.MemberLoads.At(1);
    const TMemberLoad& piece = lc.MemberLoads.At(2);
    EXPECT_EQ(piece.Member, 8);
    EXPECT_DOUBLE_EQ(piece.LeftDistance, 0.0);
    // At the cut, 3 units into the load, the value is 10 + 3 * 2 = 16. The piece starts and the
    // kept part ends with it.
    EXPECT_DOUBLE_EQ(piece.LeftMagnitude, 16.0);
    EXPECT_DOUBLE_EQ(piece.RightDistance, 2.0);
    EXPECT_DOUBLE_EQ(piece.RightMagnitude, 22.0);
    EXPECT_DOUBLE_EQ(piece.AuxValue, 0.5);
    EXPECT_EQ(kept.Member, 7);
    EXPECT_DOUBLE_EQ(kept.LeftDistance, 2.0);
    EXPECT_DOUBLE_EQ(kept.LeftMagnitude, 10.0);
    EXPECT_DOUBLE_EQ(kept.RightDistance, 0.0);
    EXPECT_DOUBLE_EQ(kept.RightMagnitude, 16.0);
}

TEST_F(LoadCases, DeletingByKindComparesTheEffectiveKindAndSkipsFactoredCases) {
    TLoadCase& sw = AddCase(CaseType::SelfWeight);
    sw.AddMemberLoad(1, 14, 0, 0, -1, -1, 0, true, 2.0);
    sw.AddMemberLoad(2, 14, 0, 0, -1, -1, 0, false, 2.0);
    sw.AddMemberLoad(2, 4, 0, 0, -1, -1, 0, false, 2.0);
    TLoadCase& combined = AddCase(CaseType::Factored);
    combined.SetFactor(1, 1.0);
    ASSERT_EQ(model.LoadCases.RebuildFactoredCases(false), 0);
    ASSERT_EQ(combined.MemberLoads.Count(), 3);

    // Member 0 matches every member. Kind 14 takes both the plain 14 and the marked 2014 and
    // leaves only the load of kind 4.
    model.LoadCases.DeleteMemberLoads(0, 0, 14);
    ASSERT_EQ(sw.MemberLoads.Count(), 1);
    EXPECT_EQ(sw.MemberLoads.At(1).Kind, 4);
    EXPECT_EQ(combined.MemberLoads.Count(), 3) << "left for the rebuild";
    // With 1 as second argument the kind is ignored, so everything on member 2 goes. The call for
    // joint loads below works the same way.
    model.LoadCases.DeleteMemberLoads(2, 1, 0);
    EXPECT_EQ(sw.MemberLoads.Count(), 0);

    sw.AddJointLoad(3, 1.0, 2);
    sw.AddJointLoad(3, 1.0, -2);
    sw.AddJointLoad(4, 1.0, 2);
    // The sign of the direction counts: the load at joint 3 with -2 stays, and so does the one at
    // joint 4.
    model.LoadCases.DeleteJointLoads(3, 0, 2);
    ASSERT_EQ(sw.JointLoads.Count(), 2);
    EXPECT_EQ(sw.JointLoads.At(1).Direction, -2);
    model.LoadCases.DeleteJointLoads(0, 1, 0);
    EXPECT_EQ(sw.JointLoads.Count(), 0);
}

TEST_F(LoadCases, CopyIntoAnotherModelFollowsTheMaps) {
    TLoadCase& lc = AddCase(CaseType::Ordinary);
    lc.Name = "Wind";
    lc.AddJointLoad(1, 10.0, 1);
    lc.AddJointLoad(2, 20.0, 2);
    lc.AddMemberLoad(1, 3, 1.0, 0.0, 5.0, 5.0, 0.0, false, 4.0);
    lc.AddMemberLoad(2, 4, 0.0, 0.0, 6.0, 6.0, 0.0, false, 4.0);
    lc.AddThermalLoad(2, 3, 20.0, 10.0, 1.2e-5, 0.3);
    lc.SelectJointLoad(2, 3, true);
    TLoadCase& combined = AddCase(CaseType::Factored);
    combined.SetFactor(1, 2.0);

    TFrameModel other;
    // Entry i holds the new number of joint i, and 0 drops its loads: joint 1 is dropped and joint
    // 2 becomes 5.
    const TIntList jointMap = IntList({0, 5});
    // Member 1 becomes 9. Member 2 is dropped together with its distributed and its thermal load.
    const TIntList memberMap = IntList({9, 0});
    TLoadCopyOptions options;
    ASSERT_EQ(model.LoadCases.CopyCasesInto(other.LoadCases, options, jointMap, memberMap), 1);
    ASSERT_EQ(other.LoadCases.Count(), 2);
    const TLoadCase& copy = other.LoadCases.Case(1);
    EXPECT_EQ(copy.Name, "Wind");
    ASSERT_EQ(copy.JointLoads.Count(), 1);
    EXPECT_EQ(copy.JointLoads.At(1).Joint, 5);
    EXPECT_EQ(copy.JointLoads.At(1).SelectionBits[0], 0) << "nothing is selected in the other model";
    ASSERT_EQ(copy.MemberLoads.Count(), 1);
    EXPECT_EQ(copy.MemberLoads.At(1).Member, 9);
    EXPECT_EQ(copy.ThermalLoads.Count(), 0);
    // the factored case comes from its rebuild in the other model
    const TLoadCase& rebuilt = other.LoadCases.Case(2);
    ASSERT_EQ(rebuilt.JointLoads.Count(), 1);
    // The one joint load that was copied, 20, times the factor 2. The dropped load of 10 has no
    // share in it.
    EXPECT_DOUBLE_EQ(rebuilt.JointLoads.At(1).Magnitude, 40.0);
    EXPECT_EQ(rebuilt.Modified, 0);

    options.MemberLoads = false;
    // Empty maps leave nothing out, so both joint loads arrive. The count of 2 also shows that the
    // earlier copy is replaced and not added to.
    ASSERT_EQ(model.LoadCases.CopyCasesInto(other.LoadCases, options, TIntList(), TIntList()), 1);
    EXPECT_EQ(other.LoadCases.Case(1).JointLoads.Count(), 2);
    EXPECT_EQ(other.LoadCases.Case(1).MemberLoads.Count(), 0);
}

TEST_F(LoadCases, AssignCopiesEveryCaseWhole) {
    TLoadCase& lc = AddCase(CaseType::Ordinary);
    lc.Name = "Dead";
    lc.AddJointLoad(3, -5.0, 2);
    lc.Settings.Increments = 12;
    // Assign takes over the selection counts as well, unlike the copy by maps, which clears the
    // selection.
    lc.SelectedLoadCounts[0][2] = 1;
    AddCase(CaseType::Factored).SetFactor(1, 1.4);
    TFrameModel other;
    other.LoadCases.Assign(model.LoadCases);
    ASSERT_TRUE(other.LoadCases.SameCaseTypes(model.LoadCases));
    const TLoadCase& copy = other.LoadCases.Case(1);
    EXPECT_EQ(copy.Name, "Dead");
    EXPECT_EQ(copy.JointLoads.Count(), 1);
    EXPECT_EQ(copy.Settings.Increments, 12);
    EXPECT_EQ(copy.SelectedLoadCounts[0][2], 1);
    EXPECT_DOUBLE_EQ(other.LoadCases.Case(2).GetFactor(1), 1.4);
    other.LoadCases.Case(2).CaseType = CaseType::Ordinary;
    EXPECT_FALSE(other.LoadCases.SameCaseTypes(model.LoadCases));
    // Assigning a list to itself must not empty it before it is read.
    model.LoadCases.Assign(model.LoadCases);
    EXPECT_EQ(model.LoadCases.Count(), 2);
}

TEST_F(LoadCases, RenumberingTablesReachFactoredCasesToo) {
    TLoadCase& lc = AddCase(CaseType::Ordinary);
    lc.AddJointLoad(1, 1.0, 1);
    lc.AddJointLoad(3, 1.0, 1);
    lc.AddMemberLoad(2, 4, 0, 0, 1, 1, 0, false, 1.0);
    TLoadCase& combined = AddCase(CaseType::Factored);
    combined.SetFactor(1, 1.0);
    model.LoadCases.RebuildFactoredCases(false);
    // Entry i is the new number of joint i, so 1 becomes 2. Joint 3 has no entry in a table of
    // two.
    EXPECT_TRUE(model.LoadCases.RenumberJointLoads(IntList({2, 1})));
    EXPECT_EQ(lc.JointLoads.At(1).Joint, 2);
    EXPECT_EQ(lc.JointLoads.At(2).Joint, 3) << "outside the table: kept";
    // No rebuild runs in between, so the table itself must have been applied to the loads of the
    // factored case.
    EXPECT_EQ(combined.JointLoads.At(1).Joint, 2);
    EXPECT_TRUE(model.LoadCases.RenumberMemberLoads(IntList({1, 5})));
    EXPECT_EQ(lc.MemberLoads.At(1).Member, 5);
    EXPECT_EQ(combined.MemberLoads.At(1).Member, 5);
}

}  // namespace
}  // namespace bw
