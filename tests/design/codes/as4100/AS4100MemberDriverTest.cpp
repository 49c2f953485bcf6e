// The member moment capacity checked through the driver: the 6 m 310UB40.4 of the
// fixture in tension under a uniform moment, one FF segment from its two default restraint
// points, against Mb = alpha_m alpha_s Ms worked from the library's properties.
#include <gtest/gtest.h>

#include <cmath>

#include "design/codes/CodeCheckers.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "sections/SectionLibrary.h"
#include "tests/support/DesignCheckFixture.h"

namespace bw::test {
namespace {

class AS4100MemberDriverTest : public DesignCheckFixture {
protected:
    void SetUp() override {
        BuildModel(DesignCode::AS4100);
        Record()->SteelGrade = 102;
        settings.Kinds = 1u << 2;
        results.endActions[0] = -100e3;
        results.endActions[6] = 100e3;
        SetMajorMoment(moment);
    }
    double Property(int p) { return SectionProperty(sections, Record()->DesignSection, p); }
    double moment = 50e3;
};

TEST_F(AS4100MemberDriverTest, UniformMomentOnOneSegment) {
    int failed = -1;
    ASSERT_EQ(Check(failed), 1);
    const double fy = 320e6, L = 6.0, pi2 = 9.869604401089357849;
    const double ms = fy * std::min(1.5 * Property(kPropZxt), Property(kPropSx));
    const double E = Property(kPropE), G = Property(kPropG), Iy = Property(kPropIy);
    const double mo = std::sqrt(pi2 * E * Iy / (L * L) * (G * Property(kPropJ) + pi2 * E * Property(kPropIw) / (L * L)));
    const double alphaS = 0.6 * (std::sqrt(ms / mo * ms / mo + 3) - ms / mo);
    const double mb = std::min(1.7 / std::sqrt(3.0) * alphaS * ms, ms);
    auto& checker = dynamic_cast<TAS4100Checker&>(checkers.For(DesignCode::AS4100));
    EXPECT_NEAR(checker.Capacities(1)->Mbx, mb, 1e-4 * mb);
    EXPECT_EQ(Record()->Efficiency[2], std::lround(100 * moment / (0.9 * mb)));
    EXPECT_TRUE(TestBit32(Record()->RecordedChecks, 2));
    ASSERT_EQ(checker.Segments().GetCount(), 1);
    EXPECT_EQ(checker.Segments().ArrangementText(1), "FF");
    EXPECT_EQ(failed, Record()->Efficiency[2] > 100 ? 1 : 0);
}

// An inner full restraint halves the segments: the capacity grows.
TEST_F(AS4100MemberDriverTest, InnerRestraintRaisesTheCapacity) {
    int failed = -1;
    ASSERT_EQ(Check(failed), 1);
    auto& checker = dynamic_cast<TAS4100Checker&>(checkers.For(DesignCode::AS4100));
    const double whole = checker.Capacities(1)->Mbx;
    ASSERT_TRUE(Record()->RestraintPoints.InsertPoint(2, RestraintType::Full, RestraintType::Full, 3.0));
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(checker.Segments().GetCount(), 2);
    EXPECT_GT(checker.Capacities(1)->Mbx, whole);
}

}  // namespace
}  // namespace bw::test
