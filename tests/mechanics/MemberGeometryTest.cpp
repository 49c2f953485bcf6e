/*
 * Checks where a member's ends, length and axes lie once joints, roll angle and rigid end offsets
 * are combined, and how the member flags decide whether it carries axial force. A member is added
 * to the fixture's model, its record is edited in place, and only then is a TMemberGeometry taken
 * from model and member number and compared with hand-worked coordinates. Several blocks of one
 * test share the same model, so members accumulate and each block works on the number that
 * AddMember returned to it.
 */
#include "mechanics/geometry/MemberGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ModelTestSupport.h"

namespace bw {
namespace {

class MemberGeometryTest : public test::ModelTest {};

void ExpectPoint(const TPoint3D& p, const TPoint3D& expected, double tol = 1e-12) {
    EXPECT_NEAR(p.x, expected.x, tol);
    EXPECT_NEAR(p.y, expected.y, tol);
    EXPECT_NEAR(p.z, expected.z, tol);
}

// Works on a copy because GlobalToMemberAxes rewrites its argument in place; the caller's global
// vector stays as it was.
TPoint3D Axis(const TMemberGeometry& g, const TPoint3D& global) {
    TPoint3D v = global;
    g.GlobalToMemberAxes(v);
    return v;
}

TEST_F(MemberGeometryTest, EndsWithoutOffsetsAreTheJoints) {
    const int m = AddMember({1, 2, 3}, {4, 6, 3});
    const TMemberGeometry g = MemberGeometry(model, m);
    ExpectPoint(g.EndPosition(1), g.JointPosition(1));
    ExpectPoint(g.EndPosition(2), {4, 6, 3});
    ExpectPoint(g.Vector(), {3, 4, 0});
    EXPECT_DOUBLE_EQ(g.Length(), 5.0);
    EXPECT_EQ(g.EndJoint(2), model.Members.At(m).EndJoints[1]);
    // A new member: all twelve connected, no flags, no roll, shown.
    const TMember record = GetMemberRecord(model, m);
    // Twelve connected freedoms fill the low four bits of the first byte and all eight of the
    // second, hence 0x0F and 0xFF.
    EXPECT_EQ(record.EndFixity.Bytes[0], 0x0F);
    EXPECT_EQ(record.EndFixity.Bytes[1], 0xFF);
    EXPECT_EQ(record.MemberFlags, 0);
    EXPECT_EQ(record.Shown, 1);
}

// The member axes: (4, 3, 0), a vertical member with and without roll, and a
// member whose ends coincide.
TEST_F(MemberGeometryTest, MemberAxes) {
    struct Case {
        const char* name;
        TPoint3D a, b;
        double roll;
        TPoint3D x, y, z;  // member axes in global components
    };
    const double h = std::numbers::pi / 2;
    // A quarter turn of roll on the vertical member carries y' from -X to Z and z' from Z to X,
    // while x' stays on the member. Coincident ends give no direction at all, and the expected
    // axes are then the global ones.
    const Case cases[] = {
        {"inclined", {0, 0, 0}, {4, 3, 0}, 0.0, {0.8, 0.6, 0}, {-0.6, 0.8, 0}, {0, 0, 1}},
        {"vertical", {0, 0, 0}, {0, 3, 0}, 0.0, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {"vertical rolled", {0, 0, 0}, {0, 3, 0}, h, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {"coincident ends", {2, 2, 2}, {2, 2, 2}, 0.0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int m = AddMember(c.a, c.b);
        // The roll has to be in the record before the geometry is taken, as AddMember is given
        // only the two joint positions.
        model.Members.At(m).RollAngle = c.roll;
        const TMemberGeometry g = MemberGeometry(model, m);
        // Row i of the rotation is axis i: R g has components (x'.g, y'.g, z'.g).
        ExpectPoint(Axis(g, {1, 0, 0}), {c.x.x, c.y.x, c.z.x});
        ExpectPoint(Axis(g, {0, 1, 0}), {c.x.y, c.y.y, c.z.y});
        ExpectPoint(Axis(g, {0, 0, 1}), {c.x.z, c.y.z, c.z.z});
    }
}

TEST_F(MemberGeometryTest, RigidOffsets) {
    {
        SCOPED_TRACE("local offset along a member on global Z");
        const int m = AddMember({0, 0, 0}, {0, 0, 5});
        TMember& r = model.Members.At(m);
        r.MemberFlags |= MemberFlag::OffsetsInMemberAxes;
        r.SetEndOffset(1, {0.4, 0, 0});
        // This is the one block of the test that compares a length, and the lengths are recomputed
        // after the offset is set: 5 - 0.4 = 4.6.
        ComputeMemberLengths(model);
        const TMemberGeometry g = MemberGeometry(model, m);
        ExpectPoint(g.EndPosition(1), {0, 0, 0.4});
        EXPECT_DOUBLE_EQ(g.Length(), 4.6);
        // The second argument picks the axes of the answer: 1 gives global components, 0 member
        // components. Here x' is global Z, so 0.4 along x' reads as (0, 0, 0.4) in global axes.
        ExpectPoint(g.EndOffsetVector(1, 1), {0, 0, 0.4});
        ExpectPoint(g.EndOffsetVector(1, 0), {0.4, 0, 0});
        ExpectPoint(g.EndOffsetVector(2, 1), {});
    }
    {
        SCOPED_TRACE("global offset, asked in either axes");
        const int m = AddMember({0, 0, 0}, {0, 0, 5});
        // Without the OffsetsInMemberAxes flag the stored offset counts as global, so it is the
        // member-axes answer that has to be turned.
        model.Members.At(m).SetEndOffset(1, {0, 0, 0.5});
        const TMemberGeometry g = MemberGeometry(model, m);
        ExpectPoint(g.EndOffsetVector(1, 1), {0, 0, 0.5});
        ExpectPoint(g.EndOffsetVector(1, 0), {0.5, 0, 0});
    }
    {
        SCOPED_TRACE("an offset of at most 1 mm is no offset");
        const int m = AddMember({0, 0, 0}, {3, 0, 0});
        // Exactly 0.001 is the limit itself, so the comparison has to treat the limit as no
        // offset. The end then stays on its joint and the offset vector is zero too.
        model.Members.At(m).SetEndOffset(2, {0.001, 0, 0});
        const TMemberGeometry g = MemberGeometry(model, m);
        EXPECT_EQ(g.HasEndOffset(2), 0);
        ExpectPoint(g.EndPosition(2), {3, 0, 0});
        ExpectPoint(g.EndOffsetVector(2, 1), {});
    }
    {
        // A local offset across the member: the offset that the mechanics uses
        // is the one that placed the end.
        SCOPED_TRACE("transverse local offsets");
        const int m = AddMember({0, 0, 0}, {4, 0, 0});
        TMember& r = model.Members.At(m);
        r.MemberFlags |= MemberFlag::OffsetsInMemberAxes;
        r.SetEndOffset(1, {0.2, 0.5, 0});
        r.SetEndOffset(2, {-0.3, 0, 0.25});
        // The offsets tilt the line between the ends away from the line between the joints. The
        // expected ends use the joint line's axes, which here equal the global ones: 4 - 0.3 = 3.7
        // along X and 0.25 along Z. Axes taken from the displaced ends would turn the offsets and
        // miss these values.
        const TMemberGeometry g = MemberGeometry(model, m);
        for (int e = 1; e <= 2; ++e)
            ExpectPoint(g.EndOffsetVector(e, 1), SubtractVectors(g.EndPosition(e), g.JointPosition(e)));
        ExpectPoint(g.EndPosition(1), {0.2, 0.5, 0});
        ExpectPoint(g.EndPosition(2), {3.7, 0, 0.25});
    }
}

TEST_F(MemberGeometryTest, FlagBitsAndAxialEffectiveness) {
    const int m = AddMember({0, 0, 0}, {3, 0, 0});
    TMember& r = model.Members.At(m);
    r.MemberFlags = MemberFlag::ShearDeflection2;  // flag 9
    // Built high byte first by shifting, so the bytes come out the same whatever the byte order of
    // the machine.
    const uint8_t bytes[2] = {static_cast<uint8_t>(r.MemberFlags >> 8),
                              static_cast<uint8_t>(r.MemberFlags & 0xFF)};
    EXPECT_EQ(bytes[0], 0x01);  // the lowest bit of the first byte
    // Bit indices run from the highest bit of the first byte, so flag n sits at index 16 - n. Flag
    // 9 gives index 7, the lowest bit of byte 0; flag 1 gives index 15, the lowest bit of byte 1.
    EXPECT_EQ(TestBit(bytes, 16 - 9), 1);
    EXPECT_EQ(TestBit(bytes, 16 - 1), 0);
    uint8_t copy[2] = {0, 0};
    SetBit(copy, 16 - 1, 1);
    EXPECT_EQ(copy[1], 0x01);
    SetBit(copy, 16 - 1, 0);
    EXPECT_EQ(copy[1], 0x00);
    EXPECT_EQ(MemberGeometry(model, m).HasFlag(9), 1);
    EXPECT_EQ(MemberGeometry(model, m).HasFlag(8), 0);

    struct Case {
        uint16_t flags;
        double n;
        int effective;
    };
    // Tension is positive. A force of the wrong sign is tolerated up to a small limit: -0.00005
    // leaves a tension-only member effective, -0.0002 does not. Without either flag the size and
    // sign of the force make no difference.
    const Case cases[] = {
        {MemberFlag::TensionOnly, -0.00005, 1},   {MemberFlag::TensionOnly, -0.0002, 0},
        {MemberFlag::CompressionOnly, 0.0002, 0}, {MemberFlag::CompressionOnly, -5.0, 1},
        {0, -1e6, 1},                             {0, 1e6, 1},
    };
    for (const Case& c : cases) {
        r.MemberFlags = c.flags;
        EXPECT_EQ(IsAxiallyEffective(model, m, c.n), c.effective) << c.flags << " " << c.n;
    }
}

}  // namespace
}  // namespace bw
