// Extracting a selection and duplicating it by repeated merges.
#include <gtest/gtest.h>

#include "model/merge/ModelMerge.h"
#include "model/records/ModelSelection.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

class Duplicate : public ::testing::Test {
protected:
    // Two members leave joint 1: member 1 along x, which is put in set 1, and member 2 along y,
    // which isn't. Joint 3 and member 2 must therefore stay out of whatever is extracted or
    // copied.
    Duplicate() {
        model.Initialise();
        int number = 0;
        model.LoadCases.AddCase(CaseType::Ordinary, number);
        AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {0, 5, 0}});
        model.AddMember(1, 2);
        model.AddMember(1, 3);
        model.SetJointRestraint(1, Flags({1, 2, 3}));
        TSelectionEdit(model).AddMemberToSet(1, 1);
    }
    HeadlessPlatform platform;
    TFrameModel model;
    std::string message;
};

TEST_F(Duplicate, ExtractionCopiesTheSelectedMembersTheirJointsAndTheirAttributes) {
    TFrameModel part;
    TMergeOptions options;
    ASSERT_EQ(ExtractSelection(model, part, options, 1), 1);
    // Joints 1 and 2 come along as the ends of member 1; joint 3 belongs to the unselected member
    // alone.
    ASSERT_EQ(part.Joints.Count(), 2);
    ASSERT_EQ(part.Members.Count(), 1);
    EXPECT_EQ(Ends(part, 1), (std::array<int32_t, 2>{1, 2}));
    EXPECT_EQ(part.Joints.At(1).SetBits, 0) << "copies carry no selection";
    ASSERT_EQ(part.Supports.Count(), 1);
    EXPECT_EQ(part.Supports.At(1).Joint, 1);
    EXPECT_EQ(part.LoadCases.Count(), 1);
}

TEST_F(Duplicate, CopiesWithConnectOnJoinTheJointsOfEarlierCopies) {
    TDuplicateSettings settings;
    settings.Copies = 2;
    settings.Kind = CopyKind::Linear;
    settings.Steps[0] = {1, 0, 0};
    // Supports are left out, or each copy would bring the support of joint 1 with it.
    settings.Options.Supports = 0;
    ASSERT_EQ(DuplicateSelection(model, settings, message), 1);
    // Copy 1 starts on joint 2; copy 2 starts on copy 1's far joint.
    EXPECT_EQ(model.Joints.Count(), 5);
    EXPECT_EQ(model.Members.Count(), 4);
    EXPECT_EQ(Ends(model, 3), (std::array<int32_t, 2>{2, 4}));
    EXPECT_EQ(Ends(model, 4), (std::array<int32_t, 2>{4, 5}));
    EXPECT_EQ(model.Joints.At(5).Position, (TPoint3D{3, 0, 0}));
    // Joint 2 ends member 1 and starts member 3.
    EXPECT_EQ(model.Joints.At(2).ConnectedMembers.Count, 2) << "adjacency rebuilt after each copy";
}

TEST_F(Duplicate, ATurnedCopyTakesJointsAndMembersOnly) {
    TDuplicateSettings settings;
    settings.Kind = CopyKind::Cylindrical;
    // A quarter turn about y takes joint 2 from (1, 0, 0) to (0, 0, -1), while joint 1 lies on the
    // axis and stays where it is.
    settings.Steps[1] = {0, 0, 3.14159265358979 / 2};
    ASSERT_EQ(DuplicateSelection(model, settings, message), 1);
    EXPECT_EQ(model.Supports.Count(), 1) << "the support at the origin was not copied";
    EXPECT_EQ(model.Members.Count(), 3);
    EXPECT_NEAR(model.Joints.At(model.Joints.Count()).Position.z, -1.0, 1e-12);
}

TEST_F(Duplicate, NothingSelectedAddsNothing) {
    TSelectionEdit(model).ClearSet(1);
    TDuplicateSettings settings;
    settings.Steps[0] = {0, 0, 2};
    // An empty selection counts as success, not as an error.
    EXPECT_EQ(DuplicateSelection(model, settings, message), 1);
    EXPECT_EQ(model.Members.Count(), 2);
}

}  // namespace
}  // namespace bw
