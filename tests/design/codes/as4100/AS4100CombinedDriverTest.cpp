// All eighteen AS4100 kinds of one design entry through the check driver: the 6 m 310UB40.4
// of the driver tests in grade 300 (320 MPa), in tension with bending that sags it by
// exactly L/250, checked for strength and serviceability.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "design/codes/CodeCheckers.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "design/codes/as4100/AS4100CombinedActions.h"
#include "design/codes/as4100/AS4100Section.h"
#include "sections/SectionLibrary.h"
#include "tests/support/DesignCheckFixture.h"

namespace bw::test {
namespace {

class AS4100CombinedDriverTest : public DesignCheckFixture {
protected:
    void SetUp() override {
        BuildModel(DesignCode::AS4100);
        Record()->SteelGrade = 102;
        for (int k = 1; k <= 18; ++k) settings.Kinds |= 1u << k;
        settings.Serviceability[0] = 1;
        results.endActions[0] = -tension;
        results.endActions[6] = tension;
        Sag(0.024);
    }
    double Property(int p) const { return SectionProperty(sections, ctx.Record(1)->DesignSection, p); }
    // y = a2 x (x - L): no displacement at the ends, `mid` at mid-length, and the uniform
    // moment -2 EI a2 that goes with it.
    void Sag(double mid) {
        const double L = 6;
        const double a2 = mid / (L * L / 4);
        results.shape = {};
        results.shape[kShapeA2] = a2;
        results.shape[kShapeA2 - 1] = -a2 * L;
        Changed();
    }
    double Moment() const { return 2 * Property(kPropE) * Property(kPropIx) * 0.024 / 9; }

    double tension = 500e3;
};

TEST_F(AS4100CombinedDriverTest, EveryKindIsCheckedAndRecorded) {
    int failed = -1;
    ASSERT_EQ(Check(failed), 1);
    const TDesignRecord& r = *Record();
    for (int k = 1; k <= 18; ++k) EXPECT_TRUE(TestBit32(r.RecordedChecks, k)) << k;
    const std::string text = LogText();
    EXPECT_EQ(text.find("This check is not worked out yet"), std::string::npos) << text;
    // The sag is the limit L/250 = 24 mm exactly: 100 % passes.
    EXPECT_EQ(r.Efficiency[17], 100);
    // Limit 2 is about the major axis too by default.
    EXPECT_EQ(r.Efficiency[18], 100);

    // In tension: Mrx = min(1.18 Ms (1 - N*/phi Nt), Ms) for the compact I section, and the
    // biaxial member check with no minor moment is (M*x / (phi min(Mrx, Mox)))^1.4.
    const double fy = 320e6, fu = 440e6;
    const double A = Property(kPropA), S = Property(kPropSx), Z = Property(kPropZxt);
    const double Ms = fy * std::min(1.5 * Z, S);
    const double phiNt = 0.9 * std::min(A * fy, 0.85 * A * fu);
    const double Mrx = std::min(1.18 * Ms * (1 - tension / phiNt), Ms);
    const double M = Moment();
    EXPECT_EQ(r.Efficiency[10], std::lround(100 * M / (0.9 * Mrx)));
    EXPECT_EQ(r.Efficiency[11], r.Efficiency[10]);  // Mi = Mr in tension
    auto& checker = dynamic_cast<TAS4100Checker&>(checkers.For(DesignCode::AS4100));
    const TAS4100Capacities& c = *checker.Capacities(1);
    EXPECT_NEAR(c.Mrx, Mrx, 1e-5 * Mrx);
    EXPECT_EQ(c.Mix, c.Mrx);
    const double Mtx = std::min<double>(c.Mrx, c.Mox);
    EXPECT_EQ(r.Efficiency[16], std::lround(100 * std::pow(M / (0.9 * Mtx), 1.4)));
}

// A deflection limit that gives no allowed deflection fails the entry, never passes.
TEST_F(AS4100CombinedDriverTest, ABadDeflectionLimitFails) {
    settings.Kinds = 1u << 17;
    for (const char* text : {"L/250x", "0*L", "L/0"}) {
        Record()->DeflectionLimits.SetExpression(1, text);
        Record()->Efficiency = {};
        Record()->CheckFailed = 0;
        int failed = 0;
        ASSERT_EQ(Check(failed), 1);
        EXPECT_EQ(failed, 1) << text;
        EXPECT_EQ(Record()->CheckFailed, 1) << text;
        EXPECT_EQ(Record()->Efficiency[17], 32767) << text;
        EXPECT_NE(LogText().find("gives no allowed deflection above 0: the check fails"), std::string::npos) << text;
    }
    // A record that holds no second limit fails the secondary deflection too.
    settings.Kinds = 1u << 18;
    Record()->DeflectionLimits.SetSize(1);
    Record()->Efficiency = {};
    int failed = 0;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Record()->Efficiency[18], 32767);
}

// What the out-of-plane capacity reads of the model: the entry's summed member lengths, its
// section's torsion constants, and whether the case's member loads bend it about x (a
// distributed load along member y does, one along the member does not).
TEST_F(AS4100CombinedDriverTest, OutOfPlaneInputsOfTheModel) {
    const ResultKey key{0, 0, 1};
    const TAS4100Section section = ReadAS4100Section(ctx.Sections, *ctx.Record(1));
    TOutOfPlaneInputs in = ReadOutOfPlaneInputs(ctx, 1, key, section);
    EXPECT_DOUBLE_EQ(in.Lz, 6);
    EXPECT_DOUBLE_EQ(in.k.E, Property(kPropE));
    EXPECT_DOUBLE_EQ(in.k.Iw, Property(kPropIw));
    EXPECT_FALSE(in.transverse);
    EXPECT_EQ(in.Mbxo, 0);
    for (const auto& [kind, transverse] : {std::pair<int16_t, bool>{4, false}, {14, true}}) {
        TLoadCase& lc = model.LoadCases.Case(1);
        ASSERT_EQ(lc.SetMemberLoadCount(0), 0);
        TMemberLoad load;
        load.Member = 1;
        load.Kind = kind;
        load.LeftMagnitude = load.RightMagnitude = 1e3;
        ASSERT_TRUE(lc.MemberLoads.Add(load));
        EXPECT_EQ(ReadOutOfPlaneInputs(ctx, 1, key, section).transverse, transverse) << kind;
    }
}

}  // namespace
}  // namespace bw::test
