// The AS4100 checker's store, capacity factors and single-capacity check kinds: rows,
// remarks, rounding and the failures of capacities that could not be worked out.
#include <gtest/gtest.h>

#include "design/codes/as4100/AS4100Checker.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"

namespace bw::test {
namespace {

class AS4100CheckerTest : public AS4100LogTest {
protected:
    void SetUp() override {
        AS4100LogTest::SetUp();
        log.SetLogLevel(1);
        ASSERT_EQ(checker.ResizeResults(1), 1);
    }
    TAS4100KindResult Check(int kind) {
        TAS4100KindResult r;
        EXPECT_TRUE(checker.CheckCapacityKind(out, kind, r)) << kind;
        return r;
    }

    TAS4100Checker checker;
};

TEST_F(AS4100CheckerTest, ResetRestoresTheFactorsAndEmptiesTheStore) {
    checker.SetCapacityFactor(3, 0.8);
    checker.SetCapacityFactor(16, 0.7);
    checker.Reset();
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(checker.CapacityFactor(k), 0.9) << k;
    EXPECT_EQ(checker.CapacityFactor(0), 0);
    EXPECT_EQ(checker.CapacityFactor(17), 0);
    EXPECT_EQ(checker.MemberCount(), 0);
    EXPECT_EQ(checker.Capacities(1), nullptr);

    ASSERT_EQ(checker.ResizeResults(20), 1);
    checker.Capacities(20)->Msx = 5;
    ASSERT_EQ(checker.ResizeResults(31), 1);
    EXPECT_EQ(checker.Capacities(20)->Msx, 5);
    EXPECT_EQ(checker.Capacities(31)->Msx, 0);
    EXPECT_EQ(checker.ResizeResults(0), 1);
    EXPECT_EQ(checker.MemberCount(), 0);
}

// Example E4 end to end: I400 at 300 MPa under M*x = 300 kNm: phi Ms 327.77 kNm, 92 %.
TEST_F(AS4100CheckerTest, MajorSectionBendingOfTheWorkedExample) {
    const TAS4100Section s = I400();
    checker.ComputeSectionProperties(out, s);
    checker.ComputeCapacities(out, s, 1u << 1 | 1u << 3);
    EXPECT_NEAR(checker.Capacities(1)->Msx, 364.19e3, 0.01e3);
    EXPECT_NEAR(checker.Capacities(1)->Vvx, 576e3, 1);
    EXPECT_EQ(checker.Capacities(1)->classX, 1);
    EXPECT_NEAR(checker.Capacities(1)->Zex[0], 1.213952e-3, 1e-9);
    TakeText();
    checker.SetDesignActions({300e3, 0, 400e3, 0, 0, false});
    TAS4100KindResult r = Check(1);
    EXPECT_EQ(r.percent, 92);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(TakeText(), "Mx* ≤ φMsx, 300 ≤ 327.767 OK 8% under\n");
    r = Check(3);
    EXPECT_EQ(r.percent, 77);  // 400 / 518.4
    EXPECT_EQ(TakeText(), "Vx* ≤ φVvx, 400 ≤ 518.4 OK 23% under\n");
    EXPECT_TRUE(failed.empty());
}

// Utilisations round half away from zero: 100.49 passes, 100.5 fails; exactly 100 passes.
TEST_F(AS4100CheckerTest, UtilisationRoundsAndFailsAbove100) {
    // phi 1 and a capacity a float holds exactly: the ratios are exact.
    checker.SetCapacityFactor(4, 1.0);
    checker.Capacities(1)->Msy = 100e3f;
    struct Case {
        double action;
        int percent;
        bool failed;
    };
    const Case cases[] = {{100e3, 100, false}, {100.49e3, 100, false}, {100.5e3, 101, true}, {101e3, 101, true}};
    for (const Case& c : cases) {
        checker.SetDesignActions({0, c.action, 0, 0, 0, false});
        const TAS4100KindResult r = Check(4);
        EXPECT_EQ(r.percent, c.percent) << c.action;
        EXPECT_EQ(r.failed, c.failed) << c.action;
    }
    EXPECT_EQ(failed, std::vector<int>({1, 1}));
    EXPECT_TRUE(Shows(TakeText(), "My* > φMsy, 101 > 100 FAILED 1% over\n"));
}

// The axial kinds look at the tension flag: the other sense gives 0 % and a remark. E1's
// tension: N* 500 kN against phi Nt 540 kN, 93 %.
TEST_F(AS4100CheckerTest, AxialKindsAndTheirRemarks) {
    TAS4100Capacities& c = *checker.Capacities(1);
    c.Nt = 600e3;
    c.Ns = c.Ncx = c.Ncy = 1000e3;
    checker.SetDesignActions({0, 0, 0, 0, 500e3, true});
    EXPECT_EQ(Check(6).percent, 93);
    EXPECT_EQ(TakeText(), "N* ≤ φNt, 500 ≤ 540   OK 7% under\n");
    for (int kind : {7, 8, 9}) {
        EXPECT_EQ(Check(kind).percent, 0);
        EXPECT_TRUE(Shows(TakeText(), ", 0 ≤ 900  Member in Tension OK 100% under")) << kind;
    }
    checker.SetDesignActions({0, 0, 0, 0, 450e3, false});
    EXPECT_EQ(Check(6).percent, 0);
    EXPECT_EQ(TakeText(), "N* ≤ φNt, 0 ≤ 540  Member in compression OK 100% under\n");
    EXPECT_EQ(Check(8).percent, 50);
    EXPECT_EQ(TakeText(), "N* ≤ φNcx, 450 ≤ 900   OK 50% under\n");
}

// A capacity of 0 (a section without the properties) cannot pass, whatever the action.
TEST_F(AS4100CheckerTest, ZeroCapacityFails) {
    checker.SetDesignActions({0, 0, 0, 0, 0, false});
    const TAS4100KindResult r = Check(5);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.percent, 32767);
    EXPECT_EQ(failed, std::vector<int>({1}));
    EXPECT_TRUE(Shows(TakeText(), "The capacity is zero or could not be worked out: the check fails"));
}

TEST_F(AS4100CheckerTest, KindsAndTheirNames) {
    for (int kind = 1; kind <= 18; ++kind) EXPECT_TRUE(TAS4100Checker::RunsKind(kind)) << kind;
    for (int kind : {0, 19}) EXPECT_FALSE(TAS4100Checker::RunsKind(kind)) << kind;
    // The interaction and deflection kinds are no single-capacity checks.
    for (int kind : {0, 15, 16, 17, 18, 19}) {
        TAS4100KindResult r;
        EXPECT_FALSE(checker.CheckCapacityKind(out, kind, r)) << kind;
    }
    EXPECT_TRUE(TakeText().empty());
    EXPECT_EQ(TAS4100Checker::CheckKindName(0), "Overall");
    EXPECT_EQ(TAS4100Checker::CheckKindName(6), "Tension");
    // The combined kinds are named after what they compute.
    EXPECT_EQ(TAS4100Checker::CheckKindName(11), "Combined (Major In-plane)");
    EXPECT_EQ(TAS4100Checker::CheckKindName(12), "Combined (Out-of-Plane)");
    EXPECT_EQ(TAS4100Checker::CheckKindName(13), "Combined (Minor Section)");
    EXPECT_EQ(TAS4100Checker::CheckKindName(14), "Combined (Minor In-plane)");
    EXPECT_EQ(TAS4100Checker::CheckKindName(18), "Secondary Deflection");
    EXPECT_EQ(TAS4100Checker::CheckKindName(19), "");
    EXPECT_EQ(TAS4100Checker::CheckKindName(-1), "");
}

}  // namespace
}  // namespace bw::test
