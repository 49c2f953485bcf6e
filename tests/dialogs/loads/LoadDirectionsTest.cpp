// The direction buttons of the load dialogs by dialog and projection, and the codes a
// button and its axes give.
#include <gtest/gtest.h>

#include "dialogs/loads/LoadDirections.h"

namespace bw {
namespace {

constexpr int X = 1, Y = 2, Z = 3;

TEST(LoadDirections, EveryDialogsButtonsFollowTheScreenInEachProjection) {
    struct Row {
        int projection;
        TLoadButtons force, point, moment;
    };
    // Force (and distributed): down, up, left, right; point: down, up, right, left;
    // moment: about the axis towards the viewer, + then -.
    const Row rows[] = {
        {1, {-Y, Y, -X, X, 0, 0}, {-Y, Y, X, -X, 0, 0}, {Z, -Z, 0, 0, 0, 0}},
        {2, {Z, -Z, -X, X, 0, 0}, {Z, -Z, X, -X, 0, 0}, {Y, -Y, 0, 0, 0, 0}},
        {3, {-Y, Y, Z, -Z, 0, 0}, {-Y, Y, -Z, Z, 0, 0}, {X, -X, 0, 0, 0, 0}},
        {4, {-Y, Y, -Z, Z, 0, 0}, {-Y, Y, Z, -Z, 0, 0}, {-X, X, 0, 0, 0, 0}},
        {5, {-Y, Y, X, -X, 0, 0}, {-Y, Y, -X, X, 0, 0}, {-Z, Z, 0, 0, 0, 0}},
        {6, {-Z, Z, -X, X, 0, 0}, {-Z, Z, X, -X, 0, 0}, {-Y, Y, 0, 0, 0, 0}},
        {7, {-Y, Y, X, -X, Z, -Z}, {-Y, Y, X, -X, Z, -Z}, {-Y, Y, X, -X, Z, -Z}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(LoadButtonAxes(TLoadButtonSet::Force, r.projection), r.force) << r.projection;
        EXPECT_EQ(LoadButtonAxes(TLoadButtonSet::Distributed, r.projection), r.force) << r.projection;
        EXPECT_EQ(LoadButtonAxes(TLoadButtonSet::PointLoad, r.projection), r.point) << r.projection;
        EXPECT_EQ(LoadButtonAxes(TLoadButtonSet::Moment, r.projection), r.moment) << r.projection;
    }
    // A projection the view never has offers no direction.
    EXPECT_EQ(LoadButtonAxes(TLoadButtonSet::Force, 0), TLoadButtons{});
}

TEST(LoadDirections, KindAndDirectionCodesCarryTheAxisNeverTheSense) {
    EXPECT_EQ(MemberLoadKindOf(TMemberLoadForm::Point, -Y, false), 13);
    EXPECT_EQ(MemberLoadKindOf(TMemberLoadForm::Point, Z, true), -23);
    EXPECT_EQ(MemberLoadKindOf(TMemberLoadForm::Distributed, X, false), 4);
    EXPECT_EQ(MemberLoadKindOf(TMemberLoadForm::Distributed, -Z, false), 24);
    EXPECT_EQ(MemberLoadKindOf(TMemberLoadForm::Moment, Y, true), -15);
    EXPECT_EQ(JointLoadDirectionOf(false, -Y, false), 2);
    EXPECT_EQ(JointLoadDirectionOf(true, Z, true), -6);
    EXPECT_EQ(JointLoadDirectionOf(true, -X, false), 4);
    EXPECT_EQ(LocalLoadButtonAxes(), (TLoadButtons{-Y, -X, -Z, Y, X, Z}));
}

}  // namespace
}  // namespace bw
