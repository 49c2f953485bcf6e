// Stresses at stations: P/A and M/Z at the extreme fibres, with the fall-backs
// for sections without moduli.
#include <gtest/gtest.h>

#include <cmath>

#include "AlongTestSupport.h"
#include "mechanics/along/MemberStresses.h"

namespace bw::test {
namespace {

// An I section 300 deep, 150 wide (values in SI).
TStressSection ISection() {
    TStressSection s;
    s.A = 5.4e-3;
    s.Ix = 8.6e-5;
    s.Iy = 6.0e-6;
    s.D = 0.3;
    s.B = 0.15;
    s.Zxt = s.Zxb = s.Ix / 0.15;
    s.Zyl = s.Zyr = s.Iy / 0.075;
    s.hasD = s.hasB = s.hasZxb = s.hasZyl = true;
    s.shearArea1 = 2.4e-3;
    s.shearArea2 = 3.0e-3;
    s.shape = 1;
    return s;
}

// Compression N, Mz' and My' constant along the member (N positive in compression).
TMemberResultInputs Loaded(double n, double mz, double my, const TStressSection& s) {
    TMemberResultInputs in;
    in.element = BeamAlongX(4.0);
    in.stressSection = s;
    in.endActions[0] = n;
    in.endActions[6] = -n;
    const double eiz = in.element.section.E * in.element.section.Ix;
    const double eiy = in.element.section.E * in.element.section.Iy;
    in.shape[6] = -mz / (2.0 * eiz);  // a2: Mz' = -EIz 2 a2
    in.shape[12] = my / (2.0 * eiy);  // b2: My' = EIy 2 b2
    return in;
}

TEST(StressAtStations, AxialForceAndBiaxialBendingOfAnISection) {
    const TStressSection s = ISection();
    const double n = 200e3, mz = 40e3, my = 6e3;
    const TMemberActionsAlong m(Loaded(n, mz, my, s));
    const double pa = n / s.A, bz = mz / s.Zxt, by = my / s.Zyl;
    struct TCase {
        int kind;
        double expected;
    };
    // Mz' >= 0 puts the top fibre in tension, My' >= 0 the right fibre.
    const TCase cases[] = {{7, pa},       {13, -bz},      {14, bz},       {11, by},
                           {12, -by},     {17, pa - bz},  {18, pa + bz},  {15, pa + by},
                           {16, pa - by}, {31, bz},       {32, bz},       {29, by},
                           {30, by},      {28, pa},       {27, 0.0},      {33, bz + by},
                           {10, 0.0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.kind);
        for (double x : {0.0, 2.0, 4.0}) EXPECT_NEAR(ValueAt(m, c.kind, x), c.expected, 1e-3);
    }
    // Shear stresses over the shear areas.
    TMemberResultInputs sheared = Loaded(0.0, 0.0, 0.0, s);
    sheared.endActions[1] = 48e3;
    sheared.endActions[2] = -6e3;
    const TMemberActionsAlong v(sheared);
    EXPECT_NEAR(ValueAt(v, 8, 1.0), 48e3 / s.shearArea1, 1e-6);
    EXPECT_NEAR(ValueAt(v, 9, 1.0), -6e3 / s.shearArea2, 1e-6);
}

TEST(StressAtStations, UnequalModuliPickTheFibre) {
    TStressSection s = ISection();
    s.Zxt = 4e-4;
    s.Zxb = 8e-4;
    for (double mz : {10e3, -10e3}) {
        SCOPED_TRACE(mz);
        const TMemberActionsAlong m(Loaded(0.0, mz, 0.0, s));
        // Tensile: the top fibre for a non-negative moment, the bottom one otherwise.
        EXPECT_NEAR(ValueAt(m, 31, 1.0), std::fabs(mz) / (mz >= 0 ? s.Zxt : s.Zxb), 1e-6);
        EXPECT_NEAR(ValueAt(m, 32, 1.0), std::fabs(mz) / (mz >= 0 ? s.Zxb : s.Zxt), 1e-6);
    }
}

TEST(StressAtStations, SectionsWithoutModuli) {
    const double mz = 10e3, my = 2e3;
    TStressSection i = ISection();
    i.hasZxb = i.hasZyl = false;
    const TMemberActionsAlong im(Loaded(0.0, mz, my, i));
    EXPECT_NEAR(ValueAt(im, 13, 1.0), -mz * i.D / (2.0 * i.Ix), 1e-3);
    EXPECT_NEAR(ValueAt(im, 11, 1.0), my * i.B / (2.0 * i.Iy), 1e-3);
    TStressSection tee = i;
    tee.shape = 5;
    const TMemberActionsAlong tm(Loaded(0.0, mz, my, tee));
    EXPECT_EQ(ValueAt(tm, 13, 1.0), 0.0);
    EXPECT_EQ(ValueAt(tm, 11, 1.0), 0.0);
    TStressSection channel = i;
    channel.shape = 2;
    const TMemberActionsAlong cm(Loaded(0.0, mz, my, channel));
    EXPECT_NE(ValueAt(cm, 13, 1.0), 0.0);
    EXPECT_EQ(ValueAt(cm, 11, 1.0), 0.0);
}

TEST(StressAtStations, TubeCombinesTensileStressesAsResultant) {
    TStressSection tube = ISection();
    tube.shape = 8;
    const TMemberActionsAlong m(Loaded(0.0, 30e3, 4e3, tube));
    const double a = 30e3 / tube.Zxt, b = 4e3 / tube.Zyr;
    EXPECT_NEAR(ValueAt(m, 33, 1.0), std::hypot(a, b), 1e-3);
    EXPECT_NEAR(StressOfAction(tube, 7, 1000.0), 1000.0 / tube.A, 1e-9);
}

}  // namespace
}  // namespace bw::test
