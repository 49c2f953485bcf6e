// Member moment capacity segment by segment, against worked example E6: the I400 in
// 300 MPa steel, one FF segment of 6 m with kt = kl = kr = 1, Ms 364.19 kNm, Mo 222.91 kNm,
// alpha_s 0.44835: 160.26 kNm under uniform moment, 190.42 kNm under a UDL.
#include <gtest/gtest.h>

#include <cmath>

#include "design/codes/as4100/AS4100MemberMoment.h"
#include "design/codes/as4100/AS4100Segments.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"

namespace bw::test {
namespace {

// The moments of a function of the position, one position at a time.
TMomentsAlong AtEach(const std::function<double(double)>& moment) {
    return [moment](const std::vector<double>& x, std::vector<double>& m) {
        m.resize(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) m[i] = moment(x[i]);
    };
}

class AS4100MemberMomentTest : public AS4100LogTest {
protected:
    AS4100MemberMomentTest() { Add(0, 6, 4, 4, false); }
    void Add(double start, double length, int s, int e, bool restrained) {
        segments.AddSegment(start, length, s, e);
        segments.At(segments.GetCount()).laterallyRestrained = restrained;
    }
    double Capacity(const std::function<double(double)>& moment) {
        return MajorMemberMomentCapacity(out, section, stiffness, segments, Ms, AtEach(moment), alphaM);
    }

    TAS4100Section section = I400();
    const TTorsionStiffness stiffness{200e9, 80e9, 16.016e-6, 294.57e-9, 6.0218e-7};
    const double Ms = 364.19e3;
    TSegmentList segments;
    float alphaM = 0;
};

TEST_F(AS4100MemberMomentTest, WorkedExampleE6) {
    EXPECT_NEAR(Capacity([](double) { return 100e3; }), 160.26e3, 0.001 * 160.26e3);
    EXPECT_NEAR(alphaM, 1.7 / std::sqrt(3.0), 1e-6);
    const std::string text = TakeText();
    EXPECT_TRUE(Shows(text, "222.9")) << text;  // Mo
    EXPECT_TRUE(Shows(text, "0.448")) << text;  // alpha_s
    // A UDL: the quarter points carry 0.75, 1, 0.75 of the largest moment.
    auto udl = [](double x) { return 4 * 150e3 * x * (6 - x) / 36; };
    EXPECT_NEAR(Capacity(udl), 190.42e3, 0.001 * 190.42e3);
    EXPECT_NEAR(alphaM, 1.16619, 1e-5);
}

TEST_F(AS4100MemberMomentTest, FullyRestrainedSegmentsKeepMs) {
    segments.Clear();
    Add(0, 1, 4, 4, true);
    Add(1, 1, 4, 4, true);
    EXPECT_NEAR(Capacity([](double) { return 1e3; }), Ms, 1e-9);
    EXPECT_FLOAT_EQ(alphaM, 1.0f);
    segments.Clear();
    EXPECT_NEAR(Capacity([](double) { return 1e3; }), Ms, 1e-9);
}

// alpha_m 1 with the warning for an FU segment; cut to 2.5; 1.0 when the segment carries
// no moment.
TEST_F(AS4100MemberMomentTest, AlphaMLimits) {
    segments.Clear();
    Add(0, 6, 4, 1, false);
    log.SetLogLevel(1);
    Capacity([](double) { return 100e3; });
    EXPECT_FLOAT_EQ(alphaM, 1.0f);
    const std::string text = TakeText();
    EXPECT_TRUE(Shows(text, "WARNING : segment unrestrained at one end")) << text;
    EXPECT_TRUE(Shows(text, " using alpham=1.0 and assuming segment satisfies Cl 5.6.2")) << text;
    auto quarter = [](double x) { return std::fabs(std::remainder(x, 1.5)) < 1e-9; };
    EXPECT_DOUBLE_EQ(MomentModificationFactor(out, AtEach([&](double x) { return quarter(x) ? 10.0 : 100.0; }), 0, 6), 2.5);
    EXPECT_DOUBLE_EQ(MomentModificationFactor(out, AtEach([](double) { return 0.0; }), 0, 6), 1.0);
    EXPECT_TRUE(Shows(TakeText(), "No bending moment within segment"));
}

TEST_F(AS4100MemberMomentTest, SmallestSegmentGoverns) {
    segments.Clear();
    Add(0, 1, 4, 4, true);
    Add(1, 6, 4, 4, false);
    EXPECT_NEAR(Capacity([](double) { return 100e3; }), 160.26e3, 0.001 * 160.26e3);
}

// Hollow sections have no warping term: Mo = sqrt(pi^2 E Iy / Le^2 G J).
TEST_F(AS4100MemberMomentTest, HollowSectionsUseTorsionOnly) {
    section.shape = kShapeRHS;
    const double euler = 9.869604401089357849 * 200e9 * 16.016e-6 / 36;
    const double mo = std::sqrt(euler * 80e9 * 294.57e-9);
    const double ratio = Ms / mo;
    const double alphaS = 0.6 * (std::sqrt(ratio * ratio + 3) - ratio);
    EXPECT_NEAR(Capacity([](double) { return 100e3; }), std::min(1.7 / std::sqrt(3.0) * alphaS * Ms, Ms), 1.0);
}

// What no rule covers gets no capacity: a shape without Mo, a segment with no full or
// partial end.
TEST_F(AS4100MemberMomentTest, UncoveredCasesHaveNoCapacity) {
    section.shape = kShapeTee;
    section.shapeName = ShapeNameText(kShapeTee);
    log.SetLogLevel(1);
    EXPECT_EQ(Capacity([](double) { return 100e3; }), 0.0);
    EXPECT_TRUE(Shows(TakeText(), "Tee: Section not supported"));
    section = I400();
    segments.Clear();
    Add(0, 6, 1, 1, false);
    EXPECT_EQ(Capacity([](double) { return 100e3; }), 0.0);
    EXPECT_TRUE(Shows(TakeText(), "WARNING : Restraint arrangement not supported"));
}

}  // namespace
}  // namespace bw::test
