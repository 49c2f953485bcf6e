// The member details stations follow the Plot window's entry and the shown key, and
// lie evenly along the entry.
#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"
#include "tables/results/MemberDetailsRefresh.h"

namespace bw {
namespace {

class MemberDetailsRefresh : public ::testing::Test {
protected:
    MemberDetailsRefresh() {
        model.Initialise();
        model.AddJoint({0, 0, 0});
        model.AddJoint({0, 0, 4});
        model.AddMember(1, 2);
        for (int family : {ResultFamily::Static, ResultFamily::Modes}) {
            EXPECT_EQ(store.AllocateFamily(family, 1, 2, 1), 0);
            store.SetFamilyPresent(family, 1);
        }
    }
    TFrameModel model;
    TResultsStore store;
    TMemberStationTable stations;
};

TEST_F(MemberDetailsRefresh, StationsLieEvenlyAlongTheEntry) {
    EXPECT_FLOAT_EQ(StationPosition(1, 9), 0.0f);
    EXPECT_FLOAT_EQ(StationPosition(2, 9), 0.125f);
    EXPECT_FLOAT_EQ(StationPosition(9, 9), 1.0f);
    EXPECT_FLOAT_EQ(StationPosition(2, 3), 0.5f);
    // One station cannot span the entry: it sits at half length.
    EXPECT_FLOAT_EQ(StationPosition(1, 1), 0.5f);

    ASSERT_TRUE(stations.Resize(1));
    const TMemberDetailsRefresh one = RefreshMemberDetails(stations, model, store, -1, {0, 0, 1});
    EXPECT_EQ(one.rows, 1);
    EXPECT_FLOAT_EQ(stations.Distances()[0], 2.0f);
}

TEST_F(MemberDetailsRefresh, OnlyAnEntryWithUsableResultsHasRows) {
    ASSERT_TRUE(stations.Resize(5));
    struct Case {
        int entry;
        ResultKey key;
        bool newCase;
        int rows;
    } cases[] = {
        {-1, {0, 0, 1}, true, 5},
        {-1, {0, 0, 1}, false, 5},   // nothing changed
        {0, {0, 0, 1}, true, 0},     // nothing picked
        {-1, {1, 0, 1}, true, 0},    // mode shapes have no member details
        {-1, {0, 0, 2}, true, 0},    // no results for case 2
        {-1, {0, 1, 1}, true, 0},    // nor nonlinear ones
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " " << c.key.kind << "," << c.key.index);
        const TMemberDetailsRefresh refresh = RefreshMemberDetails(stations, model, store, c.entry, c.key);
        EXPECT_EQ(refresh.newCase, c.newCase);
        EXPECT_EQ(refresh.rows, c.rows);
        EXPECT_EQ(stations.DesignEntry, c.entry);
        EXPECT_EQ((ResultKey{stations.Kind, stations.SubKind, stations.Index}), c.key);
    }
}

}  // namespace
}  // namespace bw
