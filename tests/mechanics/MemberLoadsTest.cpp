/*
 * Checks the twelve-term load vectors that member loads and temperatures produce, first against
 * closed-form fixed-end values and then against independent statics and stiffness calculations.
 * MemberLoadVector and MemberThermalVector give terms in member axes at the member ends, with the
 * end releases already taken into account; EquivalentJointLoads then rewrites such a vector in
 * place as global loads at the joints. Tests that sum forces in global axes therefore need that
 * second call, while those comparing single positions on a straight beam do without it.
 */
#include "mechanics/element/MemberLoads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "ElementTestSupport.h"
#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/ReleaseCondensation.h"

namespace bw {
namespace {

using test::SampleElement;

// Positions count from 1, as in the expected lists: 1 to 3 are the forces at end 1, 4 to 6 the
// moments there, and 7 to 12 the same for end 2. Plain v[i] elsewhere counts from 0.
double P(const TVector12& v, int i) { return v[i - 1]; }

// Lies on global X with no roll and no offsets, so member axes and global axes coincide. The
// default fixity holds both ends about all three axes.
TMemberElement Beam(double length, const TMemberFixity& fixity = {}) {
    TMemberElement e = SampleElement({0, 0, 0}, {length, 0, 0});
    e.fixity = fixity;
    return e;
}

// The fields run torsion, about y', about z'; only bending about z' is released, and only at end
// 1.
constexpr TMemberFixity kZ1Released{kFixityBothHeld, kFixityBothHeld, kFixityEnd1Released};

struct Expected {
    int position;
    double value;
};

// Positions missing from the list must be zero within the same tolerance, so a stray term fails as
// surely as a wrong one. An empty list demands a vector of zeros.
void ExpectVector(const TVector12& v, std::initializer_list<Expected> nonZero, double tol) {
    bool listed[12] = {};
    for (const Expected& x : nonZero) {
        EXPECT_NEAR(P(v, x.position), x.value, tol) << "position " << x.position;
        listed[x.position - 1] = true;
    }
    for (int i = 0; i < 12; ++i)
        if (!listed[i]) {
            EXPECT_NEAR(v[i], 0.0, tol) << "position " << i + 1;
        }
}

TEST(MemberLoads, ClassicalFixedEndValues) {
    const double w = -5000.0, L = 4.0;
    {
        // In the kind code the last digit gives the form (3 point, 4 distributed, 5 couple), the
        // tens digit the axis (0 x', 1 y', 2 z'), and a minus sign means member axes. Here w L / 2
        // = -10000 goes to each end and w L^2 / 12 = -6666.7 to end 1, with the opposite sign at
        // end 2.
        SCOPED_TRACE("uniform along y'");
        ExpectVector(MemberLoadVector(Beam(L), {-14, 0, 0, w, w}, 1.0),
                     {{2, -10000}, {6, -20000.0 / 3}, {8, -10000}, {12, 20000.0 / 3}}, 1e-6);
    }
    {
        // The moments change sign against the y' case, because a positive rotation about y' turns
        // x' towards -z'.
        SCOPED_TRACE("uniform along z'");
        ExpectVector(MemberLoadVector(Beam(L), {-24, 0, 0, w, w}, 1.0),
                     {{3, -10000}, {5, 20000.0 / 3}, {9, -10000}, {11, -20000.0 / 3}}, 1e-6);
    }
    {
        // A propped beam: 3 w L / 8 = -7500 at the released end, 5 w L / 8 = -12500 at the held
        // one, and w L^2 / 8 = 10000 in size as the moment there. Position 6 is not listed, so it
        // must vanish.
        SCOPED_TRACE("uniform along y', end 1 released about z'");
        ExpectVector(MemberLoadVector(Beam(L, kZ1Released), {-14, 0, 0, w, w}, 1.0),
                     {{2, -7500}, {8, -12500}, {12, 10000}}, 1e-6);
    }
    {
        // With a = 1 and c = 3 on L = 4, the end 1 moment is a c^2 / L^2 = 9/16, the end 2 moment
        // a^2 c / L^2 = 3/16, and the end 1 force c^2 (3a + c) / L^3 = 54/64.
        SCOPED_TRACE("point force at 1 m");
        ExpectVector(MemberLoadVector(Beam(L), {-13, 1.0, 0, 1.0, 0}, 1.0),
                     {{2, 0.84375}, {6, 0.5625}, {8, 0.15625}, {12, -0.1875}}, 1e-12);
    }
    {
        SCOPED_TRACE("load factor scales the magnitudes");
        ExpectVector(MemberLoadVector(Beam(L), {-13, 1.0, 0, 1.0, 0}, 2.5),
                     {{2, 2.5 * 0.84375}, {6, 2.5 * 0.5625}, {8, 2.5 * 0.15625},
                      {12, -2.5 * 0.1875}},
                     1e-12);
    }
}

// Timoshenko fixed-end values with phi = 1: M1 = (P a c / L^2)(c + phi L/2) / (1 + phi).
TEST(MemberLoads, PointForceWithShearDeformation) {
    const double L = 4.0;
    TMemberElement e = Beam(L);
    // v = EI / (G As) = L^2 / 12.
    e.section.shearArea1 = e.section.E * e.section.Ix / (e.section.G * L * L / 12.0);
    // M1 = (3/16)(3 + 2) / 2 = 0.46875 and M2 = (3/16)(1 + 2) / 2 = 0.28125. Their difference over
    // L adds 0.046875 to the simple-beam reaction 0.75, which gives 0.796875.
    const TVector12 quarter = MemberLoadVector(e, {-13, L / 4, 0, 1.0, 0}, 1.0);
    EXPECT_NEAR(P(quarter, 2), 0.796875, 1e-12);
    EXPECT_NEAR(P(quarter, 6), 0.1171875 * L, 1e-12);
    EXPECT_NEAR(P(quarter, 12), -9.0 / 128 * L, 1e-12);
    // At midspan symmetry cancels the influence of shear: (4/16)(2 + 2) / 2 = 0.5 = L / 8, the
    // value of a beam without shear deformation.
    const TVector12 middle = MemberLoadVector(e, {-13, L / 2, 0, 1.0, 0}, 1.0);
    EXPECT_NEAR(P(middle, 2), 0.5, 1e-12);
    EXPECT_NEAR(P(middle, 6), L / 8, 1e-12);
}

// The equivalent vector carries the load's resultant and its moment about
// joint A, whatever the releases, shear deformation, axes and offsets.
TEST(MemberLoads, StaticallyEquivalentToTheLoad) {
    struct Case {
        const char* name;
        TMemberLoadValues load;
        TMemberFixity fixity;
        bool shear;
        TPoint3D offset1, offset2;
    };
    // Each axis is released at one end only, so the member still resists torsion and bending in
    // both planes. The pins case below releases bending at both ends and leaves torsion held.
    const TMemberFixity mixed{kFixityEnd2Released, kFixityEnd1Released, kFixityEnd2Released};
    const TMemberFixity pins{kFixityBothHeld, kFixityBothReleased, kFixityBothReleased};
    const Case cases[] = {
        {"point y'", {-13, 1.2, 0, 700, 0}, {}, false, {}, {}},
        {"point z' sheared released", {-23, 0.7, 0, -300, 0}, mixed, true, {}, {}},
        {"axial point", {-3, 2.0, 0, 400, 0}, {}, false, {}, {}},
        {"partial uniform y'", {-14, 0.5, 1.0, 200, 200}, mixed, true, {}, {}},
        {"trapezoid z'", {-24, 0.4, 0.9, 100, 300}, {}, true, {}, {}},
        {"trapezoid axial", {-4, 0.4, 0.9, 100, 300}, {}, false, {}, {}},
        {"falling triangle y' pins", {-14, 0.0, 0.0, 500, 0}, pins, false, {}, {}},
        {"couple about z'", {-25, 1.5, 0, 800, 0}, mixed, true, {}, {}},
        {"couple about y'", {-15, 1.5, 0, 800, 0}, mixed, true, {}, {}},
        {"torque", {-5, 1.5, 0, 800, 0}, {}, false, {}, {}},
        {"torque end 2 released", {-5, 1.5, 0, 800, 0}, mixed, false, {}, {}},
        {"global point", {13, 1.0, 0, -900, 0}, mixed, true, {}, {}},
        {"global couple", {25, 1.0, 0, 600, 0}, {}, false, {}, {}},
        {"global trapezoid with offsets", {4, 0.3, 0.2, 100, 400}, mixed, true,
         {0.2, 0.3, -0.1}, {-0.3, 0.1, 0.2}},
        {"global point with offsets", {23, 1.0, 0, 250, 0}, {}, false, {0.2, 0.3, -0.1},
         {-0.3, 0.1, 0.2}},
    };
    const TPoint3D jointA{1, 0.5, -1}, jointB{4, 2.5, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The roll of 0.3 and the skew joint line keep member axes and global axes apart, so a
        // mix-up of the two shows in the sums.
        TMemberElement e = SampleElement(jointA, jointB, c.offset1, c.offset2, 0.3);
        e.fixity = c.fixity;
        if (c.shear) {
            e.section.shearArea1 = 1e-3;
            e.section.shearArea2 = 5e-4;
        }
        const double L = e.length;
        // The load in global axes as forces along the member and couples.
        const TLoadKindCode kind = DecodeLoadKind(c.load.kind);
        double dir[3] = {};
        dir[kind.Axis - 1] = 1.0;
        TPoint3D u{dir[0], dir[1], dir[2]};
        // Global kinds already have their direction in global axes; the others are turned here, in
        // place, by the same ends and roll that the element uses.
        if (!kind.Global) MemberToGlobalVector(e.end1, e.end2, e.roll, u.x, u.y, u.z);
        const TPoint3D x = UnitVector3(SubtractVectors(e.end2, e.end1));
        TPoint3D force, moment;  // resultant and moment about joint A
        // The lever arm runs from joint A and not from end 1, so the moment of a rigid offset is
        // included. The distance is measured along the member from its end.
        auto addForce = [&](double magnitude, double at) {
            const TPoint3D f = ScaledVector(u, magnitude);
            const TPoint3D where = AddVectors(e.end1, ScaledVector(x, at));
            force = AddVectors(force, f);
            moment = AddVectors(moment, Cross3(SubtractVectors(where, jointA), f));
        };
        const double q1 = c.load.value3, q2 = c.load.value4;
        switch (kind.Form) {
            case TLoadForm::Point: addForce(q1, c.load.a); break;
            // A couple has no resultant force and the same moment about every point, so its
            // position does not enter.
            case TLoadForm::Moment: moment = ScaledVector(u, q1); break;
            case TLoadForm::Distributed: {
                // The fields a and b are the unloaded lengths at end 1 and end 2.
                const double l = L - c.load.a - c.load.b;
                const TPoint3D d = SubtractVectors(e.end2, e.end1);
                // Lengths of the member as seen along X, Y and Z. A global distributed load counts
                // per unit of this projected length, so its intensity along the member shrinks by
                // the ratio to L.
                const double across[3] = {std::hypot(d.y, d.z), std::hypot(d.x, d.z),
                                          std::hypot(d.x, d.y)};
                const double projection = kind.Global ? across[kind.Axis - 1] / L : 1.0;
                // Uniform part q1 and triangle rising to q2 - q1.
                addForce(projection * q1 * l, c.load.a + l / 2);
                // The triangle's resultant sits two thirds along the loaded length. When q2 is
                // smaller this part is negative: for 500 falling to 0, 500 l at l / 2 less 250 l
                // at 2 l / 3 leaves 250 l at l / 3, as a falling triangle should.
                addForce(projection * (q2 - q1) * l / 2, c.load.a + 2 * l / 3);
                break;
            }
            case TLoadForm::None: FAIL();
        }
        TVector12 v = MemberLoadVector(e, c.load, 1.0);
        EquivalentJointLoads(e, v);
        const TPoint3D f1{v[0], v[1], v[2]}, m1{v[3], v[4], v[5]};
        const TPoint3D f2{v[6], v[7], v[8]}, m2{v[9], v[10], v[11]};
        const TPoint3D sumF = AddVectors(f1, f2);
        // The end 2 force acts at joint B, so its moment about joint A has to be added to the two
        // joint moments.
        const TPoint3D sumM =
            AddVectors(AddVectors(m1, m2), Cross3(SubtractVectors(jointB, jointA), f2));
        EXPECT_NEAR(sumF.x, force.x, 1e-9 * 1000);
        EXPECT_NEAR(sumF.y, force.y, 1e-9 * 1000);
        EXPECT_NEAR(sumF.z, force.z, 1e-9 * 1000);
        EXPECT_NEAR(sumM.x, moment.x, 1e-9 * 1000);
        EXPECT_NEAR(sumM.y, moment.y, 1e-9 * 1000);
        EXPECT_NEAR(sumM.z, moment.z, 1e-9 * 1000);
    }
}

// Released vectors of forces, distributed loads and temperature gradients are
// what condensing the held vector through the member's own (shear-flexible)
// stiffness gives.
TEST(MemberLoads, ReleasedVectorsMatchCondensationThroughTheStiffness) {
    using Former = std::function<TVector12(const TMemberElement&)>;
    // The values are captured by copy, because the returned function is called long after this
    // parameter has gone.
    const auto load = [](TMemberLoadValues values) -> Former {
        return [values](const TMemberElement& e) { return MemberLoadVector(e, values, 1.0); };
    };
    const auto thermal = [](TThermalLoadValues values) -> Former {
        return [values](const TMemberElement& e) { return MemberThermalVector(e, values, 1.0); };
    };
    const std::pair<const char*, Former> cases[] = {
        {"point y'", load({-13, 0.9, 0, 700, 0})},
        {"point z'", load({-23, 2.1, 0, -300, 0})},
        {"uniform y'", load({-14, 0, 0, 200, 200})},
        {"trapezoid z'", load({-24, 0.5, 0.8, 100, 350})},
        {"trapezoid y' changing sign", load({-14, 0.3, 1.1, 400, -50})},
        {"gradient across y'", thermal({2, 35, 5, 0.25, 1.2e-5})},
        {"gradient across z'", thermal({3, 35, 5, 0.25, 1.2e-5})},
    };
    const int codes[] = {kFixityEnd1Released, kFixityEnd2Released, kFixityBothReleased};
    for (const bool shear : {false, true}) {
        for (const auto& [name, form] : cases) {
            for (const int code : codes) {
                SCOPED_TRACE(::testing::Message() << name << " code " << code << " shear " << shear);
                TMemberElement held = Beam(3.0);
                if (shear) {
                    held.section.shearArea1 = 4e-4;
                    held.section.shearArea2 = 2e-4;
                }
                TMemberElement released = held;
                // The code is applied in both bending planes at once while torsion stays held, so
                // one loop serves loads along y' and along z'.
                released.fixity = {kFixityBothHeld, code, code};
                // The vector and the stiffness must both come from the held element. Taking either
                // from the released one would apply the release twice.
                TVector12 condensed = form(held);
                TReleaseCondensation(HeldMemberStiffness(held.section, held.length),
                                     ReleasedDegreesOfFreedom(released.fixity))
                    .CondenseLoad(condensed);
                const TVector12 direct = form(released);
                // The magnitudes differ widely between the cases, so the tolerance is relative to
                // the largest term of the condensed vector.
                const double scale = test::MaxAbs(condensed);
                for (int i = 0; i < 12; ++i)
                    EXPECT_NEAR(direct[i], condensed[i], 1e-12 * scale) << i;
            }
        }
    }
}

// A couple at a held end goes into that joint alone, with shear deformation in
// either plane.
TEST(MemberLoads, CoupleAtAHeldEndGivesNoEndForces) {
    TMemberElement e = Beam(4.0);
    e.section.shearArea1 = 1e-4;
    e.section.shearArea2 = 1e-4;
    // Kind -15 acts about y' and lands in position 5, or 11 when placed at a = L; kind -25 acts
    // about z' and lands in position 6. The end forces, not being listed, must be zero.
    ExpectVector(MemberLoadVector(e, {-15, 0.0, 0, 900, 0}, 1.0), {{5, 900}}, 1e-9);
    ExpectVector(MemberLoadVector(e, {-25, 0.0, 0, 900, 0}, 1.0), {{6, 900}}, 1e-9);
    ExpectVector(MemberLoadVector(e, {-15, 4.0, 0, 900, 0}, 1.0), {{11, 900}}, 1e-9);
}

// Couple M at a on L, both held (Hermite slopes): end forces -+6 M a c / L^3,
// end moments M c (c - 2a) / L^2 and M a (a - 2c) / L^2.
TEST(MemberLoads, CoupleInBothPlanes) {
    const double L = 4.0, a = 1.0, c = 3.0, m = 1000.0;
    // The numbers are f = 281.25, m1 = 187.5 and m2 = -312.5. They balance the couple: m1 + m2 + f
    // L = -125 + 1125 = 1000.
    const double f = 6 * m * a * c / (L * L * L);
    const double m1 = m * c * (c - 2 * a) / (L * L), m2 = m * a * (a - 2 * c) / (L * L);
    ExpectVector(MemberLoadVector(Beam(L), {-25, a, 0, m, 0}, 1.0),
                 {{2, -f}, {6, m1}, {8, f}, {12, m2}}, 1e-9);
    // About y' the end forces change sign while the end moments keep theirs, for the same
    // right-handed reason as with distributed loads.
    ExpectVector(MemberLoadVector(Beam(L), {-15, a, 0, m, 0}, 1.0),
                 {{3, f}, {5, m1}, {9, -f}, {11, m2}}, 1e-9);
}

TEST(MemberLoads, TorqueFollowsTheTorsionRelease) {
    // With both ends held the torque divides by the opposite distances: 100 * 3/4 = 75 to end 1
    // and 25 to end 2. Releasing one end sends all of it to the other; with both released no end
    // can take it and the vector is empty.
    const TMemberLoadValues torque{-5, 1.0, 0, 100, 0};
    ExpectVector(MemberLoadVector(Beam(4.0), torque, 1.0), {{4, 75}, {10, 25}}, 1e-12);
    ExpectVector(MemberLoadVector(Beam(4.0, {kFixityEnd2Released, kFixityBothHeld,
                                             kFixityBothHeld}),
                                  torque, 1.0),
                 {{4, 100}}, 1e-12);
    ExpectVector(MemberLoadVector(Beam(4.0, {kFixityEnd1Released, kFixityBothHeld,
                                             kFixityBothHeld}),
                                  torque, 1.0),
                 {{10, 100}}, 1e-12);
    ExpectVector(MemberLoadVector(Beam(4.0, {kFixityBothReleased, kFixityBothHeld,
                                             kFixityBothHeld}),
                                  torque, 1.0),
                 {}, 1e-12);
}

TEST(MemberLoads, GlobalDistributedLoadsAreProjected) {
    const double w = -1000.0;
    {
        SCOPED_TRACE("member along the load");
        // Seen along global Z this member has no length, so nothing of the load remains.
        const TMemberElement e = SampleElement({0, 0, 0}, {0, 0, 3});
        ExpectVector(MemberLoadVector(e, {24, 0, 0, w, w}, 1.0), {}, 1e-12);
    }
    {
        SCOPED_TRACE("member at 45 degrees to the load");
        const TMemberElement e = SampleElement({0, 0, 0}, {3, 0, 3});
        TVector12 v = MemberLoadVector(e, {24, 0, 0, w, w}, 1.0);
        EquivalentJointLoads(e, v);
        // The length is 3 sqrt(2) and its projection 3, so the total is -1000 * 3 = -3000.
        EXPECT_NEAR(v[2] + v[8], w * e.length * std::sqrt(0.5), 1e-9);
        EXPECT_NEAR(v[0] + v[6], 0.0, 1e-9);
        EXPECT_NEAR(v[1] + v[7], 0.0, 1e-9);
    }
    {
        SCOPED_TRACE("a global point force is not projected");
        const TMemberElement e = SampleElement({0, 0, 0}, {3, 0, 3});
        TVector12 v = MemberLoadVector(e, {23, 1.0, 0, w, 0}, 1.0);
        EquivalentJointLoads(e, v);
        EXPECT_NEAR(v[2] + v[8], w, 1e-9);
    }
}

TEST(MemberLoads, KindCodesAndTolerances) {
    // Inclined, so that kinds 13 and -13 give different vectors and the equalities below can tell
    // global from member axes.
    const TMemberElement inclined = SampleElement({0, 0, 0}, {4, 3, 0});
    EXPECT_EQ(MemberLoadVector(inclined, {2013, 1.0, 0, 50, 0}, 1.0),
              MemberLoadVector(inclined, {13, 1.0, 0, 50, 0}, 1.0));
    // Codes may be shifted by 2000: 2013 stands for 13, and 1987 = 2000 - 13 for -13.
    EXPECT_EQ(MemberLoadVector(inclined, {1987, 1.0, 0, 50, 0}, 1.0),
              MemberLoadVector(inclined, {-13, 1.0, 0, 50, 0}, 1.0));
    // Rejected kinds must give exact zeros, hence the tolerance of 0. In this list 1950 is the
    // shifted form of -50.
    for (const int bad : {0, 6, 12, 16, 33, -2, 1950})
        ExpectVector(MemberLoadVector(inclined, {bad, 1.0, 0, 50, 50}, 1.0), {}, 0.0);

    // b within 0.0001 L reaches end 2.
    const TMemberElement e = Beam(4.0);
    const TVector12 full = MemberLoadVector(e, {-14, 1.0, 0.0, 300, 300}, 1.0);
    // The limit is 0.0001 * 4 = 0.0004: 0.0003 counts as reaching the end and gives the identical
    // vector, 0.0005 leaves a real gap.
    EXPECT_EQ(MemberLoadVector(e, {-14, 1.0, 0.0003, 300, 300}, 1.0), full);
    EXPECT_NE(MemberLoadVector(e, {-14, 1.0, 0.0005, 300, 300}, 1.0), full);

    // A global force across a member along global Z has no x' part to speak of.
    TMemberElement skew = SampleElement({0, 0, 0}, {1e-5, 0, 4});
    // The share along x' would be about 1000 * 1e-5 / 4 = 0.0025, yet the test wants exactly zero
    // there; the force shows up across the member instead.
    const TVector12 v = MemberLoadVector(skew, {3, 2.0, 0, 1000, 0}, 1.0);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[6], 0.0);
    EXPECT_NE(v[2], 0.0);
}

TEST(MemberLoads, ZeroLoadedLengthCarriesNothing) {
    // 4 - 2 - 2 leaves no loaded length. The zero tolerance also catches a division by that
    // length, since a NaN fails the comparison.
    ExpectVector(MemberLoadVector(Beam(4.0), {-14, 2.0, 2.0, 100, 300}, 1.0), {}, 0.0);
}

TEST(MemberThermal, AxialAndBendingTerms) {
    TMemberElement e = Beam(4.0);
    const TElementSection& s = e.section;
    const double alpha = 1.2e-5, d = 0.3;
    // The axial term follows the mean temperature: 20 for the equal pair and also (25 + 15) / 2 =
    // 20 for the gradients below, so n is shared by all blocks.
    const double n = alpha * s.E * s.A * 20.0;
    {
        SCOPED_TRACE("equal temperatures");
        ExpectVector(MemberThermalVector(e, {2, 20, 20, d, alpha}, 1.0), {{1, -n}, {7, n}},
                     1e-6);
    }
    // Bending follows the temperature difference over the depth, 25 - 15 = 10 over d. Ix goes with
    // bending about z' and Iy with bending about y'.
    const double mz = alpha * s.E * s.Ix * 10.0 / d, my = alpha * s.E * s.Iy * 10.0 / d;
    {
        SCOPED_TRACE("gradient across y'");
        ExpectVector(MemberThermalVector(e, {2, 25, 15, d, alpha}, 1.0),
                     {{1, -n}, {7, n}, {6, mz}, {12, -mz}}, 1e-6);
    }
    {
        SCOPED_TRACE("gradient across z'");
        ExpectVector(MemberThermalVector(e, {3, 25, 15, d, alpha}, 1.0),
                     {{1, -n}, {7, n}, {5, -my}, {11, my}}, 1e-6);
    }
    {
        SCOPED_TRACE("end 2 released: carried over to end 1");
        // Letting end 2 go removes its -mz and carries half over to end 1, giving 1.5 mz there;
        // end forces of 1.5 mz / L then balance it. The axial term is untouched.
        e.fixity.aboutZ = kFixityEnd2Released;
        ExpectVector(MemberThermalVector(e, {2, 25, 15, d, alpha}, 1.0),
                     {{1, -n}, {7, n}, {2, 1.5 * mz / 4.0}, {6, 1.5 * mz}, {8, -1.5 * mz / 4.0}},
                     1e-6);
    }
    {
        SCOPED_TRACE("both released: axial only");
        e.fixity.aboutZ = kFixityBothReleased;
        ExpectVector(MemberThermalVector(e, {2, 25, 15, d, alpha}, 1.0), {{1, -n}, {7, n}},
                     1e-6);
    }
    {
        SCOPED_TRACE("no depth: axial only");
        // Uses a fresh held beam: e is released at both ends by now, so its bending terms would
        // vanish whatever the depth.
        ExpectVector(MemberThermalVector(Beam(4.0), {2, 25, 15, 0.0, alpha}, 1.0),
                     {{1, -n}, {7, n}}, 1e-6);
    }
}

// The thermal end moments restrain exactly the free curvature alpha (Tt - Tb) / d:
// a cantilever under the equivalent load alone bends by that curvature.
TEST(MemberThermal, EquivalentLoadProducesTheFreeCurvature) {
    const TMemberElement e = Beam(2.0);
    const double alpha = 1e-5, d = 0.25, dt = 30.0, L = 2.0;
    const TVector12 p = MemberThermalVector(e, {2, dt, 0.0, d, alpha}, 1.0);
    // The free indices count from 0: 7 is the deflection along y' at end 2 and 11 the rotation
    // about z' there. Everything else is held, the axial freedom included, so only bending is
    // compared.
    const TVector12 u = test::SolveFree(HeldMemberStiffness(e.section, L), p, {7, 11});
    // Here kappa = -1e-5 * 30 / 0.25 = -0.0012, and with L = 2 both the rotation and the
    // deflection come to -0.0024.
    const double kappa = -alpha * dt / d;  // top (+y') fibre longer: v'' < 0
    EXPECT_NEAR(u[11], kappa * L, 1e-12);
    EXPECT_NEAR(u[7], kappa * L * L / 2, 1e-12);
}

}  // namespace
}  // namespace bw
