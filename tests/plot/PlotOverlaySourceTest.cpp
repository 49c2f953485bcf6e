// The plot window's overlay source over a member 10 m long along x with a uniform load of
// -1000 N/m in its y' axis and end results that are all zero: the shear then is the load
// alone, Vy'(x) = -1000 x.
#include <gtest/gtest.h>

#include <vector>

#include "mechanics/along/ModelMemberActions.h"
#include "model/records/FrameModel.h"
#include "plot/PlotOverlaySource.h"
#include "plot/PlotState.h"
#include "sections/SectionLibrary.h"
#include "tests/support/ZeroMemberResults.h"

namespace bw {
namespace {

constexpr int kShearVy = 2;

class PlotOverlaySourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(model.AddJoint({0, 0, 0}));
        ASSERT_TRUE(model.AddJoint({10, 0, 0}));
        ASSERT_TRUE(model.AddMember(1, 2));
        model.ComputeMemberGeometry(false);
        int n = 0;
        ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        ASSERT_EQ(model.LoadCases.Case(1).AddMemberLoad(1, -14, 0.0, 0.0, -1000.0, -1000.0, 0.0, false, 10.0), 0);
    }

    TFrameModel model;
    TSectionLibrary sections;
    test::TZeroResults results;
    TModelMemberActions actions{model, sections, results};
    TPlotState state;
    TPlotOverlaySource source{model, actions, state};
};

TEST_F(PlotOverlaySourceTest, ValuesAlongTheEntryAndAtOnePosition) {
    std::vector<double> values;
    source.ValuesAtStations({0, 0, 1}, kShearVy, -1, {0.0, 2.5, 10.0}, values);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 0.0, 1e-9);
    EXPECT_NEAR(values[1], -2500.0, 1e-9);
    EXPECT_NEAR(values[2], -10000.0, 1e-9);
    source.ValuesAt({0, 0, 1}, kShearVy, -1, 4.0, values);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], -4000.0, 1e-9);
}

TEST_F(PlotOverlaySourceTest, TheScaleFollowsThePlotStatesRangeAndColourScale) {
    state.OverlayRange[kShearVy] = -3.0;
    double upper = 0.0, lower = 0.0;
    source.Range({0, 0, 1}, kShearVy, upper, lower);
    EXPECT_EQ(upper, 3.0);
    EXPECT_EQ(lower, 0.0);
    state.Overlay.SetColourScale(OverlayScale::Signed);
    source.Range({0, 0, 1}, kShearVy, upper, lower);
    EXPECT_EQ(lower, -3.0);
}

}  // namespace
}  // namespace bw
