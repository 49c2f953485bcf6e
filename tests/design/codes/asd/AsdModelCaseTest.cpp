// The case values of the allowable-stress checks as the model gives them: end positions
// and translations, the base level, transverse loads by their direction across the member,
// released ends and the frame type.
#include <gtest/gtest.h>

#include "design/codes/asd/AsdModelCase.h"
#include "mechanics/along/ModelMemberActions.h"
#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ZeroMemberResults.h"

namespace bw::test {
namespace {

class AsdModelCaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.Initialise();
        // A column from (0, 2, 0) to (0, 5, 0), its member axis along global y.
        model.AddJoint({0, 2, 0});
        model.AddJoint({0, 5, 0});
        model.AddJoint({4, 1, 0});
        model.AddMember(1, 2);
        model.Members.At(1).Length = 3.0;
        int number = 0;
        model.LoadCases.AddCase(0, number);
        model.DesignEntries.Build(model.Members, model.DesignMembers);
        ASSERT_EQ(store.AllocateFamily(0, 1, 3, 1), 0);
        TResultSlot* slot = store.SlotFor(key);
        ASSERT_NE(slot, nullptr);
        slot->displacements[6 + 0] = 0.004f;
        slot->displacements[6 + 2] = 0.003f;
    }
    TAsdModelCase Case(const ResultKey& k) {
        entry = TDesignEntries(model).Resolve(1);
        return TAsdModelCase(model, store, actions, k, entry, nullptr, 1.25);
    }
    void AddLoad(int16_t kind) {
        TMemberLoad load;
        load.Member = 1;
        load.Kind = kind;
        load.LeftMagnitude = load.RightMagnitude = 1000.0;
        ASSERT_TRUE(model.LoadCases.Case(1).MemberLoads.Add(load));
    }

    HeadlessPlatform platform;
    TFrameModel model;
    TSectionLibrary sections;
    TZeroResults results;
    TModelMemberActions actions{model, sections, results};
    TResultsStore store;
    ResultKey key{0, 0, 1};
    TDesignEntry entry;
};

TEST_F(AsdModelCaseTest, GeometryAndTranslationsOfTheEntry) {
    TAsdModelCase c = Case(key);
    EXPECT_DOUBLE_EQ(c.EndPosition(2).y, 5.0);
    EXPECT_DOUBLE_EQ(c.MemberLength(), 3.0);
    EXPECT_DOUBLE_EQ(c.BaseLevel(), 1.0);
    EXPECT_FLOAT_EQ(static_cast<float>(c.EndTranslation(2).x), 0.004f);
    EXPECT_FLOAT_EQ(static_cast<float>(c.EndTranslation(2).z), 0.003f);
    EXPECT_DOUBLE_EQ(c.StressFactor(), 1.25);
    model.DesignData.Settings.FrameType = 2;
    EXPECT_EQ(c.FrameType(), 2);
}

TEST_F(AsdModelCaseTest, TransverseLoadsByTheirDirectionAcrossTheMember) {
    // Local y' (-14) bends the major axis, local z' (-24) the minor; a global y load runs
    // along this column and bends neither; a point moment is no transverse load.
    const struct {
        int16_t kind;
        bool major, minor;
    } rows[] = {{-14, true, false}, {-23, false, true}, {14, false, false}, {-15, false, false}, {-4, false, false}};
    for (const auto& row : rows) {
        model.LoadCases.Case(1).MemberLoads.SetSize(0);
        AddLoad(row.kind);
        TAsdModelCase c = Case(key);
        EXPECT_EQ(c.HasTransverseLoad(true), row.major) << row.kind;
        EXPECT_EQ(c.HasTransverseLoad(false), row.minor) << row.kind;
    }
    // A mode shape has no member loads.
    EXPECT_FALSE(Case({1, 0, 1}).HasTransverseLoad(false));
}

TEST_F(AsdModelCaseTest, BothEndsReleasedCountsPinnedJoints) {
    TAsdModelCase c = Case(key);
    EXPECT_FALSE(c.BothEndsReleased(6));
    model.Members.At(1).EndFixity.SetFixed(1, 6, false);
    EXPECT_FALSE(c.BothEndsReleased(6));
    model.Joints.At(2).JointFlags |= JointFlag::Pinned;
    EXPECT_TRUE(c.BothEndsReleased(6));
    EXPECT_FALSE(c.BothEndsReleased(5));
}

}  // namespace
}  // namespace bw::test
