#include "core/geometry/MemberTransform.h"

#include <cmath>

namespace bw {

namespace {

// Lengths and roll angles up to this are taken as zero.
constexpr double kAxisTolerance = 1e-10;

enum class TBuiltBy { None, Member, Direction };

struct TTransformCache {
    TMatrix12 t{};
    TPoint3D difference;
    double roll = 0.0;
    TBuiltBy builtBy = TBuiltBy::None;
    long builds = 0;
};

// One per thread: the analysis forms members' matrices on several threads at once.
TTransformCache& Cache() {
    static thread_local TTransformCache cache;
    return cache;
}

TPoint3D Column(const TMatrix3& r, int j) { return {r[0][j], r[1][j], r[2][j]}; }

TMatrix3 FromColumns(const TPoint3D& x, const TPoint3D& y, const TPoint3D& z) {
    return {{{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}};
}

// y' = y cos + z sin, z' = z cos - y sin.
void ApplyRoll(double roll, TPoint3D& y, TPoint3D& z) {
    if (std::fabs(roll) < kAxisTolerance) return;
    const double c = std::cos(roll), s = std::sin(roll);
    const TPoint3D y0 = y, z0 = z;
    y = AddVectors(ScaledVector(y0, c), ScaledVector(z0, s));
    z = SubtractVectors(ScaledVector(z0, c), ScaledVector(y0, s));
}

// Horizontal z before the roll for a unit x; (0, 0, 1) for a vertical member.
TPoint3D HorizontalZ(const TPoint3D& x) {
    const double h = std::hypot(x.x, x.z);
    if (h <= kAxisTolerance) return {0.0, 0.0, 1.0};
    return {-x.z / h, 0.0, x.x / h};
}

void Build(const TMatrix3& r, const TPoint3D& difference, double roll, TBuiltBy by) {
    TTransformCache& c = Cache();
    for (auto& row : c.t) row.fill(0.0);
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) c.t[3 * b + j][3 * b + i] = r[i][j];
    c.difference = difference;
    c.roll = roll;
    c.builtBy = by;
    ++c.builds;
}

// The first diagonal block of T: row j holds local axis j in global components.
using TBlock = double[3][3];

void CopyBlock(TBlock& a) {
    const TMatrix12& t = Cache().t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[i][j] = t[i][j];
}

void ToMember(double& x, double& y, double& z) {
    const TMatrix12& a = Cache().t;
    const double gx = x, gy = y, gz = z;
    x = a[0][0] * gx + a[0][1] * gy + a[0][2] * gz;
    y = a[1][0] * gx + a[1][1] * gy + a[1][2] * gz;
    z = a[2][0] * gx + a[2][1] * gy + a[2][2] * gz;
}

void ToGlobal(double& x, double& y, double& z) {
    const TMatrix12& a = Cache().t;
    const double mx = x, my = y, mz = z;
    x = a[0][0] * mx + a[1][0] * my + a[2][0] * mz;
    y = a[0][1] * mx + a[1][1] * my + a[2][1] * mz;
    z = a[0][2] * mx + a[1][2] * my + a[2][2] * mz;
}

void ToMember12(TVector12& v) {
    for (int b = 0; b < 4; ++b) ToMember(v[3 * b], v[3 * b + 1], v[3 * b + 2]);
}

void ToGlobal12(TVector12& v) {
    for (int b = 0; b < 4; ++b) ToGlobal(v[3 * b], v[3 * b + 1], v[3 * b + 2]);
}

void SetForMember(const TMemberGeometrySource& source, int member, bool displaced) {
    TPoint3D end1, end2;
    double roll = 0.0;
    source.MemberEnds(member, end1, end2, roll);
    if (!displaced) {
        SetMemberTransform(end1, end2, roll);
        return;
    }
    TPoint3D t1, t2, r1, r2;
    source.EndMotion(member, t1, t2, r1, r2);
    SetTransformFromDirection(end1, end2, roll, t1, t2, r1, r2);
}

}  // namespace

TMatrix3 TransposeMatrix3(const TMatrix3& m) {
    TMatrix3 t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[i][j] = m[j][i];
    return t;
}

TMatrix3 MultiplyMatrix3(const TMatrix3& a, const TMatrix3& b) {
    TMatrix3 p{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) p[i][j] += a[i][k] * b[k][j];
    return p;
}

TMatrix3 MemberAxesFromDirection(const TPoint3D& d, double roll) {
    const double length = Length3(d);
    // A member of no length keeps the global axes (within rounding).
    const TPoint3D x = length <= kAxisTolerance ? TPoint3D{1.0, d.y, d.z}
                                                : ScaledVector(d, 1.0 / length);
    TPoint3D z = HorizontalZ(x);
    TPoint3D y = Cross3(z, x);
    ApplyRoll(roll, y, z);
    return FromColumns(x, y, z);
}

TPoint3D RotateByRotationVector(const TPoint3D& v, const TPoint3D& rotation) {
    if (IsZeroVector(rotation)) return v;
    const double angle = Length3(rotation);
    const TPoint3D k = ScaledVector(rotation, 1.0 / angle);
    const double c = std::cos(angle), s = std::sin(angle);
    // Rodrigues: v cos + (k x v) sin + k (k.v)(1 - cos).
    return AddVectors(AddVectors(ScaledVector(v, c), ScaledVector(Cross3(k, v), s)),
                      ScaledVector(k, Dot3(k, v) * (1.0 - c)));
}

const TMatrix12& MemberTransform() { return Cache().t; }

long MemberTransformBuildCount() { return Cache().builds; }

void SetMemberTransform(const TPoint3D& end1, const TPoint3D& end2, double roll) {
    const TPoint3D d = SubtractVectors(end2, end1);
    const TTransformCache& c = Cache();
    if (c.builtBy == TBuiltBy::Member && c.difference == d && c.roll == roll) return;
    Build(MemberAxesFromDirection(d, roll), d, roll, TBuiltBy::Member);
}

void SetTransformFromDirection(const TPoint3D& end1, const TPoint3D& end2, double roll,
                               const TPoint3D& translation1, const TPoint3D& translation2,
                               const TPoint3D& rotation1, const TPoint3D& rotation2) {
    const TPoint3D d = SubtractVectors(end2, end1);
    // The same horizontal reference and vertical test as the undisplaced axes, so
    // zero end motion gives exactly those axes.
    const TMatrix3 undisplaced = MemberAxesFromDirection(d, 0.0);
    const TPoint3D zref = Column(undisplaced, 2);
    const TPoint3D z1 = RotateByRotationVector(zref, rotation1);
    const TPoint3D z2 = RotateByRotationVector(zref, rotation2);
    const TPoint3D chord =
        SubtractVectors(AddVectors(end2, translation2), AddVectors(end1, translation1));
    const TPoint3D x = UnitVector3(chord);
    const TPoint3D y = UnitVector3(
        AddVectors(UnitVector3(Cross3(z1, x)), UnitVector3(Cross3(z2, x))));
    // A chord of no length or end y vectors that cancel leave no displaced axes:
    // the member keeps its undisplaced ones.
    if (Length3(chord) <= kAxisTolerance || IsZeroVector(y)) {
        Build(MemberAxesFromDirection(d, roll), d, roll, TBuiltBy::Direction);
        return;
    }
    TPoint3D yr = y;
    TPoint3D zr = Cross3(x, y);
    ApplyRoll(roll, yr, zr);
    Build(FromColumns(x, yr, zr), d, roll, TBuiltBy::Direction);
}

void ResetMemberTransformCache() {
    TTransformCache& c = Cache();
    c.difference = {};
    c.builtBy = TBuiltBy::None;
}

void GlobalToMember12(const TPoint3D& end1, const TPoint3D& end2, double roll, TVector12& v) {
    SetMemberTransform(end1, end2, roll);
    ToMember12(v);
}

void MemberToGlobal12(const TPoint3D& end1, const TPoint3D& end2, double roll, TVector12& v) {
    SetMemberTransform(end1, end2, roll);
    ToGlobal12(v);
}

void GlobalToMemberVector(const TPoint3D& end1, const TPoint3D& end2, double roll, double& x,
                          double& y, double& z) {
    SetMemberTransform(end1, end2, roll);
    ToMember(x, y, z);
}

void MemberToGlobalVector(const TPoint3D& end1, const TPoint3D& end2, double roll, double& x,
                          double& y, double& z) {
    SetMemberTransform(end1, end2, roll);
    ToGlobal(x, y, z);
}

void TransformMatrix12(const TPoint3D& end1, const TPoint3D& end2, double roll, TMatrix12& k) {
    SetMemberTransform(end1, end2, roll);
    // T is block diagonal with one block A repeated, so each 3x3 block of K
    // becomes A' K_IJ A. A product with a zero factor leaves a sum of finite terms as
    // it is, so none is skipped; A and each block are held in locals, which no store to K
    // can change, and the fixed loops are quicker than the tests.
    TBlock a;
    CopyBlock(a);
    for (int bi = 0; bi < 4; ++bi) {
        for (int bj = 0; bj < 4; ++bj) {
            double block[3][3];
            for (int i = 0; i < 3; ++i)
                for (int m = 0; m < 3; ++m) block[i][m] = k[3 * bi + i][3 * bj + m];
            double w[3][3];  // K_IJ A
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    double sum = 0.0;
                    for (int m = 0; m < 3; ++m) sum += block[i][m] * a[m][j];
                    w[i][j] = sum;
                }
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    double sum = 0.0;
                    for (int m = 0; m < 3; ++m) sum += a[m][i] * w[m][j];
                    k[3 * bi + i][3 * bj + j] = sum;
                }
        }
    }
}

void GlobalToMember12ForMember(const TMemberGeometrySource& source, int member, TVector12& v,
                               bool displaced) {
    SetForMember(source, member, displaced);
    ToMember12(v);
}

void MemberToGlobal12ForMember(const TMemberGeometrySource& source, int member, TVector12& v,
                               bool displaced) {
    SetForMember(source, member, displaced);
    ToGlobal12(v);
}

void GlobalToMemberVectorForMember(const TMemberGeometrySource& source, int member, double& x,
                                   double& y, double& z, bool displaced) {
    SetForMember(source, member, displaced);
    ToMember(x, y, z);
}

void MemberToGlobalVectorForMember(const TMemberGeometrySource& source, int member, double& x,
                                   double& y, double& z, bool displaced) {
    SetForMember(source, member, displaced);
    ToGlobal(x, y, z);
}

}  // namespace bw
