// Plate slenderness, section classes, effective areas and moduli and the section moment
// capacity, against the worked examples and hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "design/codes/as4100/AS4100Classification.h"
#include "design/codes/as4100/AS4100EffectiveSection.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"

namespace bw::test {
namespace {

class AS4100Section : public AS4100LogTest {
protected:
    TPlateClassifier table;
};

// Example E4: flange lambda-e 8.764 governs the web's 51.49; compact; Ze = S; Ms 364.19 kNm.
TEST_F(AS4100Section, HotRolledISectionAboutItsMajorAxis) {
    const TAS4100Section s = I400();
    const TSectionSlenderness sl = FindSlenderness(table, out, s, 0, false);
    EXPECT_NEAR(sl.ls, 8.7636, 1e-4);
    EXPECT_NEAR(sl.ratio, 0.54772, 1e-5);
    EXPECT_EQ(sl.lsp, 9);
    EXPECT_EQ(sl.lsy, 16);
    EXPECT_EQ(sl.stress, PlateStress::Uniform);
    EXPECT_EQ(sl.sectionClass, SectionClass::Compact);
    const std::string text = TakeText();
    EXPECT_TRUE(Shows(text, "λe = (b/t)√(fy/250) = 8.764")) << text;
    EXPECT_TRUE(Shows(text, "λe = (b/t)√(fy/250) = 51.486")) << text;
    EXPECT_TRUE(Shows(text, "λep=9, λey=16, λed=35")) << text;
    EXPECT_TRUE(Shows(text, "λep=82, λey=115")) << text;
    EXPECT_TRUE(Shows(text, "Flat plate, Compression/Tension, Hot Rolled")) << text;
    EXPECT_TRUE(Shows(text, "λe/λey = 0.448")) << text;
    EXPECT_TRUE(Shows(text, "Section is Compact")) << text;

    const TEffectiveModuli m = SlendernessAndEffectiveModulus(table, out, s, 0);
    EXPECT_NEAR(m.Ze[0], 1.213952e-3, 1e-9);  // S = B tf (D - tf) + tw dw^2 / 4, below 1.5 Z
    EXPECT_EQ(m.Ze[0], m.Ze[1]);
    EXPECT_EQ(m.sectionClass, SectionClass::Compact);
    const std::string moduli = TakeText();
    EXPECT_TRUE(Shows(moduli, "WARNING: Plastic section moduli(Sx) not in library")) << moduli;
    EXPECT_NEAR(SectionMomentCapacity(out, s, m), 364.19e3, 0.01e3);
    EXPECT_TRUE(Shows(TakeText(), "Ms=fyZe=364.186 kN-m"));

    // A library S below 1.01 Z is no plastic modulus either: it is worked out again.
    TAS4100Section low = s;
    low.Sx = 1.05e-3;
    EXPECT_NEAR(SlendernessAndEffectiveModulus(table, out, low, 0).Ze[0], 1.213952e-3, 1e-9);
    low.Sx = 1.1e-3;  // above 1.01 Z: kept
    EXPECT_NEAR(SlendernessAndEffectiveModulus(table, out, low, 0).Ze[0], 1.1e-3, 1e-12);
}

// Minor axis: only the flange, with the limits of a flange under compression and tension.
TEST_F(AS4100Section, MinorAxisOfAnISectionTakesTheFlangeOnly) {
    const TSectionSlenderness sl = FindSlenderness(table, out, I400(), 1, false);
    EXPECT_EQ(sl.lsp, 9);
    EXPECT_EQ(sl.lsy, 25);
    EXPECT_EQ(sl.stress, PlateStress::Gradient);
    const std::string text = TakeText();
    EXPECT_FALSE(Shows(text, "Web:")) << text;
    EXPECT_TRUE(Shows(text, "Flange: b= 96 mm, t= 12 mm, fy= 300 MPa")) << text;
}

// lambda-s at lambda-sp is compact, at lambda-sy non-compact; beyond, slender. A flange
// outstand beyond 35 is cautioned.
TEST_F(AS4100Section, ClassBoundaries) {
    struct Case {
        double outstand;  // flange (B - tw) / 2, mm, with tf 10 mm and fy 250 MPa
        int sectionClass;
        bool caution;
    };
    const Case cases[] = {{90, SectionClass::Compact, false},
                          {160, SectionClass::NonCompact, false},
                          {161, SectionClass::Slender, false},
                          {360, SectionClass::Slender, true}};
    for (const Case& c : cases) {
        TAS4100Section s = I400();
        s.fy = s.fyf = s.fyw = 250e6;
        s.tf = 0.010;
        s.tw = 0.010;
        s.B = 2 * c.outstand / 1000 + s.tw;
        s.D = 0.1;
        const TSectionSlenderness sl = FindSlenderness(table, out, s, 0, false);
        EXPECT_EQ(sl.sectionClass, c.sectionClass) << c.outstand;
        EXPECT_EQ(Shows(TakeText(), "Clause 5.2.5, lambda-e>lambda-ed"), c.caution) << c.outstand;
    }
}

// A non-compact section interpolates Ze between Z and Zc; a slender flange (uniform
// compression) scales Z by lambda-sy / lambda-s.
TEST_F(AS4100Section, EffectiveModulusByClass) {
    TAS4100Section s = I400();
    s.fy = s.fyf = s.fyw = 250e6;
    s.tf = s.tw = 0.010;
    s.D = 0.1;
    s.Zx = {1e-4, 1e-4};
    s.Sx = 1.2e-4;
    s.B = 2 * 0.130 + s.tw;  // lambda-s 13
    TEffectiveModuli m = SlendernessAndEffectiveModulus(table, out, s, 0);
    EXPECT_EQ(m.sectionClass, SectionClass::NonCompact);
    EXPECT_NEAR(m.Ze[0], 1e-4 + (16.0 - 13) / (16 - 9) * (1.2e-4 - 1e-4), 1e-12);
    s.B = 2 * 0.200 + s.tw;  // lambda-s 20
    m = SlendernessAndEffectiveModulus(table, out, s, 0);
    EXPECT_EQ(m.sectionClass, SectionClass::Slender);
    EXPECT_NEAR(m.Ze[0], 1e-4 * 16 / 20, 1e-12);
    // A slender web under a stress gradient governs: (lambda-sy / lambda-s)^2.
    s.B = 0.1;
    s.D = 1.45;  // web 1430 / 10 = 143
    m = SlendernessAndEffectiveModulus(table, out, s, 0);
    EXPECT_EQ(m.sectionClass, SectionClass::Slender);
    EXPECT_NEAR(m.Ze[0], 1e-4 * std::pow(115.0 / 143, 2), 1e-12);
    EXPECT_TRUE(Shows(TakeText(), "Ze = Z(λsy/λs)^2 = "));
}

// An unsymmetric section works out Ze with each side in compression; Ms takes the weaker.
TEST_F(AS4100Section, UnsymmetricSectionTakesTheWeakerFace) {
    TAS4100Section s = Plates(kShapeTee, 0.2, 0.016, 0.2, 0.010);
    s.Ag = 0.2 * 0.016 + 0.184 * 0.010;
    s.Zx = {2e-4, 1e-4};
    s.Sx = 2.5e-4;
    s.fy = s.fyf = s.fyw = 250e6;
    const TEffectiveModuli m = SlendernessAndEffectiveModulus(table, out, s, 0);
    const std::string text = TakeText();
    EXPECT_TRUE(Shows(text, "Unsymmetric Section, Top of section in compression")) << text;
    EXPECT_TRUE(Shows(text, "Unsymmetric Section, Top of section in tension")) << text;
    // First pass: flange 9.5 (9, 16) and web 18.4 (9, 25) -> ratio 0.736 of the web
    // governs: non-compact. Second pass: the web alone, the same.
    EXPECT_EQ(m.sectionClass, SectionClass::NonCompact);
    EXPECT_NEAR(m.Ze[0], 1e-4 + (25 - 18.4) / (25.0 - 9) * (1.5e-4 - 1e-4), 1e-9);
    EXPECT_NEAR(SectionMomentCapacity(out, s, m), 250e6 * std::min(m.Ze[0], m.Ze[1]), 1e-3);
}

TEST_F(AS4100Section, TubeHasOneElement) {
    TAS4100Section s;
    s.shape = kShapeTube;
    s.category = 3;
    s.D = 0.1143;
    s.tf = s.tw = 0.0048;
    s.fy = s.fyf = s.fyw = 350e6;
    const TSectionSlenderness sl = FindSlenderness(table, out, s, 0, false);
    EXPECT_NEAR(sl.ls, (114.3 / 4.8) * 1.4, 1e-9);
    EXPECT_EQ(sl.lsp, 50);
    EXPECT_EQ(sl.lsy, 120);
    EXPECT_EQ(sl.led, kNoSlendernessLimit);
    EXPECT_EQ(sl.ratio, 0);
    const std::string text = TakeText();
    EXPECT_FALSE(Shows(text, "b=")) << text;
    EXPECT_TRUE(Shows(text, "Maximum value of λe/λey = 0 ")) << text;
    EXPECT_FALSE(Shows(text, "Clause 5.2.5")) << text;
}

// Effective areas: an I section whose web is not fully effective loses (d - de) tw once;
// lambda-ey / lambda-e of 1 is fully effective; a stocky tube keeps Ag.
TEST_F(AS4100Section, EffectiveArea) {
    TAS4100Section s = I400();
    s.fy = s.fyf = s.fyw = 250e6;
    s.D = 0.024 + 0.008 * 60;  // web lambda-e 60 against 45
    const double d = 0.008 * 60;
    EXPECT_NEAR(EffectiveArea(out, s), s.Ag - (d - d * 45 / 60) * 0.008, 1e-12);
    EXPECT_TRUE(Shows(TakeText(), "Web area is partially effective"));
    s.D = 0.024 + 0.008 * 45;
    EXPECT_DOUBLE_EQ(EffectiveArea(out, s), s.Ag);
    EXPECT_TRUE(Shows(TakeText(), "Web is fully effective"));

    TAS4100Section t;
    t.shape = kShapeTube;
    t.category = 3;
    t.Ag = 1.6e-3;
    t.D = 0.1143;
    t.tf = 0.0048;
    t.fy = 350e6;
    EXPECT_DOUBLE_EQ(EffectiveArea(out, t), t.Ag);
    EXPECT_TRUE(Shows(TakeText(), "de = d0 ∴ Ae = Ag"));
    // A thin tube: lambda-e 200 > 82: de = d0 min(sqrt(0.41), (1.23)^2).
    t.D = 0.5;
    t.tf = 0.0025;
    t.fy = 250e6;
    const double de = 0.5 * std::sqrt(82.0 / 200);
    EXPECT_NEAR(EffectiveArea(out, t), 3.141592653589793 * (de * de - (de - 0.005) * (de - 0.005)) / 4, 1e-12);
}

TEST_F(AS4100Section, PlasticModulusFromDimensions) {
    const TAS4100Section c = Plates(kShapeChannel, 0.09, 0.016, 0.3, 0.008);
    // About y by the equal-area axis: 116.79e3 mm^3 (the library's formula would give twice).
    EXPECT_NEAR(PlasticModulus(out, c, 1), 116.792e-6, 1e-10);
    EXPECT_NEAR(PlasticModulus(out, c, 0), 0.09 * 0.016 * 0.284 + 0.008 * 0.268 * 0.268 / 4, 1e-12);
    const TAS4100Section tee = Plates(kShapeTee, 0.1, 0.01, 0.11, 0.01);
    // Equal areas: the axis at the flange's underside; S = 1e-3 x 5e-3 + 1e-3 x 50e-3.
    EXPECT_NEAR(PlasticModulus(out, tee, 0), 55e-6, 1e-12);
    TAS4100Section bar;
    bar.shape = 0;
    bar.Zx = {3e-5, 3e-5};
    EXPECT_EQ(PlasticModulus(out, bar, 0), 3e-5);
    EXPECT_TRUE(Shows(TakeText(), "using S=Z"));
}

// Flange holes up to the limit leave Z and S; beyond it both fall by 1 - Afh / Ag.
TEST_F(AS4100Section, FlangeHoles) {
    TAS4100Section s = I400();
    s.Sx = 1.2e-3;
    const double limit = 1 - 300.0 / (0.85 * 440);
    s.flangeHoleArea = limit * 2 * 0.2 * 0.012 * (1 - 1e-12);
    TEffectiveModuli m = SlendernessAndEffectiveModulus(table, out, s, 0);
    EXPECT_NEAR(m.Ze[0], 1.2e-3, 1e-12);
    EXPECT_TRUE(Shows(TakeText(), "No reduction in Z or S"));
    s.flangeHoleArea = 0.3 * 2 * 0.2 * 0.012;
    m = SlendernessAndEffectiveModulus(table, out, s, 0);
    EXPECT_NEAR(m.Ze[0], 1.2e-3 * (1 - s.flangeHoleArea / s.Ag), 1e-12);
    EXPECT_TRUE(Shows(TakeText(), "Reduce values of Z or S"));
}

TEST_F(AS4100Section, WebShearPropertiesByShape) {
    TAS4100Section s = I400();
    TWebShear w = WebShearProperties(out, s, 0);
    EXPECT_NEAR(w.Aw, 0.4 * 0.008, 1e-15);  // hot rolled: D tw
    EXPECT_NEAR(w.dw, 0.376, 1e-15);
    s.category = 4;
    EXPECT_NEAR(WebShearProperties(out, s, 0).Aw, 0.376 * 0.008, 1e-15);
    w = WebShearProperties(out, s, 1);
    EXPECT_NEAR(w.Aw, 2 * 0.012 * 0.2, 1e-15);
    EXPECT_NEAR(w.dw, 0.2, 1e-15);
    s.shape = kShapeCSection;
    EXPECT_EQ(WebShearProperties(out, s, 0).Aw, 0);
    EXPECT_TRUE(Shows(TakeText(), " Section not supported, Web properties "));
}

}  // namespace
}  // namespace bw::test
