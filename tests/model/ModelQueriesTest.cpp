// Sections by member, bounding boxes, lengths, case counts, the label-length check
// and the update of old 2D load kinds.
#include <gtest/gtest.h>

#include <numbers>

#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "model/file/Old2DLoads.h"
#include "model/queries/CaseCounts.h"
#include "model/queries/MemberEnds.h"
#include "model/queries/MemberSections.h"
#include "model/queries/ModelExtents.h"
#include "model/records/ModelSelection.h"
#include "tests/model/QueryFixtures.h"
#include "tests/sections/LibraryFixture.h"

namespace bw {
namespace {

using namespace test;
constexpr double kPi = std::numbers::pi;

class SectionQueryTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {4, 0, 0}});
        ASSERT_TRUE(model.AddMember(1, 2));
        TSectionGroup& group = AddMappedGroup(29, kShapeISection, 2);
        for (int p = 1; p <= 29; ++p) group.Section(1).SetField(p, 100.0 + p);
    }
    TFrameModel model;
};

TEST_F(SectionQueryTest, FlipsExchangeTheModuliOfTheFlippedAxis) {
    struct Row {
        uint16_t flags;
        int asked, read;
    };
    const Row rows[] = {
        {0, 14, 14},
        {MemberFlag::FlipXX, 14, 15},
        {MemberFlag::FlipXX, 15, 14},
        {MemberFlag::FlipXX, 16, 16},
        {MemberFlag::FlipYY, 16, 17},
        {MemberFlag::FlipYY, 17, 16},
        {MemberFlag::FlipYY, 14, 14},
        {MemberFlag::FlipXX | MemberFlag::FlipYY, 17, 16},
        {MemberFlag::FlipXX | MemberFlag::FlipYY, 8, 8},
    };
    model.SetMemberSection(sections, 1, {1, 1}, false);
    for (const Row& r : rows) {
        model.Members.At(1).MemberFlags = r.flags;
        double v = 0.0;
        ASSERT_EQ(LookUpMemberSection(model, sections, 1, r.asked, v), 1);
        EXPECT_DOUBLE_EQ(v, 100.0 + r.read) << "flags " << r.flags << " property " << r.asked;
        EXPECT_EQ(FlippedPropertyNumber(r.asked, r.flags & MemberFlag::FlipXX, r.flags & MemberFlag::FlipYY),
                  r.read);
    }
    EXPECT_DOUBLE_EQ(SectionDepthOfMember(model, sections, 1), 108.0);
    EXPECT_DOUBLE_EQ(SectionWidthOfMember(model, sections, 1), 109.0);
    EXPECT_EQ(MemberHasProperty(model, sections, 1, 15), 1);
}

TEST_F(SectionQueryTest, MissingOrInvalidSectionsAnswerZeroAndTheDrawingDefaults) {
    for (SectionRef ref : {SectionRef{0, 0}, SectionRef{2, 1}, SectionRef{1, 3}}) {
        model.SetMemberSection(sections, 1, ref, false);
        double v = 7.0;
        EXPECT_EQ(LookUpMemberSection(model, sections, 1, 8, v), 0);
        EXPECT_EQ(v, 0.0);
        EXPECT_DOUBLE_EQ(SectionDepthOfMember(model, sections, 1), 0.15);
        EXPECT_EQ(SectionWidthOfMember(model, sections, 1), 0.0);
        EXPECT_EQ(MemberShearArea(model, sections, 1, 1), 0.0);
    }
    model.SetMemberSection(sections, 1, {0, 0}, false);
    EXPECT_EQ(MemberHasProperty(model, sections, 1, 8), 0);
}

TEST_F(SectionQueryTest, SettingASectionRefreshesTheDesignRecordOnlyWhenAsked) {
    ASSERT_NE(model.DesignData.EntryRecord(sections, 1), nullptr);
    EXPECT_EQ(model.SetMemberSection(sections, 1, {1, 1}, false), 1);
    EXPECT_EQ(model.DesignData.EntryRecord(sections, 1)->MaxDepth, 0.0f);
    EXPECT_EQ(model.SetMemberSection(sections, 1, {1, 1}, true), 1);
    EXPECT_FLOAT_EQ(model.DesignData.EntryRecord(sections, 1)->MaxDepth, 108.0f);
    SectionRef ref;
    EXPECT_EQ(GetMemberSectionRef(model, 1, ref), 1);
    EXPECT_EQ(ref.group, 1);
    int g = 0, s = 0;
    model.SetMemberSection(sections, 1, {1, 0}, false);
    EXPECT_EQ(GetMemberSection(model, 1, g, s), 0);
    EXPECT_EQ(g, 1);
}

TEST(ModelQueries, SectionDeletedRenumbersTheGroupOnly) {
    TSectionLibrary sections;
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    const SectionRef before[] = {{2, 2}, {2, 3}, {2, 5}, {1, 5}, {0, 0}};
    for (SectionRef r : before) {
        ASSERT_TRUE(model.AddMember(1, 2));
        model.SetMemberSection(sections, model.Members.Count(), r, false);
    }
    EXPECT_EQ(IsSectionUsed(model, 2, 3), 1);
    EXPECT_EQ(model.SectionDeleted(2, 3), 1);
    const SectionRef after[] = {{2, 2}, {0, 0}, {2, 4}, {1, 5}, {0, 0}};
    for (int m = 1; m <= 5; ++m) {
        EXPECT_EQ(model.Members.At(m).Section.group, after[m - 1].group) << m;
        EXPECT_EQ(model.Members.At(m).Section.section, after[m - 1].section) << m;
    }
    EXPECT_EQ(IsSectionUsed(model, 2, 3), 0);
    EXPECT_EQ(model.SectionDeleted(2, 9), 0);
}

TEST(ModelQueries, LengthsAndBoxesTakeTheEndOffsets) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    model.Members.At(1).SetEndOffset(2, {1, 0, 0});
    model.ComputeMemberGeometry(false);
    EXPECT_DOUBLE_EQ(model.Members.At(1).Length, 5.0);
    EXPECT_DOUBLE_EQ(LongestMemberLength(model), 5.0);

    // An offset in member axes: local y of a member along X is global Y.
    model.Members.At(1).SetEndOffset(2, {0, 1, 0});
    model.Members.At(1).MemberFlags |= MemberFlag::OffsetsInMemberAxes;
    const TPoint3D end2 = MemberEndPosition(model, 1, 2);
    EXPECT_NEAR(end2.x, 4.0, 1e-12);
    EXPECT_NEAR(end2.y, 1.0, 1e-12);

    std::array<double, 6> box{-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(GetBoundingBox(model, box, 3, 1), 0);  // nothing selected: untouched
    EXPECT_EQ(box[0], -1.0);
    ASSERT_EQ(GetBoundingBox(model, box, 1, 0), 1);
    EXPECT_EQ(box[0], 0.0);
    EXPECT_EQ(box[3], 4.0);
    EXPECT_EQ(box[4], 3.0);
    TSelectionEdit(model).AddMemberToSet(1, 1);
    ASSERT_EQ(GetBoundingBox(model, box, 3, 1), 1);
    EXPECT_NEAR(box[4], 1.0, 1e-12);  // joint 3 is not selected; the offset end is
    EXPECT_EQ(GetBoundingBox(model, box, 4, 0), 0);

    TFrameModel empty;
    EXPECT_EQ(LongestMemberLength(empty), 0.0);
}

// Member geometry straight from the model, without motion.
class ModelGeometry : public TMemberGeometrySource {
public:
    explicit ModelGeometry(const TFrameModel& model) : model_(model) {}
    void MemberEnds(int m, TPoint3D& end1, TPoint3D& end2, double& roll) const override {
        end1 = MemberEndPosition(model_, m, 1);
        end2 = MemberEndPosition(model_, m, 2);
        roll = model_.Members.At(m).RollAngle;
    }
    void EndMotion(int, TPoint3D& t1, TPoint3D& t2, TPoint3D& r1, TPoint3D& r2) const override {
        t1 = t2 = r1 = r2 = {};
    }

private:
    const TFrameModel& model_;
};

TEST(ModelQueries, EntryVectorsTurnFromTheFirstMembersAxes) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {0, 3, 0}, {0, 6, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(2, 3));
    ASSERT_TRUE(model.DesignMembers.SetSize(1));
    model.DesignMembers.At(1).MemberNumbers = IntList({1, 2});
    model.RebuildDesignMemberLinks();
    const ModelGeometry geometry(model);
    TPoint3D v{1, 0, 0};  // local x of a column is global Y
    TDesignEntries(model).MemberToGlobal(1, v, geometry, false);
    EXPECT_NEAR(v.x, 0.0, 1e-12);
    EXPECT_NEAR(v.y, 1.0, 1e-12);
    v = {1, 0, 0};
    TDesignEntries(model).MemberToGlobal(-2, v, geometry, true);
    EXPECT_NEAR(v.y, 1.0, 1e-12);
}

TEST(ModelQueries, DesignLengthsFollowTheMembersUnlessTyped) {
    TFrameModel model;
    TSectionLibrary sections;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {3, 0, 0}, {5, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(2, 3));
    TDesignRecord* record = model.DesignData.EntryRecord(sections, 1);
    ASSERT_NE(record, nullptr);
    record->Lcy = 9.0f;
    record->LengthFlags = DesignLength::Lcy;
    model.ComputeMemberGeometry(true);
    record = model.DesignData.EntryRecord(sections, 1);
    EXPECT_FLOAT_EQ(record->Lcx, 3.0f);
    EXPECT_FLOAT_EQ(record->Lcy, 9.0f);
    EXPECT_EQ(model.DesignData.RefreshLengths(sections, true, 0), 1);
    EXPECT_FLOAT_EQ(model.DesignData.EntryRecord(sections, 1)->Lcy, 3.0f);
}

TEST(ModelQueries, CountsOfCasesAndLoads) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    int c = 0;
    for (int i = 0; i < 2; ++i) ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    model.LoadCases.Case(1).AddJointLoad(1, 1, 1);
    model.LoadCases.Case(2).AddJointLoad(2, 1, 1);
    model.LoadCases.Case(2).AddMemberLoad(1, 14, 0, 0, 1, 1, 0, false, 1.0);
    model.LoadCases.Case(2).Active = 0;
    model.DynamicCaseCount = 4;
    ASSERT_TRUE(model.TimeHistoryCases.SetCount(3));
    model.TimeHistoryCases.Case(2).Activity = 7;
    EXPECT_EQ(TotalJointLoads(model), 2);
    EXPECT_EQ(TotalMemberLoads(model), 1);
    EXPECT_EQ(TotalThermalLoads(model), 0);
    const int families[][2] = {{0, 2}, {1, 4}, {2, 3}, {3, 0}, {-1, 0}};
    for (const auto& f : families) EXPECT_EQ(CountCases(model, f[0]), f[1]) << f[0];
    EXPECT_EQ(CaseSelectionKind(model, 0, 0, 1), 1);
    EXPECT_EQ(CaseSelectionKind(model, 0, 0, 2), 0);
    EXPECT_EQ(CaseSelectionKind(model, 1, 0, 9), 1);
    EXPECT_EQ(CaseSelectionKind(model, 2, 0, 2), 7);
    EXPECT_EQ(CaseSelectionKind(model, 3, 0, 1), 0);
    EXPECT_EQ(CaseSelectionKind(model, 0, 0, 9), 0);
}

TEST(ModelQueries, CheckTextLengthWarnsBeyondTheLimit) {
    HeadlessPlatform platform;
    EXPECT_EQ(CheckTextLength("123456789012345", 15), 1);
    EXPECT_TRUE(platform.boxes.Shown().empty());
    EXPECT_EQ(CheckTextLength("1234567890123456", 15), 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Label must be no longer than 15 characters long");
}

TEST(ModelQueries, RollAngleClasses) {
    const std::pair<double, int> rows[] = {{0.0, 1},      {0.000009, 1}, {kPi / 2, 2}, {-kPi / 2, 3},
                                           {kPi, 4},      {-kPi, 0},     {0.1, 0},     {kPi / 2 + 0.00002, 0}};
    for (const auto& [beta, cls] : rows) EXPECT_EQ(RollAngleClass(beta), cls) << beta;
}

// One member per roll angle, each with one local load, in an ordinary case and a factored one.
TEST(ModelQueries, Update2DLoadKindsConvertsByRollClass) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    struct Row {
        double roll;
        int16_t kind;
        int16_t expectedKind;
        double sign;  // of the magnitudes afterwards
    };
    const Row rows[] = {
        {kPi / 2, -14, -24, 1},   {kPi, -14, -14, -1},       {-kPi / 2, -13, -23, -1}, {kPi / 2, -13, -23, 1},
        {kPi, -13, -13, -1},      {kPi / 2, 1986, 1976, 1},  {kPi / 2, -4, -4, 1},     {0.0, -14, -14, 1},
        {0.3, -14, -14, 1},       {kPi / 2, 14, 14, 1},
    };
    int c = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    TLoadCase& lc = model.LoadCases.Case(1);
    for (const Row& r : rows) {
        ASSERT_TRUE(model.AddMember(1, 2));
        const int m = model.Members.Count();
        model.Members.At(m).RollAngle = r.roll;
        int i = 0;
        ASSERT_EQ(lc.NewMemberLoad(i), 0);
        lc.SetMemberLoadMember(i, m);
        lc.SetMemberLoadKind(i, r.kind > 1950 ? r.kind - 2000 : r.kind, r.kind > 1950);
        for (int v = 1; v <= 4; ++v) lc.SetMemberLoadValue(i, v, v == 1 ? 0.2 : v == 2 ? 0.3 : 10.0);
    }
    ASSERT_EQ(Update2DLoadKinds(model), 1);
    for (int i = 1; i <= lc.MemberLoads.Count(); ++i) {
        const TMemberLoad& l = lc.MemberLoads.At(i);
        const Row& r = rows[i - 1];
        EXPECT_EQ(l.Kind, r.expectedKind) << i;
        EXPECT_DOUBLE_EQ(l.LeftDistance, 0.2) << i;
        EXPECT_DOUBLE_EQ(l.RightDistance, 0.3) << i;
        EXPECT_DOUBLE_EQ(l.LeftMagnitude, 10.0 * r.sign) << i;
        EXPECT_DOUBLE_EQ(l.RightMagnitude, 10.0 * r.sign) << i;
    }
}

TEST(ModelQueries, Update2DLoadKindsTurnsThermalLoadsAcrossY) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    struct Row {
        double roll;
        int16_t axis, expectedAxis;
        bool swapped;
    };
    const Row rows[] = {{kPi / 2, 2, 3, true}, {-kPi / 2, 2, 3, false}, {kPi, 2, 2, true},
                        {0.0, 2, 2, false},    {kPi / 2, 3, 3, false}};
    int c = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    TLoadCase& lc = model.LoadCases.Case(1);
    for (const Row& r : rows) {
        ASSERT_TRUE(model.AddMember(1, 2));
        model.Members.At(model.Members.Count()).RollAngle = r.roll;
        ASSERT_EQ(lc.AddThermalLoad(model.Members.Count(), r.axis, 30.0, 10.0, 1e-5, 0.3), 0);
    }
    EXPECT_EQ(Update2DLoadKinds(model), 1);
    for (int i = 1; i <= lc.ThermalLoads.Count(); ++i) {
        const TThermalLoad& l = lc.ThermalLoads.At(i);
        EXPECT_EQ(l.Axis, rows[i - 1].expectedAxis) << i;
        EXPECT_EQ(l.TopTemp, rows[i - 1].swapped ? 10.0 : 30.0) << i;
    }
    // Nothing left to convert on a model whose members all have roll 0.
    TFrameModel plain;
    plain.Initialise();
    AddJoints(plain, {{0, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(plain.AddMember(1, 2));
    ASSERT_EQ(plain.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    plain.LoadCases.Case(1).AddMemberLoad(1, -14, 0, 0, 1, 1, 0, false, 1.0);
    EXPECT_EQ(Update2DLoadKinds(plain), 0);
}

}  // namespace
}  // namespace bw
