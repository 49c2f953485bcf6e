// The biaxial bending checks of the section (kind 15) and of the member (kind 16) and the
// deflection checks (kinds 17 and 18): interaction sums worked by hand from the capacities
// of the combined-action tests, their rows, and the failures of what cannot be worked out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/codes/as4100/AS4100BiaxialChecks.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "tests/design/codes/as4100/AS4100CombinedFixture.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"

namespace bw::test {
namespace {

constexpr double kPhi = 0.9;

// The round capacities with what N* 900 kN gives them in compression: Mrx 236, Mry 89.25,
// Mix 177.778, Miy 50, Mox 150 kNm.
TAS4100Capacities Capacities() {
    TAS4100Capacities c = RoundCapacities();
    c.Mrx = 236e3f;
    c.Mry = 89.25e3f;
    c.Mix = 177.778e3f;
    c.Miy = 50e3f;
    c.Mox = 150e3f;
    return c;
}

class AS4100BiaxialChecksTest : public AS4100LogTest {
protected:
    TAS4100KindResult Section(int shape, const TAS4100Capacities& c, const TAS4100DesignActions& a) {
        TAS4100KindResult r;
        CheckBiaxialSection(out, shape, c, a, kPhi, r);
        return r;
    }
    TAS4100KindResult Member(const TAS4100Capacities& c, const TAS4100DesignActions& a) {
        TAS4100KindResult r;
        CheckBiaxialMember(out, c, a, kPhi, r);
        return r;
    }
};

TEST_F(AS4100BiaxialChecksTest, BiaxialSection) {
    struct Case {
        const char* what;
        int shape;
        int classY;
        TAS4100DesignActions actions;
        int percent;
        const char* row;
    };
    const Case cases[] = {
        // gamma = 1.4 + 900/1800 = 1.9: (100/212.4)^1.9 + (20/80.325)^1.9 = 0.3102
        {"compact I section", kShapeISection, 1, Actions(900e3, 100e3, 20e3), 31,
         "= (100/212.4)^1.9 + (20/80.325)^1.9 = 0.31 ≤ 1"},
        // N*/phi N of 0.6: gamma 2, (100/212.4)^2 + (20/80.325)^2 = 0.2837
        {"gamma at most 2", kShapeISection, 1, Actions(1080e3, 100e3, 20e3), 28, "γ = 1.4+(N*/(φNs) ≤ 2.0 = 2"},
        {"compact SHS", kShapeSHS, 1, Actions(900e3, 100e3, 20e3), 31, "(Mx*/(φMrx))^γ"},
        // Linear: 900/1800 + 100/360 + 20/90 = 1 exactly, which passes; 30 kNm about y fails.
        {"compact RHS sums linearly", kShapeRHS, 1, Actions(900e3, 100e3, 20e3), 100,
         "= 900/1800+100/360+20/90 = 1 ≤ 1"},
        {"compact RHS over 1", kShapeRHS, 1, Actions(900e3, 100e3, 30e3), 111, "= 1.111 > 1"},
        {"non-compact I sums linearly", kShapeISection, 2, Actions(900e3, 100e3, 30e3), 111, "= 1.111 > 1"},
    };
    for (const Case& k : cases) {
        TAS4100Capacities c = Capacities();
        c.classY = static_cast<int16_t>(k.classY);
        const TAS4100KindResult r = Section(k.shape, c, k.actions);
        EXPECT_EQ(r.percent, k.percent) << k.what;
        EXPECT_EQ(r.failed, k.percent > 100) << k.what;
        const std::string text = TakeText();
        EXPECT_TRUE(Shows(text, k.row)) << k.what << "\n" << text;
    }
    EXPECT_EQ(failed, std::vector<int>({1, 1}));
}

TEST_F(AS4100BiaxialChecksTest, BiaxialMember) {
    // Compression: Mcx = min(Mix, Mox) = 150; (100/135)^1.4 + (20/45)^1.4 = 0.9783.
    TAS4100KindResult r = Member(Capacities(), Actions(900e3, 100e3, 20e3));
    EXPECT_EQ(r.percent, 98);
    EXPECT_FALSE(r.failed);
    std::string text = TakeText();
    EXPECT_TRUE(Shows(text, "Mcx = Min(Mix, Mox) = Min(177.778,150) = 150 kN-m")) << text;
    EXPECT_TRUE(Shows(text, "= (100/135)^1.4 + (20/45)^1.4 = 0.978 ≤ 1")) << text;
    // Tension: Mtx = min(Mrx, Mox) = 150 with Mry 89.25: (100/135)^1.4 + (20/80.325)^1.4 = 0.7997.
    r = Member(Capacities(), Actions(900e3, 100e3, 20e3, true));
    EXPECT_EQ(r.percent, 80);
    text = TakeText();
    EXPECT_TRUE(Shows(text, "Mtx = Min(Mrx, Mox) = Min(236,150) = 150 kN-m")) << text;
    EXPECT_TRUE(Shows(text, "(Mx*/(φMtx))^1.4")) << text;
    // No moments in tension: 0 %.
    r = Member(Capacities(), Actions(900e3, 0, 0, true));
    EXPECT_EQ(r.percent, 0);
    EXPECT_FALSE(r.failed);
    // Over 1 fails.
    r = Member(Capacities(), Actions(900e3, 130e3, 20e3));
    EXPECT_GT(r.percent, 100);
    EXPECT_TRUE(Shows(TakeText(), "> 1"));
    EXPECT_EQ(failed, std::vector<int>({1}));
}

// A zero capacity in a denominator (nothing left of Mox, no Ns) fails with the caution, even
// with no moments: 0/0 is no pass.
TEST_F(AS4100BiaxialChecksTest, ZeroCapacitiesFail) {
    TAS4100Capacities c = Capacities();
    c.Mox = 0;
    TAS4100KindResult r = Member(c, Actions(900e3, 0, 0));
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.percent, 32767);
    EXPECT_TRUE(Shows(TakeText(), "The capacity is zero or could not be worked out: the check fails"));
    c = Capacities();
    c.Ns = 0;
    r = Section(kShapeRHS, c, Actions(0, 10e3, 0));
    EXPECT_TRUE(r.failed);
    c = Capacities();
    c.Mry = 0;
    r = Section(kShapeISection, c, Actions(900e3, 10e3, 0));
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(failed, std::vector<int>({1, 1, 1}));
}

TEST_F(AS4100BiaxialChecksTest, Deflections) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        TDeflectionCheck check;
        int percent;
        bool failed;
        const char* row;
    };
    // L/250 of a 6 m member: 24 mm.
    const Case cases[] = {
        {"equal passes", {0, "L/250", 0.024, 0.024}, 100, false, "Major axis deflection, Δ ≤ L/250, 24 ≤ 24 mm"},
        {"above fails", {1, "L/250", 0.0242, 0.024}, 101, true, "Minor axis deflection, Δ > L/250, 24.2 > 24 mm"},
        {"none", {0, "L/250", 0, 0.024}, 0, false, "0 ≤ 24 mm"},
        {"a limit of 0", {0, "0*L", 0.001, 0}, 32767, true, "Δ > 0*L, 1 > 0 mm"},
        {"a negative limit", {0, "-L/250", 0.001, -0.024}, 32767, true, "Δ > -L/250"},
        {"no number", {0, "L/250x", 0.001, nan}, 32767, true, "Δ > L/250x, 1 > ?"},
    };
    for (const Case& k : cases) {
        TAS4100KindResult r;
        CheckDeflection(out, k.check, r);
        EXPECT_EQ(r.percent, k.percent) << k.what;
        EXPECT_EQ(r.failed, k.failed) << k.what;
        const std::string text = TakeText();
        EXPECT_TRUE(Shows(text, k.row)) << k.what << "\n" << text;
        const bool caution = k.check.allowed > 0 ? false : true;
        EXPECT_EQ(Shows(text, "gives no allowed deflection above 0: the check fails"), caution) << k.what << text;
    }
}

// Markup characters of a typed limit are shown as typed.
TEST_F(AS4100BiaxialChecksTest, ALimitTextIsShownAsTyped) {
    TAS4100KindResult r;
    CheckDeflection(out, {0, "L%_x/250", 0.001, 0.024}, r);
    EXPECT_TRUE(Shows(TakeText(), "Δ ≤ L%_x/250, 1 ≤ 24 mm"));
}

}  // namespace
}  // namespace bw::test
