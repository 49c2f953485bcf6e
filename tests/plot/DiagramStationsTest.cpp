// The stations of the diagrams along design entries, over members 10 m long along x:
// member 1 from (0, 0, 0) to (10, 0, 0) and member 2 on to (20, 0, 0). δ is 5e-6 of the
// entry's length: 5e-5 m on one member, 1e-4 m on the design member of both.
#include <gtest/gtest.h>

#include <vector>

#include "mechanics/element/MemberRecovery.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"
#include "plot/DiagramStations.h"

namespace bw {
namespace {

constexpr int kMomentMz = 1, kMomentMy = 2, kShearVy = 3, kAxialPx = 5, kTorque = 6, kCombinedTop = 14,
              kDeflection = 18;
constexpr int16_t kPointY = -13, kUniformY = -14, kLocalMx = -5, kLocalMy = -15, kLocalMz = -25, kGlobalMx = 5;
constexpr double L = 10.0, d = 5e-5;
const ResultKey kCase1{0, 0, 1};

class DiagramStations : public ::testing::Test {
protected:
    // Geometry is computed after the members are added, since it depends on their joints. The
    // second load case lets tests place loads that a result of case 1 must normally ignore.
    void SetUp() override {
        for (double x : {0.0, 10.0, 20.0}) ASSERT_TRUE(model.AddJoint({x, 0.0, 0.0}));
        ASSERT_TRUE(model.AddMember(1, 2));
        ASSERT_TRUE(model.AddMember(2, 3));
        model.ComputeMemberGeometry(false);
        int n = 0;
        ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
    }
    // left and right are measured from the two ends of the member: 2 and 3 on a 10 m member make a
    // distributed load from 2 m to 7 m. w1 and w2 are its values at the start and the end.
    void Load(int member, int16_t kind, double left, double right, double w1, double w2, int loadCase = 1) {
        ASSERT_EQ(model.LoadCases.Case(loadCase).AddMemberLoad(member, kind, left, right, w1, w2, 0.0, false, L), 0);
    }
    // A negative entry names a member and a positive one a design member: -1 is member 1, and 1 is
    // the first design member.
    std::vector<double> Stations(int kind, int n = 7, int entry = -1, const ResultKey& key = kCase1,
                                 TStepManager* steps = nullptr) {
        TStationList list;
        BuildEntryStations(model, StationsTakeEveryCase(steps), key, entry, kind, n, list);
        return list.Values();
    }
    static void ExpectStations(const std::vector<double>& got, const std::vector<double>& want) {
        // Stops here when the counts differ, so the loop never reads past the end of got.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << "station " << i + 1;
    }

    TFrameModel model;
};

TEST_F(DiagramStations, AnUnloadedMemberHasItsEndsAndTheirNeighbours) {
    for (int kind : {kMomentMz, kShearVy, kTorque, kDeflection}) ExpectStations(Stations(kind), {0, d, L - d, L});
}

TEST_F(DiagramStations, AWholeMemberLoadGivesNMinusTwoInteriorPointsInAMomentDiagram) {
    Load(1, kUniformY, 0.0, 0.0, -1000.0, -1000.0);
    // With n = 27 the load adds 25 interior points, 10/26 m apart. Together with the two ends and
    // their neighbours that makes 29.
    const std::vector<double> s = Stations(kMomentMz, 27);
    ASSERT_EQ(s.size(), 29u);
    EXPECT_EQ(s[1], d);
    for (int i = 1; i <= 25; ++i) EXPECT_NEAR(s[i + 1], i * L / 26, 1e-12);
    EXPECT_EQ(s[27], L - d);
    // A shear diagram of a uniform load bends nowhere, and its ends are the member's.
    ExpectStations(Stations(kShearVy, 27), {0, d, L - d, L});
}

TEST_F(DiagramStations, APartialLoadGivesItsEndsAndItsShareOfThePoints) {
    Load(1, kUniformY, 2.0, 3.0, -1000.0, -1000.0);  // from 2 m to 7 m
    ExpectStations(Stations(kShearVy, 27), {0, d, 2, 7, L - d, L});
    // round(25 x 5 / 10) = 13, halves away from zero: 13 points 5/14 m apart.
    const std::vector<double> s = Stations(kMomentMz, 27);
    // In order: the start and its neighbour, the load's start at index 2, the 13 points at 3 to
    // 15, the load's end at 16, then the last neighbour and the end.
    ASSERT_EQ(s.size(), 4u + 2u + 13u);
    EXPECT_EQ(s[2], 2.0);
    EXPECT_NEAR(s[3], 2.0 + 5.0 / 14, 1e-12);
    EXPECT_NEAR(s[15], 2.0 + 13 * 5.0 / 14, 1e-12);
    EXPECT_EQ(s[16], 7.0);
}

TEST_F(DiagramStations, AVaryingLoadBendsTheShearDiagramToo) {
    // A load that grows from 1000 to 2000 makes the shear a curve, so the shear diagram gets n - 2
    // = 5 interior points as well. The axial diagram takes the same points, although the load acts
    // along y.
    Load(1, kUniformY, 0.0, 0.0, -1000.0, -2000.0);
    EXPECT_EQ(Stations(kShearVy, 7).size(), 4u + 5u);
    EXPECT_EQ(Stations(kAxialPx, 7).size(), 4u + 5u);
}

TEST_F(DiagramStations, PointLoadsKinkMomentsAndMakeForcesJump) {
    // The moment diagram only changes slope under the load, so one station at 4 is enough. The
    // shear has two values there and needs a station on either side, d away. The deflection stays
    // smooth and gets none.
    Load(1, kPointY, 4.0, 6.0, -500.0, 0.0);
    ExpectStations(Stations(kMomentMz), {0, d, 4, L - d, L});
    ExpectStations(Stations(kShearVy), {0, d, 4 - d, 4 + d, L - d, L});
    // The combined stresses take both rules.
    ExpectStations(Stations(kCombinedTop), {0, d, 4 - d, 4, 4 + d, L - d, L});
    ExpectStations(Stations(kDeflection), {0, d, L - d, L});
}

TEST_F(DiagramStations, APointLoadAtTheFirstEndAddsNoKink) {
    Load(1, kPointY, 0.0, L, -500.0, 0.0);
    ExpectStations(Stations(kMomentMz), {0, d, L - d, L});
}

TEST_F(DiagramStations, LoadsCloserThanAMillimetreGiveOneStationInEitherOrder) {
    Load(1, kPointY, 4.0, 6.0, -500.0, 0.0);
    // Half a millimetre from the station at 4, so it adds none. The station inserted first stays:
    // below, 6.0005 comes before 6.0 and is the one kept.
    Load(1, kPointY, 4.0005, 5.9995, -500.0, 0.0);
    ExpectStations(Stations(kMomentMz), {0, d, 4, L - d, L});
    Load(1, kPointY, 6.0005, 3.9995, -500.0, 0.0);
    Load(1, kPointY, 6.0, 4.0, -500.0, 0.0);
    ExpectStations(Stations(kMomentMz), {0, d, 4, 6.0005, L - d, L});
}

TEST_F(DiagramStations, ConcentratedMomentsJumpTheDiagramsTheyAct) {
    struct Case {
        int16_t load;
        int kind;
        bool jumps;
    };
    // A local moment makes only the diagram about its own axis jump. The global moment about x
    // jumps the bending diagram as well as the torque, although these members lie along x, so its
    // direction relative to the member is not used to rule a diagram out.
    const Case cases[] = {
        {kLocalMz, kMomentMz, true},  {kLocalMz, kMomentMy, false}, {kLocalMy, kMomentMy, true},
        {kLocalMy, kMomentMz, false}, {kLocalMx, kMomentMz, false}, {kLocalMx, kTorque, true},
        {kLocalMz, kTorque, false},   {kGlobalMx, kMomentMz, true}, {kGlobalMx, kTorque, true},
        {kLocalMz, kShearVy, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.load << " in kind " << c.kind);
        // Empties the case, so that each round sees its own load only.
        model.LoadCases.Case(1).MemberLoads.SetSize(0);
        Load(1, c.load, 3.0, 7.0, 100.0, 0.0);
        if (c.jumps)
            ExpectStations(Stations(c.kind), {0, d, 3 - d, 3 + d, L - d, L});
        else
            ExpectStations(Stations(c.kind), {0, d, L - d, L});
    }
}

TEST_F(DiagramStations, ADesignMemberJumpsAtItsInnerJointAndMeasuresLoadsAlongTheEntry) {
    ASSERT_TRUE(model.DesignMembers.SetSize(1));
    model.DesignMembers.At(1).MemberNumbers.Add(1);
    model.DesignMembers.At(1).MemberNumbers.Add(2);
    // The links are rebuilt once the design member's list of numbers is complete.
    model.RebuildDesignMemberLinks();
    const double D = 1e-4;
    ExpectStations(Stations(kShearVy, 7, 1), {0, D, 10 - D, 10 + D, 20 - D, 20});
    // Loads on the second member keep both sides of their jumps and both ends.
    Load(2, kPointY, 3.0, 7.0, -500.0, 0.0);
    // Member 2 begins 10 m along the entry. Its point load at 3 m therefore falls at 13, and this
    // load, from 5 m to 10 - 1 = 9 m of the member, runs from 15 to 19.
    Load(2, kUniformY, 5.0, 1.0, -1000.0, -1000.0);
    ExpectStations(Stations(kShearVy, 7, 1), {0, D, 10 - D, 10 + D, 13 - D, 13 + D, 15, 19, 20 - D, 20});
}

TEST_F(DiagramStations, OnlyStaticCasesHaveLoadStations) {
    Load(1, kPointY, 4.0, 6.0, -500.0, 0.0);
    // A first field of 1 asks for a result that is not static, so the load is left out. Case 2 has
    // no load of its own. A second field of 1 still finds the load of case 1 and gives both sides
    // of its jump.
    ExpectStations(Stations(kShearVy, 7, -1, ResultKey{1, 0, 1}), {0, d, L - d, L});
    ExpectStations(Stations(kShearVy, 7, -1, ResultKey{0, 0, 2}), {0, d, L - d, L});
    EXPECT_EQ(Stations(kShearVy, 7, -1, ResultKey{0, 1, 1}).size(), 6u);
}

TEST_F(DiagramStations, CumulativeStepResultsTakeTheLoadsOfEveryCase) {
    Load(1, kPointY, 4.0, 6.0, -500.0, 0.0, 2);
    TStepManager steps;
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    ASSERT_EQ(steps.AddStep(n, model), 0);
    steps.ResultsPresent = true;
    ExpectStations(Stations(kMomentMz, 7, -1, kCase1, &steps), {0, d, L - d, L});
    // The key still names case 1, but the cumulative view brings in the load of case 2 at 4 m.
    steps.ViewMode = StepView::Cumulative;
    ExpectStations(Stations(kMomentMz, 7, -1, kCase1, &steps), {0, d, 4, L - d, L});
    EXPECT_FALSE(steps.StepFlag());
}

TEST_F(DiagramStations, AnEntryThatNamesNothingHasNoStations) {
    // There is no member 3 and no design member 5. Both give an empty list and not the stations of
    // a bare member.
    EXPECT_TRUE(Stations(kMomentMz, 7, -3).empty());
    EXPECT_TRUE(Stations(kMomentMz, 7, 5).empty());
}

TEST(StationList, InsertsInPlaceOrGrowsToAPositionBeyondTheEnd) {
    TStationList list;
    EXPECT_EQ(list.InsertValues(1, 2, 5.0), 1);
    EXPECT_EQ(list.InsertValues(2, 1, 3.0), 1);
    EXPECT_EQ(list.Values(), (std::vector<double>{5.0, 3.0, 5.0}));
    // Positions count from 1. With three stations present, position 6 leaves a gap at 4 and 5,
    // which is filled with zeros before the two new values.
    EXPECT_EQ(list.InsertValues(6, 2, 9.0), 1);
    EXPECT_EQ(list.Values(), (std::vector<double>{5.0, 3.0, 5.0, 0.0, 0.0, 9.0, 9.0}));
    EXPECT_EQ(list.Error(), 0);
}

TEST(StationList, APositionBeyondEveryStationIsNotInserted) {
    TStationList list;
    list.InsertValues(1, 1, 0.0);
    list.InsertValues(2, 1, 2.0);
    // 2.5 lies past the last station and is dropped, so the ends must be in the list before
    // anything is inserted between them. 1.0009 and 0.9995 are within a millimetre of the station
    // at 1.0 and are dropped too.
    InsertStation(2.5, list);
    InsertStation(1.0, list);
    InsertStation(1.0009, list);
    InsertStation(0.9995, list);
    EXPECT_EQ(list.Values(), (std::vector<double>{0.0, 1.0, 2.0}));
}

// The case's loads found through an index of them by member give every member the
// stations the search of the whole list gives, whatever the order the loads were added
// in; an index of another case is not read.
TEST_F(DiagramStations, LoadsReadThroughTheCasesIndexGiveTheSameStations) {
    Load(2, kPointY, 3.0, 0.0, -500.0, -500.0);
    Load(1, kUniformY, 2.0, 1.0, -1000.0, -400.0);
    Load(2, kLocalMz, 6.0, 0.0, 200.0, 200.0);
    Load(1, kPointY, 7.5, 0.0, -300.0, -300.0);
    // Belongs to case 2. If that case's index were read for a result of case 1, member 1 would get
    // a station at 4 m instead of 7.5 m.
    Load(1, kPointY, 4.0, 0.0, -300.0, -300.0, 2);
    const TCaseLoadIndex own(model.LoadCases.Case(1), model.Members.Count());
    const TCaseLoadIndex other(model.LoadCases.Case(2), model.Members.Count());
    for (int kind : {kMomentMz, kShearVy, kAxialPx})
        for (int entry : {-1, -2}) {
            SCOPED_TRACE(kind * 10 - entry);
            for (const TCaseLoadIndex* index : {&own, &other}) {
                TStationList list;
                BuildEntryStations(model, false, kCase1, entry, kind, 7, list, index);
                // Stations passes no index, so its list comes from the search of all the loads and
                // serves as the reference.
                ExpectStations(list.Values(), Stations(kind, 7, entry));
            }
        }
}

}  // namespace
}  // namespace bw
