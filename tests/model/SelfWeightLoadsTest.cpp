// The self-weight case's loads against the weight worked by hand: g = 9.806658848 m/s²
// times the section's mass per length, spread along a member parallel to Y, else over
// its projection on the X-Z plane.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/loads/LoadCases.h"
#include "model/loads/SelfWeightLoads.h"
#include "tests/model/ModelFixtures.h"
#include "tests/sections/LibraryFixture.h"

namespace bw {
namespace {

using namespace test;

// Each test starts from a library group of two sections, one of 10 kg/m and one of zero mass, and
// from a model with two load cases. Case 1 is ordinary and case 2 carries the self-weight;
// Weights() and the literal case numbers in the tests depend on that order.
class SelfWeightTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        model.Initialise();
        // Clearing the cases first makes the two added below numbers 1 and 2.
        model.LoadCases.RemoveAllCases();
        TSectionGroup& group = AddMappedGroup(29, kShapeISection, 2);
        group.Section(1).SetField(1, 10.0);  // kg/m
        group.Section(2).SetField(1, 0.0);
        int number = 0;
        EXPECT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
        EXPECT_EQ(model.LoadCases.AddCase(CaseType::SelfWeight, number), 0);
    }
    // A member from the origin to `end` with section s.
    int Member(TPoint3D end, int s = 1) {
        // Two new joints are appended for each member, so it joins the last two joints and shares
        // none with the members before it. The origin joints coincide in position but keep
        // separate numbers.
        AddJoints(model, {{0, 0, 0}, end});
        EXPECT_TRUE(model.AddMember(model.Joints.Count() - 1, model.Joints.Count()));
        const int m = model.Members.Count();
        model.SetMemberSection(sections, m, {1, static_cast<int16_t>(s)}, false);
        return m;
    }
    const TLoadCase& Weights() const { return model.LoadCases.Case(2); }
    TFrameModel model;
};

TEST_F(SelfWeightTest, EachMemberGetsItsWeightAsOneMarkedDistributedLoad) {
    // A 4 m member at 45° in the X-Y plane: r = 4/√2 = √8 ≈ 2.828 m along both X and Y, so its
    // projection on X-Z is r while its weight stays that of 4 m.
    const double r = 4.0 / std::sqrt(2.0);
    struct Case {
        TPoint3D end;
        int16_t kind;
        double w;  // N/m
    } cases[] = {
        {{4, 0, 0}, 14, -98.06658848},                     // horizontal: 392.26635392 N over 4 m
        {{0, 4, 0}, -4, -98.06658848},                     // vertical: along its own axis
        {{0, -4, 0}, -4, -98.06658848},                    // hanging down: still downwards
        {{r, r, 0}, 14, -392.26635392 / std::sqrt(8.0)},  // 45°: over the √8 m projection
        {{0, 3, 4}, 14, -9.806658848 * 10 * 5 / 4},        // 5 m long, 4 m projection on X-Z
        {{0, 0, 0}, -4, 0.0},                              // no length: no weight, and no 0/0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const int m = Member(c.end);
        AddMemberSelfWeight(model, sections, m, 2);
        // The members and loads of earlier rows stay in the model, so the load just added is the
        // last one.
        const TMemberLoad& load = Weights().MemberLoads.At(Weights().MemberLoads.Count());
        EXPECT_EQ(load.Member, m);
        // The stored kind carries the self-weight mark on top of the load kind; EffectiveKind()
        // gives the kind back without it.
        EXPECT_EQ(load.Kind, c.kind + kSelfWeightMark);
        EXPECT_EQ(load.EffectiveKind(), c.kind);
        EXPECT_EQ(load.LeftDistance, 0.0);
        EXPECT_EQ(load.RightDistance, 0.0);
        EXPECT_NEAR(load.LeftMagnitude, c.w, 1e-9);
        EXPECT_NEAR(load.RightMagnitude, c.w, 1e-9);
    }
    EXPECT_NEAR(-392.26635392 / std::sqrt(8.0), -138.687, 1e-3);
}

TEST_F(SelfWeightTest, TheCaseIsRegeneratedWithoutTheMembersThatIgnoreSelfWeight) {
    Member({4, 0, 0});
    const int ignored = Member({0, 4, 0});
    const int light = Member({0, 0, 4}, 2);
    model.Members.At(ignored).MemberFlags |= MemberFlag::IgnoreSelfWeight;
    EXPECT_EQ(SelfWeightCaseNumber(model), 2);
    // The last argument decides whether zero mass is accepted: member 3 has section 2 with 0 kg/m,
    // which is a problem with false and none with true.
    EXPECT_EQ(FindSectionMassProblem(model, sections, false), SectionMassProblem::ZeroMass);
    EXPECT_EQ(FindSectionMassProblem(model, sections, true), SectionMassProblem::None);
    for (int pass = 1; pass <= 2; ++pass) {  // a second pass replaces, never adds
        EXPECT_FALSE(UpdateSelfWeightCase(model, sections));
        ASSERT_EQ(Weights().MemberLoads.Count(), 2);
        EXPECT_EQ(Weights().MemberLoads.At(1).Member, 1);
        EXPECT_EQ(Weights().MemberLoads.At(2).Member, light);
        EXPECT_EQ(Weights().MemberLoads.At(2).LeftMagnitude, 0.0) << "a zero mass loads nothing";
    }
    EXPECT_EQ(model.LoadCases.Case(1).MemberLoads.Count(), 0) << "the ordinary case is left alone";
}

TEST_F(SelfWeightTest, AMissingSectionOrAMassThatIsNoNumberLeavesTheCaseWithoutLoads) {
    Member({4, 0, 0});
    ASSERT_FALSE(UpdateSelfWeightCase(model, sections));
    ASSERT_EQ(Weights().MemberLoads.Count(), 1);
    // The update above left one load in the case. Once the mass is NaN the update returns true and
    // that old load is gone too, so a refused case keeps no stale weights.
    sections.GetGroup(1).Section(1).SetField(1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(FindSectionMassProblem(model, sections, true), SectionMassProblem::InvalidMass);
    EXPECT_TRUE(UpdateSelfWeightCase(model, sections));
    EXPECT_EQ(Weights().MemberLoads.Count(), 0);
    // The mass is put right again so that the missing section of member 2 is the one problem left.
    sections.GetGroup(1).Section(1).SetField(1, 10.0);
    Member({0, 4, 0});
    model.SetMemberSection(sections, 2, {0, 0}, false);
    EXPECT_EQ(FindSectionMassProblem(model, sections, false), SectionMassProblem::MissingSection);
    EXPECT_TRUE(UpdateSelfWeightCase(model, sections));
    EXPECT_EQ(Weights().MemberLoads.Count(), 0);
}

}  // namespace
}  // namespace bw
