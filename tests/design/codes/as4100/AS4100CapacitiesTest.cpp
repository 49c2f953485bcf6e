// Tension, compression and shear capacities against the worked examples and hand-worked
// values.
#include <gtest/gtest.h>

#include <cmath>

#include "design/codes/as4100/AS4100Capacities.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"

namespace bw::test {
namespace {

using AS4100Capacities = AS4100LogTest;

TAS4100Section Plain(int shape, int category, double Ag, double fy) {
    TAS4100Section s;
    s.shape = shape;
    s.shapeName = ShapeNameText(shape);
    s.category = category;
    s.Ag = Ag;
    s.fy = s.fyf = s.fyw = fy;
    return s;
}

// E1: Nt = min(Ag fy, 0.85 kt An fu) = min(600, 748) kN; and with fu = 1.1 fy fracture governs.
TEST_F(AS4100Capacities, Tension) {
    TAS4100Section s = Plain(kShapeISection, 2, 2000e-6, 300e6);
    s.fu = 440e6;
    EXPECT_NEAR(TensionCapacity(out, s), 600e3, 0.6);
    const std::string text = TakeText();
    EXPECT_TRUE(Shows(text, "= min(600,748) = 600 kN")) << text;
    s.fu = 1.2 * s.fy;
    EXPECT_NEAR(TensionCapacity(out, s), 600e3, 0.6);
    s.fu = 1.1 * s.fy;
    EXPECT_NEAR(TensionCapacity(out, s), 0.935 * 600e3, 0.6);
    s.webHoleArea = 200e-6;
    EXPECT_NEAR(TensionCapacity(out, s), 0.85 * 1800e-6 * 330e6, 0.6);
}

// E2: SHS, cold formed (alpha-b -0.5), Ag 1000 mm^2, fy 350 MPa, r 40 mm, ke L 3 m.
TEST_F(AS4100Capacities, MemberCompressionOfAColdFormedSHS) {
    TAS4100Section s = Plain(kShapeSHS, 3, 1000e-6, 350e6);
    s.rx = s.ry = 0.040;
    s.Lc = {3.0, 3.0};
    const double ns = SectionCompressionCapacity(out, s, 1.0);
    EXPECT_NEAR(ns, 350e3, 0.35);
    TakeText();
    const double nc = MemberCompressionCapacity(out, s, 1, 1.0, ns);
    EXPECT_NEAR(nc, 239.42e3, 239.42);
    const std::string text = TakeText();
    EXPECT_TRUE(Shows(text, "Minor-Axis member capacity:")) << text;
    for (const char* part : {"λn = (Le/r)√(kf)√(fy/250) = 88.741", "= 18.443", "λ = λn+αaαb = 79.52", "= 0.215",
                             "= 1.278", "= 0.684", "Nc = αcNs ≤ Ns = 239.4"})
        EXPECT_TRUE(Shows(text, part)) << part << "\n" << text;
}

// E3: hot-rolled I section, tf up to 40 mm (alpha-b 0): lambda = lambda-n, no alpha-a row.
TEST_F(AS4100Capacities, MemberCompressionOfAHotRolledISection) {
    TAS4100Section s = Plain(kShapeISection, 2, 5000e-6, 300e6);
    s.tf = 0.020;
    s.rx = 0.050;
    s.Lc = {4.0, 4.0};
    const double ns = SectionCompressionCapacity(out, s, 1.0);
    EXPECT_NEAR(ns, 1500e3, 1.5);
    const double nc = MemberCompressionCapacity(out, s, 0, 1.0, ns);
    EXPECT_NEAR(nc, 940.08e3, 940.08);
    const std::string text = TakeText();
    EXPECT_FALSE(Shows(text, "αa = ")) << text;
    EXPECT_TRUE(Shows(text, "λ = λn+αaαb = 87.636")) << text;
    EXPECT_TRUE(Shows(text, "Major-Axis member capacity:")) << text;
}

TEST_F(AS4100Capacities, SectionConstantTable) {
    struct Case {
        int shape, category;
        double kf, tf;
        double alphaB;
        bool thicknessShown;
    };
    const Case cases[] = {
        {kShapeISection, 2, 1.0, 0.050, 1.0, true},  {kShapeISection, 2, 1.0, 0.020, 0.0, true},
        {kShapeISection, 4, 0.9, 0.020, 0.5, true},  {kShapeISection, 5, 0.9, 0.050, 1.0, true},
        {kShapeISection, 4, 1.0, 0.020, 0.0, false}, {kShapeISection, 1, 1.0, 0.020, 0.5, false},
        {kShapeISection, 1, 0.8, 0.020, 1.0, true},  {kShapeChannel, 2, 1.0, 0.010, 0.5, false},
        {kShapeTee, 2, 0.7, 0.010, 1.0, false},      {kShapeSHS, 3, 1.0, 0.005, -0.5, false},
        {kShapeSHS, 3, 0.8, 0.005, -0.5, false},     {kShapeRHS, 2, 1.0, 0.005, -1.0, false},
        {kShapeTube, 1, 0.9, 0.005, -0.5, false},    {kShapeTube, 4, 1.0, 0.005, 0.0, false},
        {kShapeRHS, 7, 1.0, 0.005, 1.0, false},      {kShapeFlatBar, 2, 1.0, 0.005, 0.5, false},
        {0, 2, 0.99999, 0.005, 0.5, false},  // kf within 0.0001 of 1 counts as 1
    };
    for (const Case& c : cases) {
        TAS4100Section s = Plain(c.shape, c.category, 1e-3, 300e6);
        s.tf = c.tf;
        EXPECT_EQ(CompressionSectionConstant(out, s, c.kf), c.alphaB) << c.shape << " " << c.category << " " << c.kf;
        EXPECT_EQ(Shows(TakeText(), "tf = "), c.thicknessShown) << c.shape << " " << c.category << " " << c.kf;
    }
}

// A welded hollow section has alpha-b 0: no alpha-a row. A stocky member keeps Ns; lambda
// below 13.5 gives eta 0. The summary row shows at detail level 2 only.
TEST_F(AS4100Capacities, ColumnCurveEdges) {
    TAS4100Section s = Plain(kShapeSHS, 4, 1000e-6, 350e6);
    s.rx = 0.040;
    s.Lc = {0.2, 0.2};
    const double nc = MemberCompressionCapacity(out, s, 0, 1.0, 350e3);
    EXPECT_LE(nc, 350e3);
    EXPECT_GT(nc, 0.99 * 350e3);
    std::string text = TakeText();
    EXPECT_FALSE(Shows(text, "αa = ")) << text;
    EXPECT_TRUE(Shows(text, "≥ 0.0 = 0")) << text;
    EXPECT_FALSE(Shows(text, "αb = 0, αc = ")) << text;  // detail level 3
    log.SetLogLevel(2);
    MemberCompressionCapacity(out, s, 0, 1.0, 350e3);
    EXPECT_TRUE(Shows(TakeText(), "αb = 0, αc = "));
    log.SetLogLevel(1);
    MemberCompressionCapacity(out, s, 0, 1.0, 350e3);
    EXPECT_FALSE(Shows(TakeText(), "αb = 0, αc = "));
    // No length: no buckling; no radius of gyration: no capacity.
    s.Lc = {0, 0};
    EXPECT_DOUBLE_EQ(MemberCompressionCapacity(out, s, 0, 1.0, 350e3), 350e3);
    s.rx = 0;
    EXPECT_EQ(MemberCompressionCapacity(out, s, 0, 1.0, 350e3), 0);
}

// E5: hot-rolled I400 at 300 MPa: dp/tw 47 within 74.86: Vv = Vw = 0.6 fy D tw = 576 kN.
TEST_F(AS4100Capacities, ShearOfAStockyWeb) {
    const TAS4100Section s = I400();
    EXPECT_NEAR(ShearCapacity(out, s, 0), 576e3, 1e-6);
    const std::string text = TakeText();
    EXPECT_TRUE(Shows(text, "dp/tw ≤ 82/√(fy/250), 47 ≤ 74.855 ∴ Vu = Vw = 576 kN")) << text;
    EXPECT_TRUE(Shows(text, "I section has a uniform shear stress distribution ∴ Vv = Vu = 576 kN")) << text;
}

TEST_F(AS4100Capacities, ShearOfSlenderAndStiffenedWebs) {
    TAS4100Section s = I400();
    s.category = 4;  // Aw = dp tw
    s.fy = 250e6;
    s.D = 0.024 + 0.008 * 82;  // dp / tw exactly at the limit 82: yield
    EXPECT_NEAR(ShearCapacity(out, s, 0), 0.6 * 250e6 * 0.008 * 0.008 * 82, 1e-6);
    s.D = 0.024 + 0.008 * 164;  // dp / tw 164: alpha-v 0.25
    const double dp = 0.008 * 164, vw = 0.6 * 250e6 * dp * 0.008;
    EXPECT_NEAR(ShearCapacity(out, s, 0), 0.25 * vw, 1e-6);
    EXPECT_TRUE(Shows(TakeText(), "No web stiffners"));
    s.stiffenerSpacing = 4 * dp;  // beyond 3 dp: unstiffened
    EXPECT_NEAR(ShearCapacity(out, s, 0), 0.25 * vw, 1e-6);
    EXPECT_TRUE(Shows(TakeText(), "Web considered unstiffened"));
    s.stiffenerSpacing = 2 * dp;
    const double avs = 0.25 * (0.75 / 4 + 1);
    const double ad = 1 + (1 - avs) / (1.15 * avs * std::sqrt(5.0));
    EXPECT_NEAR(ShearCapacity(out, s, 0), std::min(avs * ad, 1.0) * vw, 1e-6);
    s.stiffenerSpacing = 0.5 * dp;
    EXPECT_NEAR(ShearCapacity(out, s, 0), std::min(0.25 * (4 + 0.75), 1.0) * vw, 1e-6);
}

TEST_F(AS4100Capacities, NonUniformShearAndTubes) {
    TAS4100Section shs = Plain(kShapeSHS, 3, 1e-3, 350e6);
    shs.B = shs.D = 0.1;
    shs.tf = shs.tw = 0.005;
    const double vu = 0.6 * 350e6 * 2 * 0.09 * 0.005;
    EXPECT_NEAR(ShearCapacity(out, shs, 0), 2 * vu / 2.025, 1e-6);
    EXPECT_NEAR(ShearCapacity(out, shs, 1), 2 * vu / 2.025, 1e-6);

    TAS4100Section bar = Plain(kShapeRoundBar, 2, 1e-3, 300e6);
    double q = 0;
    EXPECT_FALSE(ShearStressRatio(bar, 0, q));
    EXPECT_EQ(q, 1.33333);

    // A tube: 0.36 fy Ae, with An only when the holes take at least a tenth of Ag.
    TakeText();
    TAS4100Section tube = Plain(kShapeTube, 3, 1e-3, 350e6);
    tube.webHoleArea = 0.05e-3;
    EXPECT_NEAR(ShearCapacity(out, tube, 0), 0.36 * 350e6 * 1e-3, 1e-6);
    tube.webHoleArea = 0.1e-3;
    EXPECT_NEAR(ShearCapacity(out, tube, 0), 0.36 * 350e6 * 0.9e-3, 1e-6);
    const std::string text = TakeText();
    EXPECT_FALSE(Shows(text, "dp = ")) << text;
    EXPECT_TRUE(Shows(text, "Circular Hollow Section")) << text;
}

}  // namespace
}  // namespace bw::test
