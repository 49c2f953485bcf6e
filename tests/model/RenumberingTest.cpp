// Deleting joints and members: every list that refers to a joint or a member
// loses what referred to the deleted one and moves the references above it down.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/design/DesignEntries.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "sections/SectionLibrary.h"
#include "tests/model/ModelFixtures.h"

namespace bw {
namespace {

using namespace test;
using Numbers = std::vector<int32_t>;
using NumberLists = std::vector<Numbers>;

// Construction steps keep data per joint and member beside the model; they hear of each deletion.
class StageRecorder : public TModelObserver {
public:
    void JointDeleted(TFrameModel&, int joint) override { told.push_back(joint); }
    void MemberDeleted(TFrameModel&, int member) override { told.push_back(-member); }
    Numbers told;  // joints as +j, members as -m, in the order deleted
};

// Every reference of the model, as numbers.
struct References {
    Numbers memberEnds{}, springMemberEnds{};
    Numbers supports{}, springs{}, masses{}, jointLoads{}, factoredJointLoads{}, timeHistoryLoads{};
    NumberLists linkGroups{};  // each group's joints, then its master
    Numbers memberLoads{}, thermalLoads{};
    NumberLists groups{}, designMembers{};
    Numbers designRecords{};  // per member the tag (Lcx) of its design record, 0 for none
    Numbers stagesTold{};
};

References Take(const TFrameModel& model, const StageRecorder& stages) {
    References r;
    for (const TMember& m : model.Members) r.memberEnds.insert(r.memberEnds.end(), m.EndJoints.begin(), m.EndJoints.end());
    for (const TSpringMember& s : model.SpringMembers)
        r.springMemberEnds.insert(r.springMemberEnds.end(), s.EndJoints.begin(), s.EndJoints.end());
    for (const TJointSupport& s : model.Supports) r.supports.push_back(s.Joint);
    for (const TJointSpring& s : model.Springs) r.springs.push_back(s.Joint);
    for (const TJointMass& s : model.Masses) r.masses.push_back(s.Joint);
    for (const TJointLoad& l : model.LoadCases.Case(1).JointLoads) r.jointLoads.push_back(l.Joint);
    for (const TJointLoad& l : model.LoadCases.Case(2).JointLoads) r.factoredJointLoads.push_back(l.Joint);
    for (const TTimeHistoryLoad& l : model.TimeHistoryCases.Case(1).Loads) r.timeHistoryLoads.push_back(l.Joint);
    for (const TLinkGroup& g : model.LinkGroups) {
        Numbers joints = Values(g.JointNumbers);
        joints.push_back(g.MasterJoint);
        r.linkGroups.push_back(joints);
    }
    for (const TMemberLoad& l : model.LoadCases.Case(1).MemberLoads) r.memberLoads.push_back(l.Member);
    for (const TThermalLoad& l : model.LoadCases.Case(1).ThermalLoads) r.thermalLoads.push_back(l.Member);
    for (const TGroup& g : model.Groups) r.groups.push_back(Values(g.MemberNumbers));
    for (const TDesignMember& d : model.DesignMembers) r.designMembers.push_back(Values(d.MemberNumbers));
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const int slot = model.DesignData.SlotOf(m);
        r.designRecords.push_back(slot > 0 ? static_cast<int32_t>(model.DesignData.Records.At(slot).Lcx) : 0);
    }
    r.stagesTold = stages.told;
    return r;
}

void ExpectSame(const References& actual, const References& expected, const std::string& row) {
    EXPECT_EQ(actual.memberEnds, expected.memberEnds) << row << ": member ends";
    EXPECT_EQ(actual.springMemberEnds, expected.springMemberEnds) << row << ": spring members";
    EXPECT_EQ(actual.supports, expected.supports) << row << ": supports";
    EXPECT_EQ(actual.springs, expected.springs) << row << ": springs";
    EXPECT_EQ(actual.masses, expected.masses) << row << ": masses";
    EXPECT_EQ(actual.jointLoads, expected.jointLoads) << row << ": joint loads";
    EXPECT_EQ(actual.factoredJointLoads, expected.factoredJointLoads) << row << ": factored case";
    EXPECT_EQ(actual.timeHistoryLoads, expected.timeHistoryLoads) << row << ": time-history loads";
    EXPECT_EQ(actual.linkGroups, expected.linkGroups) << row << ": link groups";
    EXPECT_EQ(actual.memberLoads, expected.memberLoads) << row << ": member loads";
    EXPECT_EQ(actual.thermalLoads, expected.thermalLoads) << row << ": thermal loads";
    EXPECT_EQ(actual.groups, expected.groups) << row << ": groups";
    EXPECT_EQ(actual.designMembers, expected.designMembers) << row << ": design members";
    EXPECT_EQ(actual.designRecords, expected.designRecords) << row << ": design records";
    EXPECT_EQ(actual.stagesTold, expected.stagesTold) << row << ": construction stages";
}

// Joints 1 to 4 and 6 lie on a line joined by members 1-2, 2-3, 3-4, 4-6 (members
// 1 to 4); joint 5 is joined to nothing but carries every kind of joint reference.
void BuildModel(TFrameModel& model) {
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {9, 9, 9}, {4, 0, 0}});
    for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}, {4, 6}})
        ASSERT_TRUE(model.AddMember(a, b));
    model.SetJointRestraint(1, Flags({1, 2, 3}));
    model.SetJointRestraint(5, Flags({1}));
    model.SetJointRestraint(6, Flags({2}));
    ASSERT_TRUE(model.SetJointSpring(5, 100.0, 3));
    ASSERT_TRUE(model.SetJointSpring(6, 200.0, 4));
    ASSERT_TRUE(model.SetJointMasses(5, {1, 1, 1, 0, 0, 0}));
    ASSERT_TRUE(model.SetJointMasses(6, {2, 2, 2, 0, 0, 0}));

    int c = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    TLoadCase& lc = model.LoadCases.Case(1);
    lc.AddJointLoad(5, 1.0, 2);
    lc.AddJointLoad(6, 2.0, 2);
    for (int m : {1, 3, 4}) lc.AddMemberLoad(m, 14, 0, 0, -1, -1, 0, false, 1.0);
    for (int m : {2, 4}) lc.AddThermalLoad(m, 2, 30, 10, 1e-5, 0.3);
    // A factored case's loads are derived: deletion leaves them for their rebuild.
    model.LoadCases.Case(2).AddJointLoad(6, 3.0, 2);
    model.LoadCases.Case(2).CaseType = CaseType::Factored;

    ASSERT_TRUE(model.TimeHistoryCases.SetCount(1));
    auto& th = model.TimeHistoryCases.Case(1).Loads;
    ASSERT_TRUE(th.SetSize(2));
    th.At(1).Joint = 5;
    th.At(2).Joint = 6;

    ASSERT_TRUE(model.LinkGroups.SetSize(2));
    model.LinkGroups.At(1).JointNumbers = IntList({5, 6, 1});
    model.LinkGroups.At(1).MasterJoint = 5;
    model.LinkGroups.At(1).Dof[0] = 1;
    model.LinkGroups.At(2).JointNumbers = IntList({4, 6});
    model.LinkGroups.At(2).MasterJoint = 6;
    model.LinkGroups.At(2).Dof[3] = 1;

    ASSERT_TRUE(model.Groups.SetSize(2));
    model.Groups.At(1).MemberNumbers = IntList({2, 4});
    model.Groups.At(2).MemberNumbers = IntList({3});
    ASSERT_TRUE(model.DesignMembers.SetSize(1));
    model.DesignMembers.At(1).MemberNumbers = IntList({2, 3, 4});
    model.RebuildLinks();

    for (auto [a, b] : std::vector<std::pair<int, int>>{{5, 1}, {6, 2}, {3, 4}})
        ASSERT_TRUE(model.AddSpringMember(a, b));

    TDesignRecord record;
    record.Lcx = 1.0f;
    ASSERT_TRUE(model.DesignData.StoreRecord(1, record));
    record.Lcx = 2.0f;  // the design member's record, in the slot of its first member
    ASSERT_TRUE(model.DesignData.StoreRecord(2, record));
}

// What every row that deletes joint 5 and no other joint expects of the joint
// references; the master 5 of the first link group hands over to the next
// joint, which then moves down with the rest.
References WithJoint5Gone(References r) {
    r.springMemberEnds = {5, 2, 3, 4};
    r.supports = {1, 5};
    r.springs = {5};
    r.masses = {5};
    r.jointLoads = {5};
    r.factoredJointLoads = {6};
    r.timeHistoryLoads = {5};
    r.linkGroups = {{5, 1, 5}, {4, 5, 5}};
    return r;
}

TEST(Deletion, EveryListIsRenumbered) {
    struct Row {
        std::string what;
        std::function<int(TFrameModel&)> operation;
        References expected;
    };
    const std::vector<Row> rows = {
        {"DeleteJoint 5 (joined to nothing)",
         [](TFrameModel& m) { return m.DeleteJoint(5); },
         WithJoint5Gone({
             .memberEnds = {1, 2, 2, 3, 3, 4, 4, 5},
             .memberLoads = {1, 3, 4},
             .thermalLoads = {2, 4},
             .groups = {{2, 4}, {3}},
             .designMembers = {{2, 3, 4}},
             .designRecords = {1, 2, 0, 0},
             .stagesTold = {5}
         })},
        {"ReplaceJoint 6 by 5",
         [](TFrameModel& m) { return m.ReplaceJoint(6, 5); },
         {.memberEnds = {1, 2, 2, 3, 3, 4, 4, 5},
          .springMemberEnds = {5, 1, 3, 4},
          .supports = {1, 5},
          .springs = {5},
          .masses = {5},
          .jointLoads = {5},
          .factoredJointLoads = {6},
          .timeHistoryLoads = {5},
          .linkGroups = {{5, 1, 5}, {4, 0}},  // one joint left: no master
          .memberLoads = {1, 3, 4},
          .thermalLoads = {2, 4},
          .groups = {{2, 4}, {3}},
          .designMembers = {{2, 3, 4}},
          .designRecords = {1, 2, 0, 0},
          .stagesTold = {6}}},
        {"DeleteMembers 1: joints 1 and 5 are left unconnected",
         [](TFrameModel& m) { return m.DeleteMembers(Bits(4, {1}), false); },
         {.memberEnds = {1, 2, 2, 3, 3, 4},
          .springMemberEnds = {4, 1, 2, 3},
          .supports = {4},
          .springs = {4},
          .masses = {4},
          .jointLoads = {4},
          .factoredJointLoads = {6},
          .timeHistoryLoads = {4},
          .linkGroups = {{3, 4, 4}},  // the first group kept one joint and went
          .memberLoads = {2, 3},
          .thermalLoads = {1, 3},
          .groups = {{1, 3}, {2}},
          .designMembers = {{1, 2, 3}},
          .designRecords = {2, 0, 0},
          .stagesTold = {-1, 5, 1}}},
        {"DeleteMembers 2: the first member of the design member",
         [](TFrameModel& m) { return m.DeleteMembers(Bits(4, {2}), false); },
         WithJoint5Gone({
             .memberEnds = {1, 2, 3, 4, 4, 5},
             .memberLoads = {1, 2, 3},
             .thermalLoads = {3},
             .groups = {{3}, {2}},
             .designMembers = {{2, 3}},
             .designRecords = {1, 2, 0},  // the design member's record moved on to its new first member
             .stagesTold = {-2, 5}
         })},
        {"DeleteMembers 3: inside the design member",
         [](TFrameModel& m) { return m.DeleteMembers(Bits(4, {3}), false); },
         WithJoint5Gone({
             .memberEnds = {1, 2, 2, 3, 4, 5},
             .memberLoads = {1, 3},
             .thermalLoads = {2, 3},
             .groups = {{2, 3}},  // the group of member 3 alone is gone
             .designMembers = {},  // the chain would break
             .designRecords = {1, 2, 0},
             .stagesTold = {-3, 5}
         })},
        {"DeleteMembers 4: the end of the design member",
         [](TFrameModel& m) { return m.DeleteMembers(Bits(4, {4}), false); },
         {.memberEnds = {1, 2, 2, 3, 3, 4},
          .springMemberEnds = {3, 4},
          .supports = {1},
          .springs = {},
          .masses = {},
          .jointLoads = {},
          .factoredJointLoads = {6},
          .timeHistoryLoads = {},
          .linkGroups = {},
          .memberLoads = {1, 3},
          .thermalLoads = {2},
          .groups = {{2}, {3}},
          .designMembers = {{2, 3}},
          .designRecords = {1, 2, 0},
          .stagesTold = {-4, 6, 5}}},
    };
    for (const Row& row : rows) {
        StageRecorder stages;
        TFrameModel model;
        model.SetObserver(&stages);
        BuildModel(model);
        ASSERT_TRUE(row.operation(model)) << row.what;
        ExpectSame(Take(model, stages), row.expected, row.what);
        EXPECT_EQ(model.AnyListError(), 0) << row.what;
    }
}

TEST(Deletion, CrossReferencesFollowTheMembers) {
    TFrameModel model;
    TSectionLibrary sections;
    BuildModel(model);
    ASSERT_TRUE(model.DeleteMembers(Bits(4, {1}), false));
    // Connected members, group and design-member numbers and entries match the new numbering.
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        const TSmallList& connected = model.Joints.At(j).ConnectedMembers;
        for (int i = 1; i <= connected.Count; ++i) {
            const auto ends = Ends(model, connected.At(i));
            EXPECT_TRUE(ends[0] == j || ends[1] == j) << "joint " << j;
        }
    }
    EXPECT_EQ(model.Joints.At(2).ConnectedMembers.Count, 2);
    EXPECT_EQ(model.Members.At(1).GroupNumber, 1);
    EXPECT_EQ(model.Members.At(2).GroupNumber, 2);
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(model.Members.At(m).DesignMemberNumber, 1);
    ASSERT_EQ(model.DesignEntries.Count(), 1);
    EXPECT_EQ(TDesignEntries(model).RepresentativeMember(1), 1);
    EXPECT_EQ(TDesignEntries(model).CopyRecordOfMember(sections, 3).Lcx, 2.0f);
    // Joint 3 and 4 of the remaining link group tie degree of freedom 4.
    EXPECT_EQ(model.Joints.At(3).LinkGroups[3], 1);
    EXPECT_EQ(model.Joints.At(4).LinkGroups[3], 1);
    EXPECT_EQ(model.Joints.At(1).LinkGroups[3], 0);
}

TEST(Deletion, SelectionCountsFollowTheRecords) {
    TFrameModel model;
    BuildModel(model);
    for (int j : {1, 5, 6}) TSelectionEdit(model).AddJointToSet(j, 1);
    TSelectionEdit(model).AddJointToSet(5, 3);
    ASSERT_TRUE(model.DeleteMembers(Bits(4, {1}), false));  // joints 1 and 5 go
    EXPECT_EQ(model.Joints.SetCounts[0], 1);
    EXPECT_EQ(model.Joints.SetCounts[2], 0);
    EXPECT_TRUE(TModelSelection(model).IsJointInSet(4, 1));
}

}  // namespace
}  // namespace bw
