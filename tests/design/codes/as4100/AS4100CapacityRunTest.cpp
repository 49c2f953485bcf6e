// The AS4100 capacity run on its own: which capacities the requested kinds need, the
// capacity blocks of the log, the section properties block and the capacity summary.
#include <gtest/gtest.h>

#include <string>

#include "design/codes/as4100/AS4100CapacityRun.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"

namespace bw::test {
namespace {

constexpr uint32_t Kind(int k) { return 1u << k; }

class AS4100CapacityRunTest : public AS4100LogTest {
protected:
    void SetUp() override {
        AS4100LogTest::SetUp();
        ChooseUnit(kInertiaUnits, "10^6mm^4");
        ChooseUnit(kWarpingConstantUnits, "10^9mm^6");
        log.SetLogLevel(2);
        ASSERT_EQ(checker.ResizeResults(1), 1);
    }
    // The text after the block's heading and its blank line.
    std::string Block(const std::string& text, const std::string& heading) {
        const std::size_t at = text.find(heading + "\n\n");
        if (at == std::string::npos) {
            ADD_FAILURE() << "no " << heading << " in\n" << text;
            return {};
        }
        return text.substr(at + heading.size() + 2);
    }

    TAS4100Checker checker;
};

// The capacities each kind alone needs, with what they are worked out from: Mb from Ms, the
// member compression capacities from Ns, and any combined kind all but the shear capacities.
TEST_F(AS4100CapacityRunTest, EachKindNeedsWhatItReadsAndWhatThatIsBuiltOn) {
    using C = TCapacity;
    const std::vector<C> all{C::Msx, C::Mbx, C::Msy, C::Vvx, C::Vvy, C::Ns, C::Ncx, C::Ncy, C::Nt};
    const std::vector<C> combined{C::Msx, C::Mbx, C::Msy, C::Ns, C::Ncx, C::Ncy, C::Nt};
    struct Case {
        int kind;
        std::vector<C> needs;
    };
    std::vector<Case> cases = {
        {1, {C::Msx}},         {2, {C::Msx, C::Mbx}}, {3, {C::Vvx}}, {4, {C::Msy}},          {5, {C::Vvy}},
        {6, {C::Nt}},          {7, {C::Ns}},          {8, {C::Ns, C::Ncx}}, {9, {C::Ns, C::Ncy}},
        {17, {}},              {18, {}},              {0, {}},
    };
    for (int k = 10; k <= 16; ++k) cases.push_back({k, combined});
    for (const Case& c : cases) {
        const TCapacityNeeds needs(Kind(c.kind));
        for (C capacity : all) {
            const bool expected = std::find(c.needs.begin(), c.needs.end(), capacity) != c.needs.end();
            EXPECT_EQ(needs.Has(capacity), expected) << "kind " << c.kind << " capacity " << static_cast<int>(capacity);
        }
    }
    EXPECT_FALSE(AnyCombinedKind(Kind(9) | Kind(17)));
    EXPECT_TRUE(AnyCombinedKind(Kind(1) | Kind(16)));
}

// E4's I400 at 300 MPa with the library's other constants: every row of the block, the
// effective moduli min(1.5Z, S) of the compact section about both axes, and its form factor
// below 1 (the 376 mm web is partly effective in compression) printed as "Slender".
TEST_F(AS4100CapacityRunTest, SectionPropertiesOfTheWorkedSection) {
    TAS4100Section s = I400();
    s.Sx = 1.2140e-3;
    s.Sy = 0.25e-3;
    s.J = 294.57e-9;
    s.Iw = 6.0218e-7;
    s.E = 200e9;
    s.G = 80e9;
    log.SetLogLevel(3);
    checker.ComputeSectionProperties(out, s);
    const std::string text = TakeText();
    EXPECT_EQ(text.find("\nCompute section properties\n"), 0u) << text;
    for (const char* heading :
         {"\nEffective Area and Form Factor\n", "\nSlenderness and Effective Section Moduli about x-axis\n",
          "\nSlenderness and Effective Section Moduli about y-axis\n"})
        EXPECT_TRUE(Shows(text, heading)) << heading;
    EXPECT_EQ(Block(text, "Section Properties "),
              "D=400 mm, B=200 mm, tf=12 mm, tw=8 mm, Ag=7808 mm^2 \n"
              "Ixx=216.15x10^6mm^4, Zx=1080.7x10^3mm^3, Sx=1214x10^3mm^3, rx=166.38 mm\n"
              "Iyy=16.016x10^6mm^4, Zy=160.16x10^3mm^3, Sy=250x10^3mm^3, ry=45.29 mm\n"
              "J=0.295x10^6mm^4, Iw=602.18x10^9mm^6, E=200000 MPa, G=80000 MPa\n"
              "Zex=1214x10^3mm^3 (Compact)\n"
              "Zey=240.24x10^3mm^3 (Compact)\n"
              "Fy (Flange)=300 MPa, Fy (Web)=300 MPa, kf=0.951 (Slender)\n");
    const TAS4100Capacities& c = *checker.Capacities(1);
    EXPECT_NEAR(c.Zex[0], 1.2140e-3, 1e-9);
    EXPECT_NEAR(c.Zey[0], 1.5 * 0.16016e-3, 1e-9);
    EXPECT_EQ(c.classX, 1);
    EXPECT_EQ(c.classY, 1);
}

// A channel is symmetric about x only: one Zx row and the unsymmetric y rows, with the two
// Zey values each in its row; the flange and the web each with its own yield stress.
TEST_F(AS4100CapacityRunTest, ChannelGetsTheUnsymmetricMinorRows) {
    TAS4100Section s = Plates(kShapeChannel, 0.090, 0.016, 0.300, 0.008);
    s.Ag = 5.6e-3;
    s.Ix = 72.4e-6;
    s.Iy = 5.6e-6;
    s.Zx = {0.483e-3, 0.483e-3};
    s.Zy = {0.211e-3, 0.085e-3};
    s.Sx = 0.568e-3;
    s.Sy = 0.161e-3;
    s.rx = 0.1137;
    s.ry = 0.0316;
    s.fyf = 280e6;
    s.fyw = 320e6;
    TAS4100Capacities c;
    c.Zex = {0.568e-3f, 0.568e-3f};
    c.Zey = {0.125e-3f, 0.1e-3f};
    c.classX = 1;
    c.classY = 2;
    c.kf = 1;
    LogSectionProperties(out, s, c);
    EXPECT_EQ(Block(TakeText(), "Section Properties "),
              "D=300 mm, B=90 mm, tf=16 mm, tw=8 mm, Ag=5600 mm^2 \n"
              "Ixx=72.4x10^6mm^4, Zx=483x10^3mm^3, Sx=568x10^3mm^3, rx=113.7 mm\n"
              "Iyy=5.6x10^6mm^4, Zyl=211x10^3mm^3, Zyr=85x10^3mm^3, Sy=161x10^3mm^3, ry=31.6 mm\n"
              "J=0x10^6mm^4, Iw=0x10^9mm^6, E=0 MPa, G=0 MPa\n"
              "Zex=568x10^3mm^3 (Compact)\n"
              "Zey=125x10^3mm^3 (Non-Compact)\n"
              "Zey=100x10^3mm^3 (Non-Compact)\n"
              "Fy (Flange)=280 MPa, Fy (Web)=320 MPa, kf=1 (Compact)\n");
}

// A tee is symmetric about y only: the major rows name both faces and Zex has two rows.
// The class text of anything but 1 and 2 is "Slender"; a form factor a rounding short of 1
// is "Compact".
TEST_F(AS4100CapacityRunTest, ClassAndFormFactorTexts) {
    TAS4100Section s = Plates(kShapeTee, 0.2, 0.012, 0.2, 0.008);
    s.Zx = {0.3e-3, 0.1e-3};
    TAS4100Capacities c;
    c.Zex = {0.3e-3f, 0.1e-3f};
    c.classX = 3;
    c.classY = 0;
    struct Case {
        float kf;
        const char* text;
    };
    for (const Case& k : {Case{0.9999995f, "(Compact)"}, Case{1.0f, "(Compact)"}, Case{0.999998f, "(Slender)"},
                          Case{0.99f, "(Slender)"}}) {
        c.kf = k.kf;
        LogSectionProperties(out, s, c);
        const std::string text = TakeText();
        EXPECT_TRUE(Shows(text, "Ixx=0x10^6mm^4, Zxt=300x10^3mm^3, Zxb=100x10^3mm^3, Sx=0x10^3mm^3, rx=0 mm\n"))
            << text;
        EXPECT_TRUE(Shows(text, "Zex=300x10^3mm^3 (Slender)\nZex=100x10^3mm^3 (Slender)\nZey=0x10^3mm^3 (Slender)\n"))
            << text;
        EXPECT_TRUE(Shows(text, std::string(k.text) + "\n")) << k.kf << text;
    }
}

// Only kind 6: the tensile capacity and nothing of bending; the summary holds the two
// buckling loads and phi Nt. E1: Nt = min(2000 mm^2 x 300 MPa, 0.85 x 2000 x 440) = 600 kN.
TEST_F(AS4100CapacityRunTest, TensionAloneLogsOnlyItsCapacity) {
    TAS4100Section s = Plates(kShapeFlatBar, 0.1, 0.02, 0.02, 0.1);
    s.Ag = 2000e-6;
    s.fy = s.fyf = s.fyw = 300e6;
    s.fu = 440e6;
    checker.ComputeCapacities(out, s, Kind(6));
    const std::string text = TakeText();
    EXPECT_FALSE(Shows(text, "Moment Capacity")) << text;
    EXPECT_FALSE(Shows(text, "Shear Capacity")) << text;
    EXPECT_FALSE(Shows(text, "Compressive Capacity")) << text;
    EXPECT_EQ(text.find("\nTensile Capacity\n"), 0u) << text;
    EXPECT_EQ(Block(text, "Member Capacity Summary"), "Nombx=0 kN\nNomby=0 kN\nφNt=0.9∗600 = 540 kN\n");
    EXPECT_NEAR(checker.Capacities(1)->Nt, 600e3, 0.01);
    EXPECT_EQ(checker.Capacities(1)->Msx, 0);
}

// The shear kinds: one heading, each axis under its own line, and their summary rows with
// their own kinds' factors; E5: Vv = 0.6 x 300 MPa x 400 x 8 mm = 576 kN.
TEST_F(AS4100CapacityRunTest, ShearKindsAndTheirFactors) {
    checker.SetCapacityFactor(3, 0.8);
    checker.SetCapacityFactor(5, 0.7);
    checker.ComputeCapacities(out, I400(), Kind(3) | Kind(5));
    const std::string text = TakeText();
    EXPECT_EQ(text.find("\nShear Capacity\n\nMajor-Axis member capacity:\n"), 0u) << text;
    EXPECT_TRUE(Shows(text, "\nMinor-Axis member capacity:\n")) << text;
    const std::string summary = Block(text, "Member Capacity Summary");
    EXPECT_EQ(summary.find("Nombx=0 kN\nNomby=0 kN\nφVvx=0.8∗576 = 460.8 kN\nφVvy=0.7∗"), 0u) << summary;
    EXPECT_NEAR(checker.Capacities(1)->Vvx, 576e3, 1);
}

// The summary rows, in their order, for the kinds that show them: the combined kinds show
// every section and member capacity, and kinds 10 to 14 each their own; kind 15 shows no
// reduced capacity. Each capacity is times the factor of its kind.
TEST_F(AS4100CapacityRunTest, SummaryRowsFollowTheRequestedKinds) {
    TAS4100Capacities& c = *checker.Capacities(1);
    c.Nomx = 1000e3f;
    c.Nomy = 500e3f;
    c.Msx = 100e3f;
    c.Msy = 50e3f;
    c.Mbx = 80e3f;
    c.Vvx = 300e3f;
    c.Vvy = 200e3f;
    c.Ns = 1000e3f;
    c.Ncx = 900e3f;
    c.Ncy = 600e3f;
    c.Nt = 1100e3f;
    c.Mrx = 70e3f;
    c.Mry = 40e3f;
    c.Mix = 60e3f;
    c.Miy = 30e3f;
    c.Mox = 20e3f;
    for (int k = 1; k <= 16; ++k) checker.SetCapacityFactor(k, k <= 9 ? 0.9 : 0.5);
    checker.SetCapacityFactor(2, 0.8);
    const std::string head = "Nombx=1000 kN\nNomby=500 kN\n";
    const std::string sectionAndMember =
        "φMsx= 0.9∗100 = 90 kN-m\nφMsy= 0.9∗50 = 45 kN-m\nφMbx=0.8∗80 = 64 kN-m\nφNs=0.9∗1000 = 900 kN\n"
        "φNcx=0.9∗900 = 810 kN\nφNcy=0.9∗600 = 540 kN\nφNt=0.9∗1100 = 990 kN\n";
    struct Case {
        uint32_t kinds;
        std::string rows;
    };
    const Case cases[] = {
        {Kind(15), sectionAndMember},
        {Kind(16) | Kind(17), sectionAndMember},
        {Kind(10) | Kind(11) | Kind(12) | Kind(13) | Kind(14),
         sectionAndMember + "φMrx=0.5∗70 = 35 kN-m\nφMry=0.5∗40 = 20 kN-m\nφMox=0.5∗20 = 10 kN-m\n"
                            "φMix=0.5∗60 = 30 kN-m\nφMiy=0.5∗30 = 15 kN-m\n"},
        {Kind(2) | Kind(9), "φMbx=0.8∗80 = 64 kN-m\nφNcy=0.9∗600 = 540 kN\n"},
        {Kind(17) | Kind(18), ""},
    };
    for (const Case& k : cases) {
        LogCapacitySummary(out, checker, c, k.kinds);
        EXPECT_EQ(TakeText(), "\nMember Capacity Summary\n\n" + head + k.rows) << k.kinds;
    }
}

}  // namespace
}  // namespace bw::test
