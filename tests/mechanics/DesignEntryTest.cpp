// Values and extremes along design entries made of collinear members.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "AlongTestSupport.h"
#include "mechanics/along/DiagramTypes.h"
#include "mechanics/design/EntryValues.h"

namespace bw::test {
namespace {

constexpr double kW = -4000.0;

// Two simply supported members of lengths 3 and 4 in a row, each under the
// same uniform load, as a design member 7, 9.
class DesignEntry : public ::testing::Test {
protected:
    DesignEntry() {
        members_.emplace(7, TMemberActionsAlong(
                                SolvedMember(BeamAlongX(3.0), {Uniform(kUniformY, kW)}, PinnedEnds())));
        members_.emplace(9, TMemberActionsAlong(
                                SolvedMember(BeamAlongX(4.0), {Uniform(kUniformY, kW)}, PinnedEnds())));
        chain_.members = {7, 9};
        chain_.lengths = {3.0, 4.0};
        values_ = [this](int m, int kind, const std::vector<double>& x, std::vector<double>& out) {
            members_.at(m).Values(kind, x, out);
        };
        source_.values = values_;
        source_.length = [](int m) { return m == 7 ? 3.0 : 4.0; };
        source_.diagramStations = [](int m, int, int count) {
            return DiagramStationsAlongMember(m == 7 ? 3.0 : 4.0, {Uniform(kUniformY, kW)}, count);
        };
        source_.stressSection = [](int, bool useDesign) {
            TStressSection s;
            s.A = useDesign ? 2e-3 : 1e-3;
            return s;
        };
        source_.deflectionScale = [](int, int) { return 0.5; };
        source_.pump = [this] { ++pumps_; };
    }

    std::map<int, TMemberActionsAlong> members_;
    TEntryChain chain_;
    TMemberValuesFn values_;
    TExtremesSource source_;
    int pumps_ = 0;
};

TEST_F(DesignEntry, LocatesPositionsOnTheChain) {
    struct TCase {
        double position;
        int member;
        double local;
    };
    const TCase cases[] = {{3.0, 7, 3.0}, {3.0000001, 9, 1e-7}, {7.00000005, 9, 4.00000005}, {0.0, 7, 0.0}};
    for (const TCase& c : cases) {
        int m = 0;
        double local = -1.0;
        EXPECT_TRUE(LocateOnChain(chain_, c.position, m, local)) << c.position;
        EXPECT_EQ(m, c.member);
        EXPECT_NEAR(local, c.local, 1e-12);
    }
    int m = 0;
    double local = 0.0;
    EXPECT_FALSE(LocateOnChain(chain_, 7.1, m, local));
    std::vector<TMemberStations> list;
    ASSERT_TRUE(SplitStationsOnChain(chain_, {0.0, 2.0, 5.0, 6.0}, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].member, 7);
    EXPECT_EQ(list[0].stations, (std::vector<double>{0.0, 2.0}));
    EXPECT_EQ(list[1].member, 9);
    EXPECT_EQ(list[1].stations, (std::vector<double>{2.0, 3.0}));
    EXPECT_FALSE(SplitStationsOnChain(chain_, {1.0, 8.0}, list));
    EXPECT_TRUE(list.empty());
}

TEST_F(DesignEntry, ValuesAlongTheEntry) {
    std::vector<double> v(4, 0.0);
    EntryValuesAlong(chain_, values_, 6, {1.5, 3.0, 5.0, 7.0}, v);
    EXPECT_NEAR(v[0], kW * 9.0 / 8.0, 1e-6);   // midspan of the first member
    EXPECT_NEAR(v[1], 0.0, 1e-6);
    EXPECT_NEAR(v[2], kW * 16.0 / 8.0, 1e-6);  // midspan of the second
    EXPECT_NEAR(v[3], 0.0, 1e-6);
    std::vector<double> beyond(2, 5.0);
    EntryValuesAlong(chain_, values_, 6, {1.0, 9.0}, beyond);
    EXPECT_EQ(beyond, (std::vector<double>{5.0, 5.0}));
    double r = 42.0;
    EvaluateMemberActions(chain_, values_, 6, 9.0, r);
    EXPECT_EQ(r, 42.0);
    EvaluateMemberActions(chain_, values_, 2, 3.5, r);
    EXPECT_NEAR(r, -kW * 4.0 / 2.0 + kW * 0.5, 1e-6);
    // The display sign negates Vz' and leaves Mz' as drawn on the tension face.
    DisplayValueAt(chain_, values_, 6, 5.0, r);
    EXPECT_NEAR(r, kW * 2.0, 1e-6);
}

// The extremes along the design member: the largest sagging moment is that of
// the longer span, at its middle measured from the start of the chain.
TEST_F(DesignEntry, ExtremesOverCollinearMembers) {
    TResultExtremes x;
    DesignMemberActions(source_, 21, chain_, 6, x);
    EXPECT_NEAR(x.min, kW * 2.0, 1e-2);
    EXPECT_NEAR(x.positionOfMin, 5.0, 1e-6);
    EXPECT_NEAR(x.max, 0.0, 1e-2);
    EXPECT_NEAR(x.first, 0.0, 1e-2);
    EXPECT_NEAR(x.last, 0.0, 1e-2);
    EXPECT_GT(pumps_, 0);
    // Shear: largest at the far end of the longer member, from the chain start.
    DesignMemberActions(source_, 21, chain_, 2, x);
    EXPECT_NEAR(x.max, -kW * 2.0, 1e-2);
    EXPECT_NEAR(x.min, kW * 2.0, 1e-2);
    EXPECT_NEAR(x.positionOfMin, 7.0, 1e-4);
    EXPECT_NEAR(x.last, kW * 2.0, 1e-2);
    EXPECT_NEAR(x.first, -kW * 1.5, 1e-2);
}

// Deflections are sampled at count even stations and rescaled to the design
// section; the end values are not.
TEST_F(DesignEntry, DeflectionExtremesRescaled) {
    const double ei = SampleSection().E * SampleSection().Ix;
    const TResultExtremes single = MemberExtremes(source_, 21, 9, 20, true);
    EXPECT_NEAR(single.min, 5.0 * kW * 256.0 / (384.0 * ei), 1e-9);
    EXPECT_NEAR(single.positionOfMin, 2.0, 1e-6);
    TResultExtremes x;
    DesignMemberActions(source_, 21, chain_, 20, x);
    EXPECT_NEAR(x.min, 0.5 * 5.0 * kW * 256.0 / (384.0 * ei), 1e-9);
    EXPECT_NEAR(x.positionOfMin, 5.0, 1e-6);
    EXPECT_NEAR(x.last, 0.0, 1e-12);
}

// Stress extremes: the two stresses of the action extremes with the design
// section, larger first, positions at the start of the member holding them.
TEST_F(DesignEntry, StressExtremesUseTheDesignSection) {
    TVector12 pull{};
    pull[6] = 10000.0;
    members_.erase(9);
    members_.emplace(9, TMemberActionsAlong(SolvedMember(BeamAlongX(4.0), {}, {6}, pull)));
    const TResultExtremes one = MemberExtremes(source_, 21, 9, 7, true);
    EXPECT_NEAR(one.max, -10000.0 / 2e-3, 1e-3);
    EXPECT_NEAR(one.min, -10000.0 / 2e-3, 1e-3);
    EXPECT_EQ(one.positionOfMax, 0.0f);
    const TResultExtremes own = MemberExtremes(source_, 21, 9, 7, false);
    EXPECT_NEAR(own.max, -10000.0 / 1e-3, 1e-3);
    TResultExtremes x;
    DesignMemberActions(source_, 21, chain_, 7, x);
    EXPECT_NEAR(x.min, -10000.0 / 2e-3, 1e-3);
    EXPECT_NEAR(x.positionOfMin, 3.0, 1e-6);
}

TEST_F(DesignEntry, EmptyEntryOnlyClearsTheLastValue) {
    TResultExtremes x;
    x.max = 3.0f;
    x.last = 9.0f;
    DesignMemberActions(source_, 21, TEntryChain{}, 6, x);
    EXPECT_EQ(x.max, 3.0f);
    EXPECT_EQ(x.last, 0.0f);
}

TEST(DiagramStations, EndsLoadsAndSpacing) {
    const double L = 10.0;
    EXPECT_EQ(DiagramStationsAlongMember(L, {}, 21),
              (std::vector<double>{0.0, 5e-5, L - 5e-5, L}));
    const std::vector<double> point = DiagramStationsAlongMember(L, {Load(kPointY, 4.0, 6.0, 1, 0)}, 21);
    EXPECT_EQ(point.size(), 6u);
    EXPECT_NEAR(point[2], 4.0 - 5e-5, 1e-12);
    EXPECT_NEAR(point[3], 4.0 + 5e-5, 1e-12);
    // A distributed load over half the member: its ends and round(19 / 2) = 10
    // stations between.
    const std::vector<double> d = DiagramStationsAlongMember(L, {Load(kUniformY, 2.0, 3.0, 1, 1)}, 21);
    EXPECT_EQ(d.size(), 4u + 2u + 10u);
    EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));
}

}  // namespace
}  // namespace bw::test
